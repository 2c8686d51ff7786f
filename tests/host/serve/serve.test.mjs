// panelhost serve end to end: the page in Debian's headless Chromium, driven as a user
// drives it, and the server's answers to what a page would never send.
// Environment: PANELHOST (the program), MODULES (the folder of the built modules).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { once } from "node:events";
import { fileURLToPath } from "node:url";
import path from "node:path";

const { chromium } = await import("playwright-core").catch((error) => {
  throw new Error(`playwright-core is not installed (run scripts/install-deps.sh): ${error.message}`);
});

const here = path.dirname(fileURLToPath(import.meta.url));
const PANELHOST = process.env.PANELHOST;
const MODULES = process.env.MODULES;
assert.ok(PANELHOST && MODULES, "PANELHOST and MODULES must name the program and the modules' folder");

const EVENT_POINT = 0x11002;  // the test gauge "Mouse": x * 1000 + y of a handler call
const EVENT_DH_UP = 66321;    // the radio altimeter knob's right half
const THROTTLE_EVENT = 65697;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// Starts panelhost serve on a free loopback port; resolves to {url, child, stderr()}.
async function startServer(panel, scenario) {
  const args = ["serve", path.join(here, panel), "--modules", MODULES, "--port", "0"];
  if (scenario) args.push("--scenario", path.join(here, scenario));
  const child = spawn(PANELHOST, args, { stdio: ["ignore", "pipe", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (chunk) => (stderr += chunk));
  let stdout = "";
  const url = await new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      stdout += chunk;
      const found = stdout.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    child.on("exit", (code) => reject(new Error(`panelhost serve exited ${code}: ${stderr}`)));
    setTimeout(() => reject(new Error(`panelhost serve printed no address: ${stdout} ${stderr}`)), 15000);
  });
  return { url, child, stderr: () => stderr };
}

async function stopServer(server) {
  if (server.child.exitCode !== null) return server.child.exitCode;
  server.child.kill("SIGTERM");
  const [code] = await once(server.child, "exit");
  return code;
}

async function until(what, check, timeoutMs = 8000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await check();
    if (last) return last;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`timed out waiting for ${what} (last: ${JSON.stringify(last)})`);
}

async function getJson(url) {
  const response = await fetch(url);
  return { status: response.status, body: await response.json() };
}

function needle(state, placementId, token) {
  const placement = state.placements.find((p) => p.id === placementId);
  return placement.elements.find((e) => e.kind === "needle" && e.tokens.includes(token));
}

// A sum over the pixels of a box of the window as the page's <img> shows it now.
async function boxPixels(page, box) {
  return page.evaluate(([x, y, w, h]) => {
    const img = document.querySelector('section.window[data-window="0"] img');
    const canvas = document.createElement("canvas");
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(img, 0, 0);
    const data = context.getImageData(x, y, w, h).data;
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) sum = (sum * 31 + data[i] * 3 + data[i + 1] * 5 + data[i + 2]) % 1000000007;
    return sum;
  }, box);
}

// The page's canvas point of a window pixel.
async function pagePoint(page, x, y) {
  const box = await page.locator('section.window[data-window="0"] canvas').boundingBox();
  return { x: box.x + x + 0.5, y: box.y + y + 0.5 };
}

// Through the token's row, added with the page's form when the panel's elements do not
// read the token.
async function setTokenInPage(page, token, value) {
  const box = page.getByLabel(`token ${token}`, { exact: true });
  if ((await box.count()) === 0) {
    await page.locator("#new-token").fill(String(token));
    await page.getByRole("button", { name: "Add", exact: true }).first().click();
  }
  await box.fill(String(value));
  await box.press("Enter");
  await box.blur();
}

let browser;
let server;
let page;
let panel;

before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
  server = await startServer("live_panel.cfg", "live_scenario.json");
  panel = (await getJson(server.url + "api/panel")).body;
  page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
  await page.goto(server.url);
  await page.waitForFunction(() => window.panelhost.ready && window.panelhost.frames[0] > 0);
});

after(async () => {
  await browser?.close();
  if (server) assert.equal(await stopServer(server), 0, "SIGTERM stops the server cleanly: " + server.stderr());
});

test("the page shows the window live at its size, with the panel's tokens and failure keys", async () => {
  const size = await page.evaluate(() => {
    const img = document.querySelector('section.window[data-window="0"] img');
    return [img.naturalWidth, img.naturalHeight];
  });
  assert.deepEqual(size, [690, 420]);
  for (const token of [61, 614, 615]) await page.getByLabel(`token ${token}`, { exact: true }).waitFor();
  // The test gauge's failing needle lists 2 to 5, the radio altimeter 21.
  assert.deepEqual(panel.failure_keys, [2, 3, 4, 5, 21]);
  assert.equal(await page.locator("#failures input").count(), 5);
  const first = await until("a state", async () => (await getJson(server.url + "api/state")).body);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const second = (await getJson(server.url + "api/state")).body;
  const elapsed = second.time_s - first.time_s;
  assert.ok(elapsed > 0.25 && elapsed < 1.5, `the clock runs at wall-clock speed: ${elapsed} s in 0.5 s`);
});

test("setting token 61 in the page moves the airspeed needle", async () => {
  const before = needle((await getJson(server.url + "api/state")).body, "window00.gauge02", 61);
  const dial = [370, 10, 302, 302];
  const pixelsBefore = await boxPixels(page, dial);
  await setTokenInPage(page, 61, 150);
  const moved = await until("the needle at 150 kt", async () => {
    const now = needle((await getJson(server.url + "api/state")).body, "window00.gauge02", 61);
    return now.values[0] === 150 && now;
  });
  assert.notEqual(moved.shows.angle_deg, before.shows.angle_deg);
  await until("the dial redrawn", async () => (await boxPixels(page, dial)) !== pixelsBefore);
  // The slider sets it too.
  const slider = page.getByLabel("token 61 slider", { exact: true });
  await slider.fill("40");
  await until("the needle at 40 kt", async () =>
    needle((await getJson(server.url + "api/state")).body, "window00.gauge02", 61).values[0] === 40);
});

test("tokens go by name: the page names them and adds one by its name; a set by name moves the needle", async () => {
  const airspeed = panel.tokens.find((token) => token.token === 61);
  assert.equal(airspeed.name, "indicated_airspeed");
  assert.equal(airspeed.unit, "knots");
  const nameOf = (token) => page.locator(`#tokens tr[data-token="${token}"] .token-name`).textContent();
  assert.equal(await nameOf(61), "61 indicated_airspeed (knots)");

  // Engine 2's manifold pressure, which no gauge of this panel reads.
  await page.locator("#new-token").fill("manifold_pressure_engine2");
  await page.getByRole("button", { name: "Add", exact: true }).first().click();
  const box = page.getByLabel("token 430", { exact: true });
  await box.waitFor();
  assert.match(await nameOf(430), /^430 manifold_pressure_engine2 \(/);
  const reply = page.waitForResponse((r) => r.url().endsWith("/api/token") && r.request().method() === "POST");
  await box.fill("2116");
  await box.press("Enter");
  await box.blur();
  assert.deepEqual(await (await reply).json(), { token: 430, name: "manifold_pressure_engine2", value: 2116 });

  await page.locator("#new-token").fill("manifold_presure");
  await page.getByRole("button", { name: "Add", exact: true }).first().click();
  await until("the misspelt name refused", async () =>
    /did you mean 'manifold_pressure'/.test(await page.locator("#error").textContent()));

  const set = await fetch(server.url + "api/token", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ token: "indicated_airspeed", value: 95 }),
  });
  assert.deepEqual(await set.json(), { token: 61, name: "indicated_airspeed", value: 95 });
  await until("the needle at 95 kt", async () =>
    needle((await getJson(server.url + "api/state")).body, "window00.gauge02", 61).values[0] === 95);
});

test("a click on the radio altimeter switch drops its needle to rest, another brings it back", async () => {
  const heightNeedle = async () => needle((await getJson(server.url + "api/state")).body, "window00.gauge00", 614);
  const atRest = await heightNeedle();
  await setTokenInPage(page, 614, 150);
  const flying = await until("the needle at 150 m", async () => {
    const now = await heightNeedle();
    return now.values[0] === 150 && now;
  });
  assert.notEqual(flying.shows.angle_deg, atRest.shows.angle_deg);
  const dial = [10, 10, 302, 302];
  const pixelsFlying = await until("the dial drawn at 150 m", async () => {
    await new Promise((resolve) => setTimeout(resolve, 200));
    return boxPixels(page, dial);
  });
  const sw = await pagePoint(page, 337, 38);
  await page.mouse.click(sw.x, sw.y);
  const off = await until("the needle at rest", async () => {
    const now = await heightNeedle();
    return now.values[0] === 0 && now;
  });
  assert.equal(off.shows.angle_deg, atRest.shows.angle_deg);
  await until("the dial redrawn", async () => (await boxPixels(page, dial)) !== pixelsFlying);
  await page.mouse.click(sw.x, sw.y);
  await until("the needle back at 150 m", async () => (await heightNeedle()).values[0] === 150);
});

test("dragging a drag area sends the handler the pointer as it moves", async () => {
  const seenBefore = await page.evaluate(() => window.panelhost.keyEvents.length);
  const start = await pagePoint(page, 18, 346);   // gauge pixel (2, 4) of the 4x gauge
  const end = await pagePoint(page, 42, 394);     // gauge pixel (8, 16)
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  for (let step = 1; step <= 6; step += 1) {
    await page.mouse.move(start.x + ((end.x - start.x) * step) / 6, start.y + ((end.y - start.y) * step) / 6);
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
  await page.mouse.up();
  const points = await until("the drag's points in the page", async () => {
    const events = await page.evaluate((from) => window.panelhost.keyEvents.slice(from), seenBefore);
    const values = events.filter((e) => e.event === EVENT_POINT).map((e) => e.value);
    return values.length >= 2 && values.at(-1) === 8016 && values;
  });
  assert.equal(points[0], 2004, "the press at gauge pixel (2, 4)");
  assert.ok(points.length >= 3, `the drag followed the pointer: ${points}`);
  const shown = await page.locator("#key-events li").first().textContent();
  assert.match(shown, /0x11002|0x11003/);
});

test("a held knob repeats its event until the button comes up", async () => {
  const count = async () =>
    page.evaluate((id) => window.panelhost.keyEvents.filter((e) => e.event === id).length, EVENT_DH_UP);
  const before = await count();
  const knob = await pagePoint(page, 60, 270);  // the right half of the decision-height knob
  await page.mouse.move(knob.x, knob.y);
  await page.mouse.down();
  await new Promise((resolve) => setTimeout(resolve, 1200));
  await page.mouse.up();
  await new Promise((resolve) => setTimeout(resolve, 300));
  const held = (await count()) - before;
  assert.ok(held >= 4, `one press and its repeats: ${held} events`);
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal((await count()) - before, held, "no repeats after the release");
});

test("hovering shows the cursor and help id; outlines come and go", async () => {
  const sw = await pagePoint(page, 337, 38);
  await page.mouse.move(sw.x, sw.y);
  await until("the switch's cursor", async () => (await page.locator("#hover-cursor").textContent()) === "5");
  assert.equal(await page.locator('section.window[data-window="0"] canvas').evaluate((c) => c.style.cursor), "pointer");
  const dial = await pagePoint(page, 150, 100);
  await page.mouse.move(dial.x, dial.y);
  await until("the radio altimeter's help id", async () => (await page.locator("#hover-help").textContent()) === "0xaa14");
  const drawn = () =>
    page.locator('section.window[data-window="0"] canvas').evaluate((c) =>
      c.getContext("2d").getImageData(0, 0, c.width, c.height).data.some((v, i) => i % 4 === 3 && v > 0));
  assert.equal(await drawn(), false);
  await page.getByLabel("mouse-area outlines").check();
  assert.equal(await drawn(), true);
  await page.getByLabel("mouse-area outlines").uncheck();
  assert.equal(await drawn(), false);
});

test("failures switch from the page: a resting needle drops and comes back", async () => {
  const failing = async () => needle((await getJson(server.url + "api/state")).body, "window00.gauge04", 114);
  await setTokenInPage(page, 114, 40);
  const working = await until("the failing needle at 40", async () => {
    const now = await failing();
    return now.values[0] === 40 && now;
  });
  const box = page.locator('#failures input[data-key="4"]');
  await box.check();
  await until("failure 4 on", async () => (await getJson(server.url + "api/state")).body.failures_on.includes(4));
  const rested = await until("the needle at rest", async () => {
    const now = await failing();
    return now.shows.angle_deg !== working.shows.angle_deg && now;
  });
  assert.notEqual(rested.shows.angle_deg, working.shows.angle_deg);
  await box.uncheck();
  await until("failure 4 off", async () => (await getJson(server.url + "api/state")).body.failures_on.length === 0);
  await until("the needle back", async () => (await failing()).shows.angle_deg === working.shows.angle_deg);
});

test("a radio altimeter callout plays in the browser", async () => {
  await page.getByRole("button", { name: "Sound on" }).click();
  const starts = await page.evaluate(() => window.panelhost.soundStarts);
  for (const [token, value] of [[755, 28], [65, -2600.96], [614, 320]]) await setTokenInPage(page, token, value);
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the vertical speed settles
  const played = await page.evaluate(() => window.panelhost.audioPlayed);
  await setTokenInPage(page, 614, 290);  // through 1000 ft
  await until("a sound start", async () => (await page.evaluate(() => window.panelhost.soundStarts)) > starts);
  await until("the callout's samples played", async () =>
    (await page.evaluate(() => window.panelhost.audioPlayed)) > played);
  assert.equal(await page.evaluate(() => window.panelhost.audioPlayed > 0), true);
});

test("the scenario plays and pauses", async () => {
  const scenario = async () => (await getJson(server.url + "api/state")).body.scenario;
  assert.equal((await scenario()).playing, false);
  await page.getByRole("button", { name: "Play" }).click();
  await until("the scenario past 1 s", async () => (await scenario()).time_s > 1);
  await page.getByRole("button", { name: "Pause" }).click();
  const paused = await until("paused", async () => {
    const now = await scenario();
    return !now.playing && now;
  });
  const state = (await getJson(server.url + "api/state")).body;
  assert.ok(Math.abs(state.tokens["61"] - paused.time_s * 10) < 1, "token 61 follows the track, 10 kt a second");
  await new Promise((resolve) => setTimeout(resolve, 400));
  assert.equal((await scenario()).time_s, paused.time_s, "a paused scenario stands still");
});

test("bad requests get clear errors and the server stays up", async () => {
  const cases = [
    ["POST", "api/mouse", "not json", 400, /not JSON/],
    ["POST", "api/mouse", "[1]", 400, /JSON object/],
    ["POST", "api/mouse", '{"window": 0, "x": 1, "y": 1}', 400, /missing field 'action'/],
    ["POST", "api/mouse", '{"window": 7, "action": "press", "x": 1, "y": 1}', 400, /no window 7; the panel has window 0/],
    ["POST", "api/mouse", '{"window": 0, "action": "wiggle", "x": 1, "y": 1}', 400, /"press", "drag" or "release"/],
    ["POST", "api/mouse", '{"window": 0, "action": "press", "x": 1.5, "y": 1}', 400, /'x': expected a 32-bit integer/],
    ["POST", "api/mouse", '{"window": 0, "action": "press", "x": 99999999, "y": 1}', 400, /beyond/],
    ["POST", "api/token", '{"token": 61, "value": "fast"}', 400, /'value': expected a number/],
    ["POST", "api/token", '{"token": 4294967296, "value": 1}', 400, /'token': expected a 32-bit integer/],
    ["POST", "api/token", '{"token": "indicated_airspede", "value": 1}', 400, /did you mean 'indicated_airspeed'/],
    ["POST", "api/token", '{"token": 0, "value": 1}', 400, /'token': expected a 32-bit integer from 1/],
    ["GET", "api/token", null, 400, /missing parameter 'token'/],
    ["GET", "api/token?token=radio_hieght", null, 400, /did you mean 'radio_height'/],
    ["POST", "api/failure", '{"key": 2, "on": "yes"}', 400, /'on': expected true or false/],
    ["POST", "api/scenario", '{"action": "rewind"}', 400, /"play", "pause" or "restart"/],
    ["GET", "api/hover?window=0&x=3", null, 400, /missing parameter 'y'/],
    ["GET", "api/hover?window=zero&x=3&y=4", null, 400, /'window': expected a 32-bit integer/],
    ["GET", "api/nothing", null, 404, /no such request/],
    ["POST", "api/nothing", "{}", 404, /no such request/],
    ["POST", "api/token", JSON.stringify({ token: 1, value: 1, pad: "x".repeat(100000) }), 413, /413/],
    ["POST", "api/token", '{"token": 61, "value": 1}', 415, /Content-Type: application\/json/, "text/plain"],
  ];
  for (const [method, where, body, status, message, type = "application/json"] of cases) {
    const headers = body === null ? {} : { "Content-Type": type };
    const response = await fetch(server.url + where, { method, body: body ?? undefined, headers });
    const reply = await response.json();
    assert.equal(response.status, status, `${method} ${where} ${body}`);
    assert.match(reply.error, message, `${method} ${where} ${body}`);
  }
  assert.equal((await getJson(server.url + "api/state")).status, 200);
  assert.equal(server.child.exitCode, null);
});

test("a closed tab costs the server nothing", async () => {
  const streams = async () => (await getJson(server.url + "api/state")).body.streams;
  await until("the one page's stream", async () => (await streams()) === 1);
  const pages = [];
  for (let i = 0; i < 3; i += 1) {
    const extra = await browser.newPage();
    await extra.goto(server.url);
    await extra.waitForFunction(() => window.panelhost.frames[0] > 0);
    pages.push(extra);
  }
  await until("four streams", async () => (await streams()) === 4);
  for (const extra of pages) await extra.close();
  await until("the closed pages' streams gone", async () => (await streams()) === 1);
  // The page left open still gets frames.
  const frames = await page.evaluate(() => window.panelhost.frames[0]);
  await setTokenInPage(page, 61, 90);
  await until("a new frame", async () => (await page.evaluate(() => window.panelhost.frames[0])) > frames);
});

test("too many open pages are refused with a reason", async () => {
  const controllers = [];
  let refused = null;
  for (let i = 0; i < 12 && !refused; i += 1) {
    const controller = new AbortController();
    const response = await fetch(server.url + "api/events", { signal: controller.signal });
    if (response.status === 503) refused = (await response.json()).error;
    else controllers.push(controller);
  }
  for (const controller of controllers) controller.abort();
  assert.match(refused ?? "", /at most 8 pages/);
  const streams = async () => (await getJson(server.url + "api/state")).body.streams;
  await until("the aborted streams gone", async () => (await streams()) === 1);
});

test("a port already taken fails with exit status 1 and says why", async () => {
  const port = new URL(server.url).port;
  const second = spawn(PANELHOST, ["serve", path.join(here, "live_panel.cfg"), "--modules", MODULES, "--port", port],
                       { stdio: ["ignore", "pipe", "pipe"] });
  let stderr = "";
  second.stderr.on("data", (chunk) => (stderr += chunk));
  const stop = setTimeout(() => second.kill("SIGKILL"), 10000);
  const [code] = await once(second, "exit");
  clearTimeout(stop);
  assert.equal(code, 1, "the second server must not share the port");
  assert.equal(stderr, `panelhost serve: cannot listen on 127.0.0.1:${port} (in use, or not an address of this machine)\n`);
});

test("dragging the throttle sends its event and moves its knob", async () => {
  const levers = await startServer("throttle_panel.cfg", "throttle_scenario.json");
  const leverPage = await browser.newPage();
  try {
    const description = (await getJson(levers.url + "api/panel")).body;
    const thrust = description.placements.find((p) => p.name === "Thrust_Controls");
    const throttle = thrust.areas.find((a) => a.kind === "child" && a.flags & 0x00800000);
    const knob = async () => {
      const state = (await getJson(levers.url + "api/state")).body;
      return state.placements[0].elements.find((e) => e.kind === "slider" && e.tokens.includes(128));
    };
    const before = await knob();
    await leverPage.goto(levers.url);
    await leverPage.waitForFunction(() => window.panelhost.frames[0] > 0);
    const canvas = await leverPage.locator('section.window[data-window="0"] canvas').boundingBox();
    const [x, y, w, h] = throttle.box;
    await leverPage.mouse.move(canvas.x + x + w / 2, canvas.y + y + h - 2);
    await leverPage.mouse.down();
    for (let step = 1; step <= 5; step += 1) {
      await leverPage.mouse.move(canvas.x + x + w / 2, canvas.y + y + h - 2 - ((h - 4) * step) / 5);
      await new Promise((resolve) => setTimeout(resolve, 40));
    }
    await leverPage.mouse.up();
    await until("the throttle's event in the page", async () =>
      leverPage.evaluate((id) => window.panelhost.keyEvents.some((e) => e.event === id), THROTTLE_EVENT));
    const moved = await until("the knob moved", async () => {
      const now = await knob();
      return JSON.stringify(now.shows) !== JSON.stringify(before.shows) && now;
    });
    assert.notDeepEqual(moved.shows, before.shows);
  } finally {
    await leverPage.close();
    assert.equal(await stopServer(levers), 0);
  }
});
