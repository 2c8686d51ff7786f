// The live page of `panelhost serve`: frames, records, sound and state arrive as
// server-sent events; the mouse, tokens, failures and the scenario go back as JSON.
"use strict";

const CURSORS = { 1: "e-resize", 2: "w-resize", 5: "pointer" };
const MOUSE_REPEAT = 0x00200000;
const MOUSE_DRAG = 0x00800000;
const KEY_EVENTS_SHOWN = 200;

// What the page has seen, for anyone who drives it from a script.
const seen = { ready: false, frames: {}, keyEvents: [], soundStarts: 0, audioChunks: 0, audioPlayed: 0 };
window.panelhost = seen;

const $ = (id) => document.getElementById(id);
let panel = null;
const windows = new Map();  // number -> {img, canvas, placements}
const tokenRows = new Map();  // token number -> {number, slider, max}
const failureBoxes = new Map();  // key -> checkbox
// Boxes the user has just switched: kept as switched until the host's state agrees, so
// that a state sent before the switch arrived does not flip them back.
const failuresSwitching = new Set();

function showError(message) {
  $("error").textContent = message;
}

async function request(method, path, body) {
  const response = await fetch(path, {
    method,
    headers: body === undefined ? {} : { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json().catch(() => ({ error: `HTTP ${response.status}` }));
  if (!response.ok) {
    showError(`${method} ${path}: ${reply.error}`);
    throw new Error(reply.error);
  }
  showError("");
  return reply;
}

const post = (path, body) => request("POST", path, body);

function hex(number) {
  return "0x" + (number >>> 0).toString(16);
}

function placementName(windowNumber, gaugeNumber) {
  const placement = panel.placements.find((p) => p.window === windowNumber && p.gauge === gaugeNumber);
  return placement ? placement.name : `gauge${gaugeNumber}`;
}

// --- windows, mouse and outlines ---

function buildWindows() {
  for (const described of panel.windows) {
    const box = document.createElement("section");
    box.className = "window";
    box.dataset.window = described.number;
    const title = document.createElement("h3");
    title.textContent = `[Window${String(described.number).padStart(2, "0")}] ${described.title}`;
    const frame = document.createElement("div");
    frame.className = "frame";
    const img = document.createElement("img");
    img.width = described.size[0];
    img.height = described.size[1];
    img.alt = described.title || `window ${described.number}`;
    const canvas = document.createElement("canvas");
    canvas.width = described.size[0];
    canvas.height = described.size[1];
    frame.append(img, canvas);
    box.append(title, frame);
    $("windows").append(box);
    const placements = panel.placements.filter((p) => p.window === described.number);
    const entry = { number: described.number, img, canvas, placements };
    windows.set(described.number, entry);
    seen.frames[described.number] = 0;
    attachMouse(entry);
  }
}

function windowPoint(entry, event) {
  const rect = entry.canvas.getBoundingClientRect();
  return {
    x: Math.floor(((event.clientX - rect.left) * entry.canvas.width) / rect.width),
    y: Math.floor(((event.clientY - rect.top) * entry.canvas.height) / rect.height),
  };
}

// Sends one request at a time; while one is out only the latest of the waiting is kept.
function coalesced(send) {
  let busy = false;
  let waiting = null;
  const run = async (argument) => {
    busy = true;
    try {
      await send(argument);
    } catch (error) {
      // shown by request()
    }
    busy = false;
    if (waiting !== null) {
      const next = waiting;
      waiting = null;
      run(next);
    }
  };
  return (argument) => {
    if (busy) waiting = argument;
    else run(argument);
  };
}

function attachMouse(entry) {
  const { canvas } = entry;
  let pressed = false;
  let queue = Promise.resolve();
  // Presses, drags and releases keep their order.
  const send = (action, point) => {
    queue = queue.then(() => post("/api/mouse", { window: entry.number, action, ...point })).catch(() => {});
  };
  let dragging = null;
  const drag = coalesced(async (point) => {
    dragging = post("/api/mouse", { window: entry.number, action: "drag", ...point });
    await dragging;
  });
  const hover = coalesced(async (point) => {
    const reply = await request("GET", `/api/hover?window=${entry.number}&x=${point.x}&y=${point.y}`);
    canvas.style.cursor = CURSORS[reply.cursor] || (reply.cursor >= 0 ? "crosshair" : "default");
    $("hover-gauge").textContent = reply.placement ? `${reply.gauge} (${reply.placement})` : "–";
    $("hover-cursor").textContent = reply.cursor;
    $("hover-help").textContent = reply.help_id ? hex(reply.help_id) : "none";
  });
  canvas.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    pressed = true;
    send("press", windowPoint(entry, event));
    unlockSound();
  });
  canvas.addEventListener("pointermove", (event) => {
    const point = windowPoint(entry, event);
    if (pressed) queue.then(() => drag(point));
    else hover(point);
  });
  const release = (event) => {
    if (!pressed) return;
    pressed = false;
    const point = windowPoint(entry, event);
    queue = queue.then(() => dragging).catch(() => {});
    send("release", point);
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
}

function drawOutlines() {
  const shown = $("outlines").checked;
  for (const entry of windows.values()) {
    const context = entry.canvas.getContext("2d");
    context.clearRect(0, 0, entry.canvas.width, entry.canvas.height);
    if (!shown) continue;
    for (const placement of entry.placements) {
      for (const area of placement.areas) {
        const [x, y, w, h] = area.box;
        context.setLineDash(area.kind === "parent" ? [4, 3] : []);
        context.strokeStyle =
          area.kind === "parent" ? "rgba(200,200,200,0.7)"
          : area.flags & MOUSE_DRAG ? "#ffa030"
          : area.flags & MOUSE_REPEAT ? "#30d0ff"
          : "#50ff70";
        context.lineWidth = 1;
        context.strokeRect(x + 0.5, y + 0.5, Math.max(0, w - 1), Math.max(0, h - 1));
      }
    }
  }
}

// --- tokens and failures ---

// `token` as /api/panel and /api/token give it: number, catalogue name and unit, form.
function addTokenRow({ token, name: tokenName, unit, integer }, readBy = []) {
  if (tokenRows.has(token)) return;
  const row = document.createElement("tr");
  row.dataset.token = token;
  const name = document.createElement("td");
  name.className = "token-name";
  name.textContent = [token, tokenName, unit && `(${unit})`, integer && "int"].filter(Boolean).join(" ");
  name.title = readBy.length ? `read by ${readBy.join(", ")}` : "read by no element";
  const number = document.createElement("input");
  number.type = "number";
  number.step = "any";
  number.value = 0;
  number.setAttribute("aria-label", `token ${token}`);
  const slider = document.createElement("input");
  slider.type = "range";
  slider.min = 0;
  slider.max = 100;
  slider.step = "any";
  slider.setAttribute("aria-label", `token ${token} slider`);
  const max = document.createElement("input");
  max.type = "number";
  max.className = "max";
  max.value = 100;
  max.setAttribute("aria-label", `token ${token} slider maximum`);
  const set = coalesced((value) => post("/api/token", { token, value, integer }));
  number.addEventListener("change", () => {
    if (number.value === "" || !Number.isFinite(Number(number.value))) return;
    reachSlider(tokenRows.get(token), Number(number.value));
    set(Number(number.value));
  });
  slider.addEventListener("input", () => {
    number.value = slider.value;
    set(Number(slider.value));
  });
  max.addEventListener("change", () => {
    slider.min = Math.min(0, Number(max.value));
    slider.max = Math.max(0, Number(max.value));
  });
  const cells = [name, number, slider, max].map((element) => {
    if (element.tagName === "TD") return element;
    const cell = document.createElement("td");
    cell.append(element);
    return cell;
  });
  row.append(...cells);
  $("tokens").tBodies[0].append(row);
  tokenRows.set(token, { number, slider, max });
}

// A slider reaches past every value the token takes: twice the largest seen, 100 at least.
function reachSlider(row, value) {
  if (Math.abs(value) <= Number(row.max.value) && (value >= 0 || Number(row.slider.min) < 0)) return;
  const reach = Math.max(100, 2 * Math.abs(value), Number(row.max.value));
  row.max.value = reach;
  row.slider.max = reach;
  if (value < 0) row.slider.min = -reach;
}

function showTokenValue(token, value) {
  const row = tokenRows.get(token);
  if (!row) return;
  reachSlider(row, value);
  if (document.activeElement !== row.number && document.activeElement !== row.slider) {
    row.number.value = value;
    row.slider.value = value;
  }
}

function addFailure(key) {
  if (failureBoxes.has(key)) return;
  const label = document.createElement("label");
  const box = document.createElement("input");
  box.type = "checkbox";
  box.dataset.key = key;
  box.addEventListener("change", () => {
    failuresSwitching.add(key);
    post("/api/failure", { key, on: box.checked }).catch(() => failuresSwitching.delete(key));
  });
  label.append(box, ` key ${key} `);
  $("failures").append(label);
  failureBoxes.set(key, box);
}

// --- sound ---

let audio = null;
let playHead = 0;
let nextSample = -1;

function unlockSound() {
  if (!audio) audio = new AudioContext();
  if (audio.state === "suspended") audio.resume();
}

function playChunk(chunk) {
  seen.audioChunks += 1;
  if (!audio || audio.state !== "running") return;
  const bytes = Uint8Array.from(atob(chunk.pcm), (c) => c.charCodeAt(0));
  const samples = new Int16Array(bytes.buffer, 0, bytes.length >> 1);
  const buffer = audio.createBuffer(1, samples.length, chunk.rate_hz);
  const channel = buffer.getChannelData(0);
  for (let i = 0; i < samples.length; i += 1) channel[i] = samples[i] / 32768;
  // A gap in the samples, or a late chunk, starts a new run of sound just ahead.
  if (chunk.first !== nextSample || playHead < audio.currentTime) playHead = audio.currentTime + 0.08;
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.destination);
  source.start(playHead);
  playHead += samples.length / chunk.rate_hz;
  nextSample = chunk.first + samples.length;
  seen.audioPlayed += 1;
  $("sound-state").textContent = `on, ${seen.audioPlayed} pieces played`;
}

// --- events from the server ---

function showRecord(record) {
  if (record.kind === "sound_start") {
    seen.soundStarts += 1;
    return;
  }
  if (record.kind !== "key_event") return;
  seen.keyEvents.push(record);
  const item = document.createElement("li");
  item.textContent =
    `${record.time_s.toFixed(2)} s  ${hex(record.event)} (${record.event}) value ${record.value | 0}  ` +
    placementName(record.window, record.gauge);
  const list = $("key-events");
  list.prepend(item);
  while (list.children.length > KEY_EVENTS_SHOWN) list.lastChild.remove();
}

function showState(state) {
  $("time").textContent = state.time_s.toFixed(2);
  for (const [token, value] of Object.entries(state.tokens)) showTokenValue(Number(token), value);
  for (const key of state.failures_on) addFailure(key);
  for (const [key, box] of failureBoxes) {
    const on = state.failures_on.includes(key);
    if (failuresSwitching.has(key)) {
      if (on === box.checked) failuresSwitching.delete(key);
      continue;
    }
    box.checked = on;
  }
  if (state.scenario) {
    $("scenario-progress").value = state.scenario.time_s / state.scenario.duration_s;
    $("scenario-time").textContent =
      `${state.scenario.time_s.toFixed(1)} / ${state.scenario.duration_s} s ${state.scenario.playing ? "playing" : "paused"}`;
  }
}

function listen() {
  const events = new EventSource("/api/events");
  events.addEventListener("open", () => {
    $("connection").textContent = "live";
    $("connection").className = "good";
  });
  events.addEventListener("error", () => {
    $("connection").textContent = "reconnecting…";
    $("connection").className = "bad";
  });
  events.addEventListener("frame", (event) => {
    const frame = JSON.parse(event.data);
    const entry = windows.get(frame.window);
    if (!entry) return;
    entry.img.src = "data:image/png;base64," + frame.png;
    seen.frames[frame.window] += 1;
  });
  events.addEventListener("record", (event) => showRecord(JSON.parse(event.data)));
  events.addEventListener("audio", (event) => playChunk(JSON.parse(event.data)));
  events.addEventListener("state", (event) => showState(JSON.parse(event.data)));
}

async function start() {
  try {
    panel = await request("GET", "/api/panel");
  } catch (error) {
    return;
  }
  buildWindows();
  for (const token of panel.tokens) addTokenRow(token, token.read_by);
  for (const key of panel.failure_keys) addFailure(key);
  if (panel.scenario) {
    $("scenario").hidden = false;
    $("scenario-file").textContent = panel.scenario.file;
    for (const action of ["play", "pause", "restart"]) {
      $(action).addEventListener("click", () => post("/api/scenario", { action }).catch(() => {}));
    }
  }
  $("outlines").addEventListener("change", drawOutlines);
  $("sound").addEventListener("click", () => {
    unlockSound();
    $("sound-state").textContent = "on";
  });
  $("add-token").addEventListener("submit", async (event) => {
    event.preventDefault();
    const text = $("new-token").value.trim();
    let token;
    try {
      token = await request("GET", `/api/token?token=${encodeURIComponent(text)}`);
    } catch (error) {
      return;
    }
    if ($("new-token-integer").checked) token.integer = true;
    addTokenRow(token);
  });
  $("add-failure").addEventListener("submit", (event) => {
    event.preventDefault();
    addFailure(Number($("new-failure").value));
  });
  listen();
  seen.ready = true;
}

start();
