// A bare runtime on the headless platform, and a probe type that records what happens to it.
//
// The runtime's own tests build a context with no game registered, define the few small types a test
// needs and read back, from the context's trace, every handler that ran: one line per call, in order,
// "<step>: <handler> <label>[ <details>]". Behaviour is attached to a probe through hooks after it is
// made; what must happen during set-up lives in small classes of the test files themselves.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "runtime/context.h"

namespace rig {

// A number as the trace lines show it: no trailing zeros.
[[nodiscard]] inline std::string num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

class Probe : public rt::Instance {
public:
    std::string label; // empty: the type's name
    int amount = 0;    // a field callers set before an operation
    std::function<void(rt::Context&, Probe&)> step_do, draw_do, press_do;
    std::function<void(rt::Context&, Probe&, int)> timer_do, key_do;
    std::function<void(rt::Context&, Probe&, int, rt::Instance*)> operation_do;
    std::function<void(rt::Context&, Probe&, const rt::AsyncEvent&)> async_do;
    std::function<void(rt::Context&, Probe&, rt::Instance&)> contact_do;

    [[nodiscard]] std::string name() const { return label.empty() ? type_name() : label; }
    void note(rt::Context& c, std::string_view what, std::string_view details = {}) const {
        std::string line = std::to_string(c.step_number()) + ": " + std::string(what) + " " + name();
        if (!details.empty()) line += " " + std::string(details);
        c.log(line);
    }

    void on_create(rt::Context& c) override { note(c, "create"); }
    void on_destroy(rt::Context& c) override { note(c, "destroy"); }
    void on_step(rt::Context& c) override {
        note(c, "step");
        if (step_do) step_do(c, *this);
    }
    void on_draw(rt::Context& c) override {
        note(c, "draw");
        if (draw_do)
            draw_do(c, *this);
        else
            rt::Instance::on_draw(c);
    }
    void on_timer(rt::Context& c, int t) override {
        note(c, "timer" + std::to_string(t));
        if (timer_do) timer_do(c, *this, t);
    }
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override {
        note(c, "op" + std::to_string(op));
        if (operation_do) operation_do(c, *this, op, caller);
    }
    void on_key(rt::Context& c, int code) override {
        note(c, "key", std::to_string(code));
        if (key_do) key_do(c, *this, code);
    }
    void on_global_press(rt::Context& c, double px, double py) override {
        note(c, "press", num(px) + "," + num(py));
        if (press_do) press_do(c, *this);
    }
    void on_global_hold(rt::Context& c, double px, double py) override {
        note(c, "hold", num(px) + "," + num(py));
    }
    void on_global_release(rt::Context& c, double px, double py) override {
        note(c, "release", num(px) + "," + num(py));
    }
    void on_global_tap(rt::Context& c, double px, double py) override {
        note(c, "gtap", num(px) + "," + num(py));
    }
    void on_tap(rt::Context& c, double px, double py) override { note(c, "tap", num(px) + "," + num(py)); }
    void on_async(rt::Context& c, const rt::AsyncEvent& e) override {
        note(c, "async", e.value("n"));
        if (async_do) async_do(c, *this, e);
    }
    void on_animation_end(rt::Context& c) override { note(c, "anim_end"); }
    void on_path_end(rt::Context& c) override { note(c, "path_end", num(x) + "," + num(y)); }
    void on_contact(rt::Context& c, rt::Instance& other) override {
        const auto* p = dynamic_cast<const Probe*>(&other);
        note(c, "contact", p ? p->name() : other.type_name());
        if (contact_do) contact_do(c, *this, other);
    }
};

struct Rig {
    explicit Rig(int window_width = 768, int window_height = 1024)
        : hp(window_width, window_height), c(hp.platform(), rt::Settings{}, rt::Files{}) {
        c.trace.set_capture(1 << 20);
        c.world.set_trace_unknown_names(true);
    }

    platform::HeadlessPlatform hp;
    rt::Context c;

    // Declares a type and builds it with a probe class.
    template <class T = Probe>
    rt::TypeId define(std::string_view name, std::string_view parent = {}, int depth = 0) {
        c.types.declare(name, parent, depth);
        return c.types.define_as<T>(name);
    }
    void finalize() {
        const auto problems = c.types.finalize();
        EXPECT_TRUE(problems.empty());
    }
    // Finalizes the types and enters the room (declared empty when nobody declared it).
    void start(std::string_view room = "room_test") {
        c.rooms.declare(room);
        finalize();
        c.start(room);
    }
    Probe* make(std::string_view type, std::string label = {}, double px = 0, double py = 0) {
        auto* p = dynamic_cast<Probe*>(c.world.create(type, px, py));
        EXPECT_NE(p, nullptr) << type;
        if (p) p->label = std::move(label);
        return p;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            c.step();
    }
    // A sprite of `frames` frames whose collision box is the whole w x h frame, origin at the top left.
    rt::SpriteId sprite(std::string name, int frames = 1, int w = 16, int h = 16) {
        rt::SpriteInfo s;
        s.name = std::move(name);
        s.frames = frames;
        s.width = w;
        s.height = h;
        s.bbox = {0, 0, static_cast<double>(w - 1), static_cast<double>(h - 1)};
        return c.assets.add_sprite(std::move(s));
    }
    // The trace lines so far whose handler starts with one of `handlers` (all when empty); clears the trace.
    std::vector<std::string> take(std::initializer_list<std::string_view> handlers = {}) {
        std::vector<std::string> out;
        for (const auto& line : c.trace.lines()) {
            // Probe lines start with their step number; other trace lines are taken whole.
            std::string_view rest = line;
            const auto digits = rest.find_first_not_of("0123456789");
            if (digits != 0 && digits != std::string_view::npos && rest.substr(digits, 2) == ": ")
                rest.remove_prefix(digits + 2);
            bool keep = handlers.size() == 0;
            for (auto h : handlers)
                if (rest.substr(0, h.size()) == h) keep = true;
            if (keep) out.push_back(line);
        }
        c.trace.clear();
        return out;
    }
};

using Lines = std::vector<std::string>;

} // namespace rig
