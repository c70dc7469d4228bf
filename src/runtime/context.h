// The game context: everything one running client owns.
//
// World, rooms, types, the clock, the local random generator, files, settings, the drawing front, audio,
// input, services, the script table and the game's globals all belong to one context; nothing is static,
// so two clients can run side by side in one process. step() runs one 30th of a second of the game, in
// phases, each over the instances alive when it starts: async results, timers, keys, pointer, per-step
// handlers, motion and contacts, the pending room change, then drawing in depth order.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"
#include "runtime/assets.h"
#include "runtime/async.h"
#include "runtime/audio.h"
#include "runtime/clock.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/net.h"
#include "runtime/render.h"
#include "runtime/rooms.h"
#include "runtime/scripts.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "runtime/trace.h"
#include "runtime/types.h"
#include "runtime/window.h"
#include "runtime/world.h"

struct Globals; // the game's globals, defined by the game

namespace rt {

// The backends a context runs on. Every pointer must be set; the headless platform provides all.
struct Platform {
    RenderBackend* renderer = nullptr;
    AudioBackend* audio = nullptr;
    Clock* clock = nullptr;
    Window* window = nullptr;
    Browser* browser = nullptr;
    Clipboard* clipboard = nullptr;
    Store* store = nullptr;
    Ads* ads = nullptr;
    Analytics* analytics = nullptr;
    Keyboard* keyboard = nullptr;
    NativeNet* android_net = nullptr;
    NativeNet* ios_net = nullptr;
    SocketFactory* sockets = nullptr;
    HttpClient* http = nullptr;
};

class Context {
public:
    Context(const Platform& platform, Settings settings, Files files);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // --- owned parts ----------------------------------------------------------------------------
    TypeRegistry types;
    RoomRegistry rooms;
    World world;
    Assets assets;
    Settings settings;
    Files files;
    Trace trace;
    base::Random random;
    ScriptTable scripts;
    InputQueue input_queue; // backends write here between steps
    InputState input;       // game code reads this during a step
    Draw draw;
    Platform platform;
    Globals* g = nullptr; // set by the game's owner of this context

    [[nodiscard]] AudioBackend& audio() { return *platform.audio; }
    [[nodiscard]] Clock& clock() { return *platform.clock; }
    [[nodiscard]] Window& window() { return *platform.window; }

    // --- time -----------------------------------------------------------------------------------
    [[nodiscard]] long long step_number() const { return world.step(); }
    // Enters the first room; its first step is step 0.
    void start(std::string_view room);
    void step();
    // Drawing can be skipped by benchmarks; the game always draws.
    void set_drawing(bool on) { drawing_ = on; }

    // --- rooms ----------------------------------------------------------------------------------
    // Asks for a room change after this step's handlers; the last request of a step wins. Unknown rooms
    // are traced and ignored.
    void goto_room(std::string_view name);
    [[nodiscard]] const std::string& room_name() const { return room_.name; }
    [[nodiscard]] RoomDef& room() { return room_; }
    [[nodiscard]] View& view(int n = 0) { return room_.views[static_cast<std::size_t>(n & 7)]; }
    [[nodiscard]] Layer* layer(std::string_view name);
    // Size of the application surface the views are drawn into (0: the window's size).
    void set_surface_size(int width, int height) {
        surface_w_ = width;
        surface_h_ = height;
    }
    [[nodiscard]] int surface_width() const;
    [[nodiscard]] int surface_height() const;

    // --- async ----------------------------------------------------------------------------------
    void post(AsyncEvent event) { async_.push_back(std::move(event)); }
    // Events posted and not yet delivered.
    [[nodiscard]] std::size_t pending_events() const { return async_.size(); }

    // --- program end ----------------------------------------------------------------------------
    void end_program(int exit_code = 0) {
        end_requested_ = true;
        exit_code_ = exit_code;
    }
    // Ends the program after this step with status 1 and a message for the player (a broken shipped
    // file at start-up). The first failure's message is kept.
    void fail(std::string message) {
        if (failure_.empty()) failure_ = std::move(message);
        end_program(1);
    }
    [[nodiscard]] bool end_requested() const { return end_requested_; }
    [[nodiscard]] int exit_code() const { return exit_code_; }
    [[nodiscard]] const std::string& failure() const { return failure_; }

    // A line to the debug output.
    void log(std::string_view text) { trace.line(text); }

    // Runs after every draw pass (screenshots).
    std::function<void(Context&)> after_draw;

    // Maps window pixels to room coordinates through the letterbox and view 0.
    [[nodiscard]] std::pair<double, double> window_to_room(double wx, double wy) const;

private:
    // Calls `fn` on each of the first `count` instances (those alive when a phase began) that is still
    // alive, oldest first. Instances made meanwhile wait for the next phase.
    template <class F> void visit_alive(std::size_t count, F&& fn) {
        const auto& all = world.instances();
        for (std::size_t k = 0; k < count; ++k) {
            Instance* i = all[k].get();
            if (i->alive()) fn(*i);
        }
    }
    void enter_room(const std::string& name);
    void phase_async();
    void phase_timers();
    void phase_keys();
    void phase_pointer();
    void phase_steps();
    void phase_motion();
    void phase_draw();

    RoomDef room_; // the live copy of the current room
    std::optional<std::string> pending_room_;
    std::deque<AsyncEvent> async_;
    bool drawing_ = true;
    bool held_ = false;
    bool end_requested_ = false;
    int exit_code_ = 0;
    std::string failure_;
    int surface_w_ = 0, surface_h_ = 0;
    std::vector<Instance*> draw_list_;
};

} // namespace rt
