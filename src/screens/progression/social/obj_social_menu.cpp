/*
 * Runs the SPACE screen: it creates the map, polls the server for the games of the band shown and
 * carries out the button actions. Creation picks the band from the player's level and hands it to
 * the map; the first build operation then sends the first request, starts the poll timer and makes
 * the buttons. The band is held both here and in the map, so a change has to go through
 * change_view, which moves both and clears the markers.
 */
#include "screens/progression/social/obj_social_menu.h"

#include <string>

#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/progression/social/map_list.h"
#include "screens/progression/social/map_overlays.h"
#include "screens/progression/social/map_windows.h"
#include "screens/progression/social/obj_map_item.h"
#include "screens/progression/social/rating_dialogs.h"
#include "ui/button_fields.h"
#include "ui/obj_help_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kButtons = "spr_space_buttons";
constexpr int kPlanetsIcon = 0, kRoleIcon = 2, kAwardsIcon = 4;
constexpr int kDebugViewKey = 'M';
constexpr int kSpacePlate = 4;
constexpr double kButtonSide = 32;
constexpr double kButtonsGap = 12; // between the map's bottom and the buttons below it

// Goes "0", "1", "2" and back to "0"; only every_band lets "2" go on to "3". From "3" or an
// unknown text the next view is "0".
std::string next_view(const std::string& view, bool every_band) {
    if (view == "0") return "1";
    if (view == "1") return "2";
    if (view == "2" && every_band) return "3";
    return "0";
}

// An index that is negative or past the end counts as not seen, so the tip is shown.
bool tip_seen(rt::Context& c, int index) {
    const auto& flags = c.g->help_prefs_array;
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
           flags[static_cast<std::size_t>(index)] != 0;
}

} // namespace

void obj_social_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    nameplate_sprite = kSpacePlate;
    current_view = view_for_level(c.g->level);
    // A room change takes a screen without its clean-up: a table left from it would hide those games.
    if (!the_map(c)) c.g->map_data.reset();
    if (auto* m = c.world.create<obj_map>(x + obj_map::kLeft, y + obj_map::kTop)) {
        m->current_view = current_view;
        map = m->id();
    }
}

void obj_social_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    // The map takes its award markers and notices along when it goes; the game markers, windows
    // and buttons have to be cleared here.
    c.world.destroy(c.world.find(map));
    // A marker that finds no map in its own step goes without an explosion, so they are blown up
    // here.
    explode_every_marker(c);
    c.g->map_data.reset();
    close_map_windows(c);
    for (rt::InstanceId b : buttons)
        c.world.destroy(c.world.find(b));
}

void obj_social_menu::ask_for_games(rt::Context& c) {
    gNetworkInput(c, "sm_umap," + current_view);
}

void obj_social_menu::on_timer(rt::Context& c, int timer) {
    if (timer != kPollTimer) return;
    ask_for_games(c);
    // Polling goes on because each firing sets the timer again. The request reads current_view at
    // that moment, so a band changed by the key is picked up by the next poll.
    set_timer(kPollTimer, kPollSteps);
}

void obj_social_menu::build_buttons(rt::Context& c) {
    const double vw = ui::view_width(c);
    // With the fallback picture height this is y + 83 + 460 + 12 = y + 555.
    const double below = y + obj_map::kTop + map_picture_height(c) + kButtonsGap;
    struct Spec {
        double x, y;
        const char* action;
        const char* name;
        int frame;
    };
    // Places are measured on the view, not from the menu's x. The two lower buttons stand 75 in
    // from its edges: on a 540 wide view they start at 75 and 433, the second ending at 465.
    const Spec specs[] = {
        {vw / 2 - kButtonSide / 2, y + obj_map::kTop + 40, "change_view", "More Planets", kPlanetsIcon},
        {obj_map::kLeft + 24, below, "show_my_role", "My Role", kRoleIcon},
        {vw - obj_map::kLeft - 24 - kButtonSide, below, "awards_toggle", "Toggle Awards", kAwardsIcon},
    };
    // The loop runs over buttons and reads specs at the same index, so the table needs an entry
    // for each slot.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Spec& s = specs[i];
        auto* b = ui::make_button(c, {.x = s.x,
                                      .y = s.y,
                                      .width = kButtonSide,
                                      .height = kButtonSide,
                                      .the_object = id(),
                                      .action = s.action,
                                      .label = "",
                                      .picture = kButtons,
                                      .draw_style = s.frame,
                                      .depth = -100});
        if (!b) continue;
        b->separate_label = s.name;
        buttons[i] = b->id();
    }
}

// The first build operation is handled wholly here, other operations than the action one go to the
// base menu, and an action text not listed below does nothing.
void obj_social_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildFirstOp) {
        ask_for_games(c);
        set_timer(kPollTimer, kPollSteps);
        build_buttons(c);
        return;
    }
    if (op != rt::kActionOp) {
        obj_menu::on_operation(c, op, caller);
        return;
    }
    const std::string action = caller_text(caller, "action");
    if (action == "show_my_role")
        show_my_role(c);
    else if (action == "awards_toggle")
        toggle_awards(c);
    else if (action == "change_view")
        change_view(c, false);
    else if (action == "toggle_generous_mode")
        toggle_generous_mode(c);
}

void obj_social_menu::on_key(rt::Context& c, int code) {
    if (code == kDebugViewKey) change_view(c, true);
}

void obj_social_menu::show_my_role(rt::Context& c) {
    // The waiting dialog goes up before the request, so it is there for the answer; closing the
    // menus comes last, as this screen is a menu itself.
    open_rating_result(c, "Getting Info");
    gNetworkInput(c, "sm_myRate");
    close_every_menu(c);
}

void obj_social_menu::toggle_awards(rt::Context& c) {
    obj_map* m = c.world.find_as<obj_map>(map);
    if (!m) return;
    // The award markers themselves are the on/off state. With none standing, the map's timer 0
    // scans again, so in a band that places no awards each press starts another scan.
    if (c.world.any(obj_map_award::kTypeName))
        m->on_operation(c, obj_map::kRemoveAwardsOp, this);
    else
        m->set_timer(0, 1);
}

// The button steps through the three bands with awards and asks at once, forgetting the band's games;
// the debug key steps through all four, keeps the table and waits for the next poll.
void obj_social_menu::change_view(rt::Context& c, bool from_key) {
    current_view = next_view(current_view, from_key);
    // current_view must already hold the new band, because the map copies it from this screen,
    // passed as the caller.
    if (obj_map* m = c.world.find_as<obj_map>(map)) m->on_operation(c, obj_map::kTakeViewOp, this);
    explode_every_marker(c);
    if (from_key) return;
    c.g->map_data.reset();
    c.log("current view is " + current_view); // verbatim
    ask_for_games(c);
}

void obj_social_menu::toggle_generous_mode(rt::Context& c) {
    // Asks for the opposite of the present state: 1 sends 0, any other value sends 1. The new
    // state is not stored here, so a second press before the stat changes sends the same number
    // again.
    const int state = getPlayerStat(c, "m_g", "self") == 1 ? 0 : 1;
    gNetworkInput(c, "sm_toggleMG," + std::to_string(state));
    // The tip comes only when the mode is being switched on, and only while its flag is unset.
    if (state != 1 || tip_seen(c, c.g->help_pref_generous)) return;
    auto* d = c.world.create<obj_help_dialog>(16, 228);
    if (!d) return;
    // With x at 16 this leaves 16 free on both sides: a 540 wide view gives 508.
    d->width = ui::view_width(c) - 32;
    d->height = 456;
    d->depth = -100;
    // The same index tip_seen reads, so the dialog and the check mean the same tip.
    d->help_index = c.g->help_pref_generous;
    d->title_string = "Generous Mode";
    d->body_string = "In Generous Mode your ship shares its powerups with your wingmates, so the whole "
                     "squad blasts through the lanes together.";
    d->draw_things = 0;
    d->action = "";
}

// Sets up the screen, the map and what stands on it in one call, with the bhv_map command; the
// windows and the ratings go through their own register functions.
void register_space(rt::Context& c) {
    c.types.define<obj_social_menu>();
    c.types.define<obj_map>();
    c.types.define<obj_map_item>();
    c.types.define<obj_map_award>();
    c.types.define<obj_space_wait_dialog>();
    c.types.define<obj_map_explosion>();
    const rt::ScriptEntry commands[] = {TB_SCRIPT(bhv_map)};
    c.scripts.add(commands);
    register_map_windows(c);
    register_ratings(c);
}
