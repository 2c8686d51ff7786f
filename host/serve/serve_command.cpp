// `panelhost serve PANEL_CFG [--scenario FILE] [--listen ADDRESS] [--port N]`: the panel
// live in a browser. The engine updates 18 times a second on a thread of its own; the
// page gets the frames, records, sound and state as server-sent events from
// /api/events and acts through small JSON requests (docs/panelhost.md).
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <glib.h>
#include <httplib.h>
#include <pthread.h>
#include <sys/socket.h>

#include "host/cli/catalogue_json.h"
#include "host/cli/panel_setup.h"
#include "host/cli/verb_errors.h"
#include "host/cli/verbs.h"
#include "host/formats/text_input.h"
#include "host/formats/token_tracks.h"
#include "host/serve/event_hub.h"
#include "host/serve/live_panel.h"
#include "host/quoted.h"

namespace panelhost::cli {

namespace {

using serve::EventHub;
using serve::LivePanel;
using serve::LiveRequestError;

// Looked for in the directory that holds the executable; see serve_panel.
constexpr const char* PAGE_DIRECTORY_NAME = "panelhost-page";
// Open pages at most; each holds one of the server's threads while it is open.
constexpr std::size_t MAX_STREAMS = 8;
// With all 8 streams open, 8 of the 16 threads remain for the short requests. Without that margin,
// open pages could block every other request.
constexpr std::size_t REQUEST_THREADS = MAX_STREAMS + 8;
// 65,536 bytes, far more than the small JSON objects that the routes read.
constexpr std::size_t MAX_REQUEST_BYTES = 64 * 1024;
// At 18 updates a second this sends the state 6 times a second, while changed frames go out at
// each update.
constexpr int STATE_EVERY_UPDATES = 3;
// The longest a stream stays quiet before a comment line is written, and so about how long a
// closed page can go unnoticed while nothing happens.
constexpr auto KEEPALIVE = std::chrono::milliseconds(1000);

// Extends PanelOptions so that one object takes the shared panel options and those of this verb,
// and can be passed to LivePanel as it is. The values here apply when an option is not given.
struct ServeOptions : PanelOptions {
    std::string scenario;
    std::string listen = "127.0.0.1";
    int port = 8018;
};

// Turns raw bytes into text that fits in a JSON string, 4 characters for every 3 bytes: 3000 bytes
// become 4000 characters. GLib allocates the result, so it is copied and then released with
// g_free.
std::string base64(const void* bytes, std::size_t size) {
    gchar* encoded = g_base64_encode(static_cast<const guchar*>(bytes), size);
    std::string text(encoded);
    g_free(encoded);
    return text;
}

// A request whose body is not declared JSON. Other sites' pages in the user's browser
// can send plain-text bodies to this machine without asking; a JSON one they cannot.
class NotDeclaredJson : public LiveRequestError {
public:
    // A type of its own so that handle() can answer 415 here, where other bad requests get 400.
    NotDeclaredJson() : LiveRequestError("the body must be sent as Content-Type: application/json") {}
};

// A request's JSON body as an object, or the reason it is not one.
Json request_object(const httplib::Request& request) {
    // Only the start is compared, so "application/json; charset=utf-8" passes too. A request
    // without the header is refused.
    if (!request.get_header_value("Content-Type").starts_with("application/json")) throw NotDeclaredJson();
    Json body;
    try {
        body = Json::parse(request.body);
    } catch (const Json::parse_error& error) {
        throw LiveRequestError(std::string("the body is not JSON: ") + error.what());
    }
    // Valid JSON can also be a list or a bare number; field() looks members up by name and needs
    // an object.
    if (!body.is_object()) throw LiveRequestError("the body must be a JSON object");
    return body;
}

// Returns a reference into `body`, so the body must outlive it. The routes that keep the reference
// hold the body in a local variable.
const Json& field(const Json& body, const std::string& name) {
    const auto found = body.find(name);
    if (found == body.end()) throw LiveRequestError("missing field '" + name + "'");
    return *found;
}

// An integer field within the 32-bit range.
SINT32 int_field(const Json& body, const std::string& name) {
    const Json& value = field(body, name);
    // The type is tested first, so 5.0 and "5" are refused rather than rounded or converted.
    if (!value.is_number_integer() || value < INT32_MIN || value > INT32_MAX) {
        throw LiveRequestError("'" + name + "': expected a 32-bit integer, got " + value.dump());
    }
    return value.get<SINT32>();
}

// A token by its number, or by a text as a token file gives one: its number,
// "<number>:int" or its catalogue name, which brings the token's own form.
formats::TokenName token_of(const Json& value, const std::string& what) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        const std::optional<formats::TokenName> name = formats::parse_token_name(text);
        if (!name) throw LiveRequestError("'" + what + "': " + formats::token_name_error(text));
        return *name;
    }
    // Numbers start at 1, in line with the panel's description, which passes over token 0.
    if (!value.is_number_integer() || value < 1 || value > INT32_MAX) {
        throw LiveRequestError("'" + what + "': expected a 32-bit integer from 1 or a token name, got " +
                               value.dump());
    }
    // A bare number says nothing about the token's form. The token route can still make it an
    // integer through the separate "integer" field.
    return {value.get<SINT32>(), formats::TokenKind::number};
}

bool bool_field(const Json& body, const std::string& name) {
    const Json& value = field(body, name);
    // Numbers do not stand in for true and false: {"on": 1} is an error.
    if (!value.is_boolean()) throw LiveRequestError("'" + name + "': expected true or false, got " + value.dump());
    return value.get<bool>();
}

// Returns a copy, so unlike field() it can be called on a temporary body.
std::string string_field(const Json& body, const std::string& name) {
    const Json& value = field(body, name);
    if (!value.is_string()) throw LiveRequestError("'" + name + "': expected a string, got " + value.dump());
    return value.get<std::string>();
}

SINT32 int_parameter(const httplib::Request& request, const std::string& name) {
    if (!request.has_param(name.c_str())) throw LiveRequestError("missing parameter '" + name + "'");
    const std::string text = request.get_param_value(name.c_str());
    const std::optional<double> value = formats::parse_number(text);
    // Comparing with the floor refuses 1.5, and also NaN, which equals nothing. Infinity fails the
    // range test. A double holds every 32-bit integer exactly, so the cast below loses nothing.
    if (!value || *value != std::floor(*value) || *value < INT32_MIN || *value > INT32_MAX) {
        throw LiveRequestError("'" + name + "': expected a 32-bit integer, got '" + text + "'");
    }
    return static_cast<SINT32>(*value);
}

// MouseAction also has `repeat`, which a page cannot ask for: LivePanel::update() makes the
// repeats itself while a button is held.
MouseAction mouse_action(const std::string& name) {
    if (name == "press") return MouseAction::press;
    if (name == "drag") return MouseAction::drag;
    if (name == "release") return MouseAction::release;
    throw LiveRequestError("'action': expected \"press\", \"drag\" or \"release\", got \"" + name + "\"");
}

// Both successes and errors go out through here, so each carries a JSON body and is marked not to
// be cached, as the panel changes from one moment to the next.
void reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(body.dump(), "application/json");
}

// The server and the engine's clock, from the first request to a stop by signal.
class LiveServer {
public:
    LiveServer(const ServeOptions& options, std::filesystem::path page)
        : panel_(options, options.scenario), hub_(MAX_STREAMS), page_(std::move(page)) {
        // The library takes ownership of the pool and deletes it when listening ends.
        server_.new_task_queue = [] { return new httplib::ThreadPool(REQUEST_THREADS); };
        server_.set_payload_max_length(MAX_REQUEST_BYTES);
        // The library's default adds SO_REUSEPORT, which would let a second server share the
        // port and take half of this one's requests: a port in use must be an error.
        server_.set_socket_options([](socket_t socket) {
            // Lets the port be bound again soon after a stop, while old connections still linger
            // in the system.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Fails at startup if the page's directory does not exist, instead of serving a panel
        // whose page cannot load.
        if (!server_.set_mount_point("/", page_.string())) {
            throw std::runtime_error(shown_path(page_.string()) + ": the page's files are missing");
        }
        add_routes();
    }

    // Binds, says where, and serves until SIGINT or SIGTERM.
    int serve(const ServeOptions& options) {
        int port = options.port;
        // With port 0 the system picks a free port. It is stored in `port` so that the line
        // printed below names the real one; a negative result means that no port could be bound.
        const bool bound = port == 0 ? (port = server_.bind_to_any_port(options.listen)) > 0
                                     : server_.bind_to_port(options.listen, port);
        if (!bound) {
            throw std::runtime_error("cannot listen on " + options.listen + ":" + std::to_string(options.port) +
                                     " (in use, or not an address of this machine)");
        }
        // An IPv6 address needs brackets in a URL to keep its colons apart from the port's: "::1"
        // is shown as "[::1]:8018".
        const std::string host = options.listen.find(':') != std::string::npos ? "[" + options.listen + "]"
                                                                                : options.listen;
        std::cout << "panelhost serve: http://" << host << ":" << port << "/ (Ctrl-C stops)" << std::endl;
        // Both threads start only after the bind has succeeded. An exception thrown while a
        // std::thread is still joinable would end the process instead of reporting the error.
        std::thread clock([this] { run_clock(); });
        std::thread signals([this] { wait_for_signal(); });
        // Blocks here until the signal thread stops the server, or until listening ends for
        // another reason.
        server_.listen_after_bind();
        // The flag must be set before the join, or the clock would never leave its loop. It is
        // read once per update, so the join may wait for the rest of a period.
        stopping_ = true;
        hub_.stop();
        clock.join();
        // The signal thread ends at the signal that stopped the server, or at this one.
        pthread_kill(signals.native_handle(), SIGTERM);
        signals.join();
        return 0;
    }

private:
    // Runs a route's work and turns its result or exception into a reply. The order of the catches
    // matters: NotDeclaredJson is a LiveRequestError, so it has to come first to get its 415.
    // Requests that cannot be carried out give 400, and other standard exceptions give 500.
    template <typename Handler>
    void handle(httplib::Response& response, Handler&& handler) {
        try {
            reply(response, 200, handler());
        } catch (const NotDeclaredJson& error) {
            reply(response, 415, {{"error", error.what()}});
        } catch (const LiveRequestError& error) {
            reply(response, 400, {{"error", error.what()}});
        } catch (const RequestError& error) {
            reply(response, 400, {{"error", error.what()}});
        } catch (const std::exception& error) {
            reply(response, 500, {{"error", error.what()}});
        }
    }

    // Runs an action while the clock and the other requests are kept out. The result is a Json by
    // value, finished before the lock is released, so no reply refers to panel data that an update
    // may be changing.
    template <typename Action>
    Json locked(Action&& action) {
        const std::lock_guard lock(panel_mutex_);
        return action();
    }

    void add_routes() {
        server_.Get("/api/panel", [this](const httplib::Request&, httplib::Response& response) {
            handle(response, [&] { return locked([&] { return panel_.description(); }); });
        });
        server_.Get("/api/state", [this](const httplib::Request&, httplib::Response& response) {
            handle(response, [&] {
                Json state = locked([&] { return panel_.state(); });
                // The number of open pages comes from the hub, not the panel, so it is added after
                // the lock has been released.
                state["streams"] = hub_.open_count();
                return state;
            });
        });
        server_.Get("/api/hover", [this](const httplib::Request& request, httplib::Response& response) {
            handle(response, [&] {
                // Parameters are read before the lock is taken, here and in the other routes, so a
                // malformed request does not hold up the clock.
                const SINT32 window = int_parameter(request, "window");
                const SINT32 x = int_parameter(request, "x");
                const SINT32 y = int_parameter(request, "y");
                return locked([&] { return panel_.hover(window, x, y); });
            });
        });
        server_.Post("/api/mouse", [this](const httplib::Request& request, httplib::Response& response) {
            handle(response, [&] {
                const Json body = request_object(request);
                const MouseAction action = mouse_action(string_field(body, "action"));
                const SINT32 window = int_field(body, "window");
                const SINT32 x = int_field(body, "x");
                const SINT32 y = int_field(body, "y");
                // Drags may leave the window, so points outside it are accepted, but only up to a
                // limit that keeps the subtraction and scaling in gauge_point to bounded numbers.
                // The cast to long comes first because the absolute value of INT32_MIN does not
                // fit in 32 bits.
                if (std::abs(static_cast<long>(x)) > formats::max_extent_px ||
                    std::abs(static_cast<long>(y)) > formats::max_extent_px) {
                    throw LiveRequestError("the point lies beyond " + std::to_string(formats::max_extent_px) +
                                           " pixels of the window");
                }
                return locked([&] { return panel_.mouse(window, action, x, y); });
            });
        });
        server_.Get("/api/token", [this](const httplib::Request& request, httplib::Response& response) {
            handle(response, [&] {
                if (!request.has_param("token")) throw LiveRequestError("missing parameter 'token'");
                // A query parameter is text, so it is wrapped as a JSON string and takes the text
                // branch of token_of: ?token=12 arrives as "12", not 12.
                const formats::TokenName token = token_of(Json(request.get_param_value("token")), "token");
                return locked([&] { return panel_.token(token.token); });
            });
        });
        server_.Post("/api/token", [this](const httplib::Request& request, httplib::Response& response) {
            handle(response, [&] {
                const Json body = request_object(request);
                const formats::TokenName token = token_of(field(body, "token"), "token");
                const Json& value = field(body, "value");
                if (!value.is_number()) throw LiveRequestError("'value': expected a number, got " + value.dump());
                // Either the token's text or the extra field can ask for an integer: {"token":
                // "12:int"} and {"token": 12, "integer": true} have the same effect. The field is
                // optional and is looked at only when the token has not settled the matter.
                const bool integer = token.kind == formats::TokenKind::integer ||
                                     (body.contains("integer") && bool_field(body, "integer"));
                // locked() passes a result on, so an action that has none returns an empty Json,
                // which is dropped.
                locked([&] {
                    panel_.set_token(token.token, value.get<double>(), integer);
                    return Json();
                });
                // Repeats the value as it was sent; it is not read back from the engine.
                return Json{{"token", token.token}, {"name", token_name_json(token.token)}, {"value", value}};
            });
        });
        server_.Post("/api/failure", [this](const httplib::Request& request, httplib::Response& response) {
            handle(response, [&] {
                const Json body = request_object(request);
                const SINT32 key = int_field(body, "key");
                const bool on = bool_field(body, "on");
                locked([&] {
                    panel_.set_failure(key, on);
                    return Json();
                });
                return Json{{"key", key}, {"on", on}};
            });
        });
        server_.Post("/api/scenario", [this](const httplib::Request& request, httplib::Response& response) {
            handle(response, [&] {
                const std::string action = string_field(request_object(request), "action");
                // Checked before the panel is touched, so the else branch below can only mean play
                // or pause.
                if (action != "play" && action != "pause" && action != "restart") {
                    throw LiveRequestError("'action': expected \"play\", \"pause\" or \"restart\", got \"" +
                                           action + "\"");
                }
                return locked([&] {
                    // Restarting moves the clock to the start without changing whether it runs: a
                    // paused scenario stays paused. Without a scenario, either call throws and the
                    // page gets a 400.
                    if (action == "restart") {
                        panel_.restart_scenario();
                    } else {
                        panel_.play_scenario(action == "play");
                    }
                    // Read under the same lock as the change, so the answer shows the scenario
                    // before another update has moved it.
                    return panel_.status()["scenario"];
                });
            });
        });
        // Does not go through handle(), because the answer is a lasting stream and not one JSON
        // value.
        server_.Get("/api/events", [this](const httplib::Request&, httplib::Response& response) {
            open_stream(response);
        });
        // The catch-all patterns are registered after the real routes, since the library takes the
        // first one that matches. Unknown names under /api/ get a JSON error this way, while other
        // GET paths are left to the page's files.
        const auto unknown = [](const httplib::Request& request, httplib::Response& response) {
            reply(response, 404, {{"error", "no such request: " + request.method + " " + request.path}});
        };
        server_.Get(R"(/api/.*)", unknown);
        server_.Post(R"(/.*)", unknown);
        server_.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
            // The library also calls this for error replies that the routes made themselves; those
            // already have a body and must keep it.
            if (!response.body.empty()) return;
            const std::string what = response.status == 404 ? "no such page or request: " + request.method + " " +
                                                                  request.path
                                                            : "HTTP status " + std::to_string(response.status);
            reply(response, response.status, {{"error", what}});
        });
    }

    void open_stream(httplib::Response& response) {
        // The stream is opened before anything is published, so the first frames and state below
        // reach the new page as well.
        const std::optional<EventHub::StreamId> stream = hub_.open();
        if (!stream) {
            reply(response, 503, {{"error", "at most " + std::to_string(MAX_STREAMS) +
                                                " pages can be open at once; close one and reload"}});
            return;
        }
        {
            // The new page needs every window once; the others take them too.
            const std::lock_guard lock(panel_mutex_);
            // Drawing uses up the pending changes, so these frames must go to every page: the next
            // frames(false) would not report them again. Holding the lock across both calls makes
            // the state match the frames.
            publish_frames(panel_.frames(true));
            hub_.publish("state", panel_.status().dump());
        }
        response.set_header("Cache-Control", "no-store");
        // The library calls the first function again and again on this request's thread until the
        // stream ends, then the second, which gives the stream's place back to the hub.
        response.set_chunked_content_provider(
            "text/event-stream",
            [this, id = *stream](std::size_t, httplib::DataSink& sink) {
                // Three outcomes: no value ends the stream, an empty text means that nothing came
                // within KEEPALIVE, and anything else is sent on as it is.
                const std::optional<std::string> text = hub_.wait(id, KEEPALIVE);
                if (!text) {
                    sink.done();
                    return true;
                }
                // A comment line while nothing happens: a closed page shows as a failed write.
                const std::string out = text->empty() ? ": keepalive\n\n" : *text;
                // A failed write returns false, which makes the library end the stream.
                return sink.write(out.data(), out.size());
            },
            [this, id = *stream](bool) { hub_.close(id); });
    }

    // JSON text cannot hold raw bytes, so each PNG goes out in base64. The hub also gets the
    // window number beside the text, which the other kinds of event do not have.
    void publish_frames(const std::vector<serve::LiveFrame>& frames) {
        for (const serve::LiveFrame& frame : frames) {
            hub_.publish("frame", Json{{"window", frame.window}, {"png", base64(frame.png.data(), frame.png.size())}}.dump(),
                         frame.window);
        }
    }

    // One update every 1/18 s of the wall clock; a clock that falls behind by more than
    // a second starts again from now rather than catching up.
    void run_clock() {
        using Clock = std::chrono::steady_clock;
        // The cast drops the fraction: on a nanosecond clock the period is 55,555,555 ns.
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / LivePanel::UPDATE_RATE_HZ));
        auto next = Clock::now();
        for (long update = 0; !stopping_; ++update) {
            {
                // Held for the update and for publishing its results, so a request acts wholly
                // before or after an update and pages get the events in order. It is released
                // before the sleep, which is when most requests get their turn.
                const std::lock_guard lock(panel_mutex_);
                const serve::LiveUpdate live = panel_.update();
                // With no page open the panel still updates, but its records and sound are dropped
                // and nothing is drawn. The changes stay pending until a new page asks for every
                // window.
                if (hub_.open_count() > 0) {
                    for (const Json& record : live.records) hub_.publish("record", record.dump());
                    // Silent stretches are not sent. "first" still counts their samples, so the
                    // position of each block after a gap is known.
                    if (!live.audio_silent) {
                        hub_.publish("audio", Json{{"first", live.audio_first},
                                                   {"rate_hz", panel_.audio_rate_hz()},
                                                   {"pcm", base64(live.audio.data(), live.audio.size() * 2)}}
                                                  .dump());
                    }
                    // Drawn after the update and under the same lock, so the frames show this
                    // update's result.
                    publish_frames(panel_.frames(false));
                    if (update % STATE_EVERY_UPDATES == 0) hub_.publish("state", panel_.status().dump());
                }
            }
            // The next time is counted from the planned one and not from now, so small delays do
            // not add up. After a delay of 0.4 s the sleeps return at once until the clock has
            // caught up; after 1.5 s the lost updates are given up.
            next += period;
            const auto now = Clock::now();
            if (now > next + std::chrono::seconds(1)) next = now;
            std::this_thread::sleep_until(next);
        }
    }

    // sigwait needs both signals to be blocked in every thread, which serve_panel arranges before
    // any thread starts.
    void wait_for_signal() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        int signal = 0;
        sigwait(&set, &signal);
        // The hub stops first so that waiting streams end. Each holds one of the server's threads,
        // and the server cannot finish while they are busy.
        hub_.stop();
        server_.stop();
    }

    // Guarded by panel_mutex_ once the threads run. Members are destroyed in reverse order, so
    // server_, whose routes use the panel and the hub, goes before them.
    LivePanel panel_;
    std::mutex panel_mutex_;
    EventHub hub_;
    std::filesystem::path page_;
    httplib::Server server_;
    // Atomic because the thread in serve() sets it while the clock thread reads it without a lock.
    std::atomic<bool> stopping_ = false;
};

int serve_panel(const ServeOptions& options) {
    // SIGINT and SIGTERM wait for the signal thread; a write to a closed page fails
    // rather than ending the process.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // A new thread inherits the mask of the one that creates it, so this must come before the
    // server starts any. In a thread without the mask, Ctrl-C would end the process at once, with
    // no orderly stop.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // On Linux this link leads to the running executable, so the page is found whatever the
    // working directory is.
    const std::filesystem::path page = std::filesystem::read_symlink("/proc/self/exe").parent_path() / PAGE_DIRECTORY_NAME;
    LiveServer server(options, page);
    return server.serve(options);
}

}  // namespace

VerbRun add_serve_verb(CLI::App& app) {
    CLI::App* verb = add_verb(
        app, "serve", "Show a panel live in a browser: mouse, tokens, failures, sound and a scenario",
        "Places the configuration's gauges and updates them 18 times a second of the wall clock while a local web "
        "page shows every window live: drag and click the mouse areas (held knobs repeat), see the cursor and help id "
        "under the pointer and the areas' outlines, set any token, switch failures, see the key events as they are "
        "sent and hear the sound. With --scenario its event mappings act on every key event, and the page plays and "
        "pauses it. Serves on 127.0.0.1 only unless --listen gives another address; stops at Ctrl-C or SIGTERM "
        "(docs/panelhost.md).",
        "panelhost serve examples/full_panel.cfg --port 8018");
    // Shared because the options are filled in when the command line is parsed, after this
    // function has returned. The parser holds references into the object, and the returned
    // function keeps it alive.
    auto options = std::make_shared<ServeOptions>();
    add_panel_options(*verb, *options);
    verb->add_option("--scenario", options->scenario, "A scenario to play and pause, and whose event mappings act")
        ->type_name("FILE");
    verb->add_option("--listen", options->listen, "The address to serve on (default 127.0.0.1: this machine only)")
        ->type_name("ADDRESS");
    verb->add_option("--port", options->port, "The port (default 8018; 0 picks a free one)")
        ->type_name("N")
        ->check(value_check(
            [](const std::string& value) {
                // A whole number is required, so 80.5 is refused while the command line is read,
                // as is 65536.
                const std::optional<double> port = formats::parse_number(value);
                return port && *port == std::floor(*port) && *port >= 0 && *port <= 65535;
            },
            "a port from 0 to 65535"));
    // Nothing is set up until the verb runs. Exceptions from serve_panel, such as a port in use or
    // an unreadable configuration, are reported under the verb's name.
    return [options] { return run_reporting_errors("serve", [&] { return serve_panel(*options); }); };
}

}  // namespace panelhost::cli
