// A client on the loopback server with the SPACE screen open: the alert bar's rig with the screen made
// at 576 as the bar makes it, stepped until it has arrived and asked for its first list; the server's lists
// and game data sent over the wire, markers tapped and the screen's and windows' buttons pressed as a
// player presses them.
#pragma once

#include <string>
#include <vector>

#include "support/alert_rig.h"

class obj_map;
class obj_map_item;
class obj_social_menu;

namespace test {

class SpaceRig {
public:
    // The screen opens at `level` with the local generator seeded.
    explicit SpaceRig(int level = 50, int view_width = 522, bool open = true);
    [[nodiscard]] rt::Context& c() { return k.c(); }
    [[nodiscard]] Globals& g() { return k.g(); }
    // Opens the screen at 576 and steps until its first request has gone out.
    void open_screen();
    [[nodiscard]] obj_social_menu* screen();
    [[nodiscard]] obj_map* map();
    // The marker of a tag, or null.
    [[nodiscard]] obj_map_item* marker(const std::string& tag);
    [[nodiscard]] std::vector<obj_map_item*> markers();
    [[nodiscard]] int count(const char* type);
    // The server sends "bhv_map,<games>" and the client takes it.
    void list(const std::string& games);
    // A tap gesture at the marker's place.
    void tap(const obj_map_item& m);
    // Presses the button of that target and action, up to its delivery.
    void press(rt::InstanceId target, const std::string& action);
    // What the client sent since the rig was ready.
    [[nodiscard]] std::vector<std::string> texts(std::size_t count = 0) { return k.texts(count); }
    // The messages sent since the last call, waiting for at least `count` of them.
    [[nodiscard]] std::vector<std::string> fresh(std::size_t count = 0);

    AlertRig k;

private:
    std::size_t seen_ = 0;
};

} // namespace test
