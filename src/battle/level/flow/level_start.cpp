/*
 * Turns a server level command into a room change, then builds the battle scene once the new room
 * runs. The commands write the level, energy and gold text into the shared globals, and
 * setupGameRoom reads that level back to choose between tutorial and normal play. It works in a
 * fixed order: lane positions first, then the HUD and local ship, then the returning wingmate,
 * which needs both, and finally the server requests and unlock progress. The lane and unlock rules
 * are pure functions of their arguments, so they can be checked without a running battle.
 */
#include "battle/level/flow/level_start.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "base/number.h"
#include "battle/level/commands/level_formulas.h"
#include "battle/level/hud/obj_hud.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/player_classes.h"
#include "core/state/room_resets.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

// The resolution controller (of the start-up, which the level may not include) and its camera fit.
constexpr const char* kResolutionController = "obj_resolution_controller";
// The controller is reached by type name and operation number, so this must stay equal to the
// number it answers to.
constexpr int kFitCameraOp = 0;

// The tutorial's second room keeps its story phase; every other tutorial start begins the story afresh.
constexpr int kTutorialSecondRoomPhase = 6;

struct UnlockBox {
    const char* title;
    const char* icon;
    const char* body;
};
// The position here is the box number unlock_step returns, so reordering the entries would show
// the wrong text: 0 is reached at level 10, 1 at level 30 and 2 at level 60.
const std::array<UnlockBox, 3> kUnlockBoxes = {{
    {"Missiles Unlocked", "spr_unlock_missile", "Missiles fire automatically and deal significant damage."},
    {"Drones Unlocked", "spr_unlock_drone",
     "Drones fight along side you, changing lanes to hit enemies and catch falling resources for you. "
     "Stronger drones can be found in loot crates. Drones you find remain in your inventory after "
     "prestige."},
    {"Fighters Unlocked", "spr_unlock_fighter",
     "Fighters can be summoned to fight along side you, and can be sent on missions to gather resources "
     "while you are offline. Stronger fighters can be found in loot crates. Fighters you find remain in "
     "your inventory after prestige."},
}};

// What both level-start commands do; false when the level is no number.
bool start_level(rt::Context& c, std::string_view level_text) {
    // The check comes before any write, so a refused command leaves the globals and the room as
    // they were.
    if (!base::is_number(level_text)) {
        trace(c, "level start without a level: " + std::string(level_text));
        return false;
    }
    Globals& g = *c.g;
    g.start_received = 1;
    // A value past the int range is held at the nearest end before the cast: 3000000000 becomes
    // 2147483647.
    g.level = static_cast<int>(std::clamp<long long>(level_arg(level_text), INT_MIN, INT_MAX));
    c.goto_room(map_from_level(c, g.level));
    // Energy is only ever raised here: a held 40 against a stat of 25 stays 40, while a held 10
    // becomes 25.
    g.energy = std::max(g.energy, getPlayerStat(c, "energy", "self"));
    g.max_energy = getPlayerStat(c, "energyMax", "self");
    g.gold_string = getNumberString(g.gold);
    return true;
}

// Sends a ship one lane towards where it was saved, then puts it there.
void restore_lane(rt::Context& c, obj_ship_base& ship, double x) {
    const Globals& g = *c.g;
    // The lane operation runs first and x is written last, so the ship ends exactly on the saved
    // position whatever the operation did to x. A ship for the centre lane gets no operation.
    if (x < g.center_lane) c.world.call(ship.id(), ship_ops::kLaneLeft);
    if (x > g.center_lane) c.world.call(ship.id(), ship_ops::kLaneRight);
    ship.x = x;
}

// The wingmate who flew with the player before the checkpoint comes back in its slot, with its plate;
// both ships return to the lanes they were saved on. A class that is none of the three has no slot: no
// ship comes back for it.
void return_wingmate(rt::Context& c) {
    Globals& g = *c.g;
    // A copy, so the spawn, the trace and the badge use one name even if a call in between changes
    // the global.
    const std::string mate = g.wingmate_class;
    if (player_class_slot(mate) < 0) {
        trace(c, "no slot for the wingmate class " + mate);
        return;
    }
    obj_ship_base* wing = spawnNetworkShip(c, mate, static_cast<double>(g.was_auto));
    // The saved positions are compared with this room's lanes, so setupGameRoom must have computed
    // those already.
    const double my_x = restored_lane_x(g.my_x, g.left_lane, g.center_lane, g.right_lane);
    const double wing_x = restored_lane_x(g.wing_x, g.left_lane, g.center_lane, g.right_lane);
    obj_ship_base* local = c.world.find_as<obj_ship_base>(g.local_ship);
    if (local) restore_lane(c, *local, my_x);
    if (wing) restore_lane(c, *wing, wing_x);

    make_wingmate_badge(c, mate);
}

// Every node of both upgrade trees is not owned until the server's owned list comes again.
void reset_tree_status(NodeStatus& status, const base::Table& tree) {
    // Taking the larger count also clears statuses beyond the table's end: with 12 items and 15
    // statuses, nodes 0 to 14 are set to 0.
    const std::size_t nodes = std::max(tree.item_count(), status.size());
    for (std::size_t node = 0; node < nodes; ++node)
        status.set(static_cast<long long>(node), 0);
}

void unlock_progress(rt::Context& c) {
    const Globals& g = *c.g;
    const UnlockStep step = unlock_step(g.level, getPlayerStat(c, "u_p", "self"));
    // The stat is written only when it changes, and also when no box follows, as in the quiet step
    // to 3.
    if (step.u_p != getPlayerStat(c, "u_p", "self")) bhv_sps(c, "u_p", step.u_p, "setup");
    if (step.box < 0) return;
    const UnlockBox& box = kUnlockBoxes[static_cast<std::size_t>(step.box)];
    open_information_box(c, {0, ui::view_width(c), box.title, box.body, c.assets.sprite(box.icon), 0, false});
}

} // namespace

void bhv_startGame(rt::Context& c, const rt::ScriptArgs& a) {
    // The enemy level is reset only when the level was accepted; bhv_startNewLevel leaves it
    // alone.
    if (start_level(c, a[0])) c.g->enemy_level = -1;
}

void bhv_startNewLevel(rt::Context& c, const rt::ScriptArgs& a) {
    start_level(c, a[0]);
}

double restored_lane_x(double saved_x, double left, double centre, double right) {
    // The comparison is exact. With lanes at 80, 160 and 240, a saved 240 stays, while 200 or 0
    // gives 160.
    return saved_x == left || saved_x == right ? saved_x : centre;
}

UnlockStep unlock_step(double level, double u_p) {
    UnlockStep out{u_p, -1};
    // This runs before the box rules, so from level 50 the drone and missile rules no longer
    // match: level 55 with u_p 0 gives 3 and no box.
    if (out.u_p < 3 && level >= 50) out.u_p = 3;
    if (out.u_p >= 4) return out;
    // The highest rule comes first and the lower ones are skipped: level 35 with u_p 0 gives {2,
    // 1}, so the missile box is never shown. Entering again with u_p 2 gives no box.
    if (level >= 60) return {4, 2};
    if (level >= 30 && out.u_p < 2) return {2, 1};
    if (level >= 10 && out.u_p < 1) return {1, 0};
    return out;
}

std::string_view unlock_title(int box) {
    if (box < 0 || box >= static_cast<int>(kUnlockBoxes.size())) return {};
    return kUnlockBoxes[static_cast<std::size_t>(box)].title;
}

void setupGameRoom(rt::Context& c) {
    Globals& g = *c.g;
    const double view_w = ui::view_width(c);
    const double view_h = g.view_height;
    const bool tutorial = g.level == 0;

    // Everything placed by lane depends on these three, so they come first. A view 320 wide with
    // an offset of 80 gives lanes at 80, 160 and 240.
    g.center_lane = view_w / 2;
    g.left_lane = g.center_lane - g.lane_offset;
    g.right_lane = g.center_lane + g.lane_offset;
    // Ends the transition that the checkpoint screen began by setting this to 1.
    g.in_transition = 0;
    g.active_fighter_slot = -1;
    trace(c, "Setup Game Room Called " + std::to_string(g.level));
    setDualGlobals(c);
    scr_hideReconnectButton(c);
    hide_room_keyboard(c);

    c.world.create("obj_swipe_ship_controller", 0, 0);
    c.world.create("obj_resource_display", 10, 2);
    c.world.create("obj_powerup_display", 88, 92);
    c.world.create("obj_alert_display", 140, 818);
    c.world.call(kResolutionController, kFitCameraOp);

    if (tutorial) {
        if (g.tutorial_phase != kTutorialSecondRoomPhase) g.tutorial_phase = -1;
        c.world.create("obj_story_player", 200, 700);
    }
    if (auto* hud = c.world.create<obj_hud>(0, view_h - 206)) hud->draw_top = tutorial ? 0 : 1;
    if (rt::Instance* progress = c.world.create("obj_progress_display", view_w / 2, view_h - 154))
        progress->visible = !tutorial;

    spawnLocalShip(c);
    trace(c, "Local ship spawn complete");

    c.world.create("obj_controls_controller", 0, 0);
    if (auto* own = c.world.create<obj_player_profile>(16, view_h - 130)) {
        own->image_index = getPlayerStat(c, "avr", "self");
        own->player_name = g.username;
        own->visible = !tutorial;
    }
    c.world.create("obj_menu_controller", 0, 0);
    c.world.create("obj_fade_in", 0, 0);

    // This follows spawnLocalShip because return_wingmate also moves the ship that g.local_ship
    // names. An empty class means nobody flew along.
    if (!g.wingmate_class.empty()) return_wingmate(c);

    if (g.just_killed_boss == 1) gNetworkInput(c, "sm_LC," + std::to_string(g.level));
    // Cleared whether or not a report went out, so the next room does not send it again.
    g.just_killed_boss = 0;

    // The reset precedes the requests below, so it cannot wipe anything their answers bring.
    reset_tree_status(g.prestige_menu_status, g.prestige_menu_data);
    reset_tree_status(g.premium_menu_status, g.premium_menu_data);

    for (const char* request : {"sm_ui,d", "sm_ui,c", "sm_ui,h", "sm_ui,f", "sm_getFS"})
        gNetworkInput(c, request);

    unlock_progress(c);
    trace(c, "Enter Game Room Complete");
}
