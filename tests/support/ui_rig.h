// A whole client parked in an empty room, for the interface toolkit's tests.
//
// The client starts as the game does (view sizing, globals), then moves to a room of its own with
// nothing in it, so a test sees only the widgets it makes. Pointer edges are pushed in window pixels,
// converted from room coordinates through the letterbox and the view, so the presses travel the same
// way a player's do. Recorder is a target and owner type that notes the calls it gets as trace lines.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/pointer.h"
#include "support/test_client.h"
#include "ui/caller_fields.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_scrollable_panel.h"
#include "ui/obj_tappable_panel.h"
#include "ui/obj_tree_item.h"
#include "ui/obj_tree_view.h"
#include "ui/register.h"

namespace uitest {

// Notes every action handler call ("op5 <action> from <caller id>") and every timer.
class Recorder : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_recorder";
    std::vector<std::string> calls;
    std::vector<rt::InstanceId> callers;
    std::vector<long long> steps;
    std::vector<int> timers;
    int taps = 0;
    void on_global_tap(rt::Context&, double, double) override { ++taps; }
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override {
        calls.push_back("op" + std::to_string(op) + " " + caller_text(caller, "action"));
        callers.push_back(caller ? caller->id() : 0);
        steps.push_back(c.step_number());
    }
    void on_timer(rt::Context&, int t) override { timers.push_back(t); }
};

// Runs a piece of a test inside the per-step phase of one step, as game code would, then goes.
class OneShot : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_one_shot";
    std::function<void()> run;
    void on_step(rt::Context& c) override {
        if (run) run();
        c.world.destroy(this);
    }
};

// A menu screen that counts the contents it was asked to build.
class CountingMenu : public obj_menu {
public:
    static constexpr const char* kTypeName = "test_menu";
    int built2 = 0, built3 = 0;
    long long built_at = -1;
    void on_operation(rt::Context& c, int op, rt::Instance*) override {
        if (op == 2) {
            ++built2;
            built_at = c.step_number();
        }
        if (op == 3) ++built3;
    }
};

// A panel and a list row that count their taps (operation 0).
class CountingPanel : public obj_tappable_panel {
public:
    static constexpr const char* kTypeName = "test_panel";
    int taps = 0;
    std::vector<long long> layouts; // steps at which timer 0 ran
    void on_operation(rt::Context&, int op, rt::Instance*) override { taps += op == 0 ? 1 : 0; }
    void on_timer(rt::Context& c, int t) override {
        if (t == 0) layouts.push_back(c.step_number());
    }
};
class CountingRow : public obj_scrollable_panel {
public:
    static constexpr const char* kTypeName = "test_row";
    int taps = 0;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override {
        taps += op == 0 ? 1 : 0;
        obj_scrollable_panel::on_operation(c, op, caller);
    }
};

// A row renderer that writes what it was given as one text at its corner.
inline void draw_test_row(rt::Context& c, obj_scrollable_panel&, double item_type, double left, double top,
                          const std::string& cost, double level, double gold_shake, double powerup_shake,
                          const std::string& description, double slot) {
    c.draw.text(left, top,
                "item " + std::to_string(static_cast<int>(item_type)) + " cost " + cost + " level " +
                    std::to_string(static_cast<int>(level)) + " shake " +
                    std::to_string(static_cast<int>(gold_shake)) + "/" +
                    std::to_string(static_cast<int>(powerup_shake)) + " " + description + " slot " +
                    std::to_string(static_cast<int>(slot)));
}

// A node renderer that draws each node as a rectangle of its size, in canvas coordinates.
inline void draw_test_node(rt::Context& c, obj_tree_item& node, int, int selected, double ox, double oy) {
    c.draw.set_color(selected ? rt::c_white : rt::make_color(0x3C, 0xC8, 0xFF));
    c.draw.rect(node.x - ox, node.y - oy, node.x - ox + node.width, node.y - oy + node.height, false);
}

class UiRig {
public:
    static constexpr const char* kRoom = "ui_test_room";

    explicit UiRig(const std::string& settings = {}) : client(settings) {
        prepare(client.c());
        client.start();
        enter_test_room(client.c());
        g().start_received = 1;
    }

    // Registers the toolkit (until the game does it itself), the test types and the empty room.
    static void prepare(rt::Context& ctx) {
        if (!ctx.types.info(ctx.types.find("obj_kd_button")).built) register_ui(ctx);
        auto& t = ctx.types;
        t.declare(Recorder::kTypeName);
        t.declare(CountingMenu::kTypeName, obj_menu::kTypeName, -45);
        t.declare("test_tree_view", obj_tree_view::kTypeName, -200); // a plain tree view
        t.declare(OneShot::kTypeName);
        t.declare(CountingPanel::kTypeName, obj_tappable_panel::kTypeName, -60);
        t.declare(CountingRow::kTypeName, obj_scrollable_panel::kTypeName, -60);
        t.define<Recorder>();
        t.define<CountingMenu>();
        t.define<OneShot>();
        t.define<CountingPanel>();
        t.define<CountingRow>();
        if (auto problems = ctx.types.finalize(); !problems.empty()) ADD_FAILURE() << problems.front();
        rt::RoomDef& room = ctx.rooms.declare(kRoom);
        room.height = 928;
        room.setup = [](rt::Context& cc) { cc.world.call("obj_resolution_controller", 0); };
    }
    // Runs the start-up (view sizing, globals) and moves to the empty room.
    static void enter_test_room(rt::Context& ctx) {
        while (ctx.step_number() < 7)
            ctx.step();
        ctx.goto_room(kRoom);
        ctx.step();
    }

    [[nodiscard]] rt::Context& c() { return client.c(); }
    [[nodiscard]] Globals& g() { return client.g(); }
    [[nodiscard]] platform::HeadlessPlatform& platform() { return client.platform(); }
    [[nodiscard]] long long now() { return c().step_number(); }
    // Whether an instance still exists (by id: a destroyed one is freed at the end of its step).
    [[nodiscard]] bool exists(rt::InstanceId id) { return c().world.find(id) != nullptr; }

    template <class T> T* make(const char* type, double x, double y) {
        T* made = c().world.create_as<T>(type, x, y);
        EXPECT_NE(made, nullptr) << type;
        return made;
    }

    // Runs `fn` during the next step (what it makes is made in that step, as by a handler).
    void in_step(std::function<void()> fn) {
        if (auto* once = c().world.create_as<OneShot>("test_one_shot", 0, 0)) once->run = std::move(fn);
        step();
    }

    // Room coordinates to window pixels: the inverse of the runtime's letterbox and view 0.
    [[nodiscard]] std::pair<double, double> to_window(double rx, double ry) {
        return test::room_to_window(c(), rx, ry);
    }
    void edge(rt::PointerEdge e, double rx, double ry) {
        const auto [wx, wy] = to_window(rx, ry);
        c().input_queue.pointer(e, wx, wy);
    }
    void down(double x, double y) { edge(rt::PointerEdge::Down, x, y); }
    void move(double x, double y) { edge(rt::PointerEdge::Move, x, y); }
    void up(double x, double y) { edge(rt::PointerEdge::Up, x, y); }
    // A press and its release in the next step.
    void click(double x, double y) {
        down(x, y);
        step();
        up(x, y);
        step();
    }
    void key(int code) { c().input_queue.key_down(code); }
    void step(long long n = 1) {
        for (long long i = 0; i < n; ++i)
            c().step();
    }

    [[nodiscard]] int clicks() { return platform().audio.plays_of(c().assets.sound("snd_button_click")); }

    test::TestClient client;
};

} // namespace uitest
