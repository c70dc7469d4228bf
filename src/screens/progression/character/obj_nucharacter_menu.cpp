/*
 * Runs the character screen as a set of panels chosen by panel_mode, which decides both the
 * controls that exist and what on_draw paints. A button sends its action text through on_operation
 * to act, which changes the mode and rebuilds, so old controls are destroyed before new ones are
 * made. Buttons and the cosmetics grid are separate instances with absolute positions, and on_step
 * moves them as the menu slides. Player values shown here are copies that a repeating timer
 * refreshes.
 */
#include "screens/progression/character/obj_nucharacter_menu.h"

#include <algorithm>
#include <cmath>

#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/hud/obj_player_profile.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "screens/progression/character/character_look.h"
#include "screens/progression/character/character_stats.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "screens/progression/character/obj_text_modal.h"
#include "screens/progression/social/obj_discord_dialog.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/drawing.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr double kSide = 40, kNarrowSide = 24, kButtonHeight = 48, kBackWidth = 146, kBackHeight = 54;
// The tops are offsets from the menu's own y, while kGridFromBottom on the next line is measured
// up from its lower edge.
constexpr double kPilotTop = 118, kPilotSize = 200, kBackTop = 668, kShipTop = 362, kShipHeight = 176;
constexpr double kGridLeft = 54, kGridFromBottom = 422, kGridHeight = 376;
constexpr double kStatsTop = 112, kStatLine = 16;
constexpr int kBackDepth = -480;
constexpr int kHeadingColor = rt::make_color(0xBD, 0xFF, 0xFB);

void heading(rt::Context& c, double hx, double hy, std::string_view text) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = kHeadingColor,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    draw_text_outline(c, hx, hy, text, 2, rt::c_black);
}

} // namespace

double obj_nucharacter_menu::pilot_size() const {
    // Room for the buttons beside it on the narrowest view.
    return std::min(kPilotSize, width - 2 * kSide - 20 - 160);
}

void obj_nucharacter_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    final_y = kRestY;
    // The copies are read before the first panel is built, so the screen does not wait for the
    // first timer to have values to draw.
    read_copies(c);
    set_timer(kRefreshTimer, kRefreshSteps);
    // Must be set before the build operation, which picks the controls from it. The null caller is
    // fine because that branch does not read it.
    panel_mode = kMain;
    on_operation(c, kBuildPanelOp, nullptr);
}

// The controls are instances of their own, so they have to be destroyed here or they would stay on
// after the menu.
void obj_nucharacter_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    clear_panel(c);
}

void obj_nucharacter_menu::on_timer(rt::Context& c, int timer) {
    if (timer != kRefreshTimer) return;
    menu_title = c.g->username;
    read_copies(c);
    // The timer is armed again on each firing, which keeps the refresh going. Reading the username
    // here also brings a newly entered name into the title.
    set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_nucharacter_menu::on_step(rt::Context& c) {
    // The base step may move the menu, so the difference in y is measured around it and passed on:
    // from 900 to 880 the controls move by -20.
    const double before = y;
    obj_menu::on_step(c);
    // The base step can end the menu; its controls must then be left alone.
    if (!alive()) return;
    if (y != before) shift_controls(c, y - before);
    // Rebuilt every step, so draw_stats shows current values without a refresh of its own.
    stat_string = character::stat_lines(c);
    hold_buttons_under_dialog(c);
}

void obj_nucharacter_menu::hold_buttons_under_dialog(rt::Context& c) {
    // A press on a dialog's button must not also reach a button of the screen behind it (the name
    // entry's OK lies over the right-hand column): the panel waits while a dialog is open.
    const int usable = c.world.any(obj_modal_dialog::kTypeName) ? 0 : 1;
    // The flag is worked out afresh each step, so buttons come back by themselves once the last
    // dialog closes, and buttons made while one is open are held from the next step.
    for (rt::InstanceId b : my_buttons)
        if (auto* btn = c.world.find_as<obj_kd_button>(b)) btn->enabled = usable;
    if (auto* btn = c.world.find_as<obj_kd_button>(back_button)) btn->enabled = usable;
}

void obj_nucharacter_menu::shift_controls(rt::Context& c, double dy) {
    for (rt::InstanceId b : my_buttons)
        if (rt::Instance* i = c.world.find(b)) i->y += dy;
    if (rt::Instance* b = c.world.find(back_button)) b->y += dy;
    // The grid moves its own tiles and Remove button, so those are not touched here; moving them
    // twice would pull them off the panel.
    if (auto* g = c.world.find_as<obj_nu_inventory>(grid)) g->shift(c, 0, dy);
}

// Destroying the grid also takes its tiles and Remove button through its on_destroy. The ids are
// reset to 0 so later lookups do not use the old ones.
void obj_nucharacter_menu::clear_panel(rt::Context& c) {
    for (rt::InstanceId b : my_buttons)
        c.world.destroy(c.world.find(b));
    my_buttons.clear();
    c.world.destroy(c.world.find(grid));
    grid = 0;
    c.world.destroy(c.world.find(back_button));
    back_button = 0;
}

void obj_nucharacter_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildPanelOp)
        build_panel(c);
    else if (op == rt::kActionOp)
        act(c, caller_text(caller, "action"));
}

void obj_nucharacter_menu::add_button(rt::Context& c, double left, double top, double w,
                                      std::string_view label, std::string_view action, bool to_music) {
    character::add_screen_button(c, id(), my_buttons, {left, top, w, kButtonHeight, label, action, to_music});
}

// Starts from nothing each time. The main panel returns early because it has no Back button; the
// other modes fall through to the shared one below. Stats and the two scrap panels reach the
// default case, as Back is their one control.
void obj_nucharacter_menu::build_panel(rt::Context& c) {
    clear_panel(c);
    switch (panel_mode) {
    case kMain:
        build_main(c);
        return;
    case kAvatar:
        build_avatar(c);
        break;
    case kShip:
        make_grid(c, obj_nu_inventory::kPaints);
        break;
    case kOptions:
        build_options(c);
        break;
    default:
        break;
    }
    // Centred on the menu: at width 720 it starts at x + 287.
    if (auto* b = ui::make_button(c, {.x = x + (width - kBackWidth) / 2,
                                      .y = y + kBackTop,
                                      .width = kBackWidth,
                                      .height = kBackHeight,
                                      .the_object = id(),
                                      .action = "back",
                                      .label = "",
                                      .picture = ui::kBackButton,
                                      .font = ui::kBackButtonFont,
                                      .depth = kBackDepth}))
        back_button = b->id();
}

void obj_nucharacter_menu::build_main(rt::Context& c) {
    // The column begins 20 to the right of the pilot picture and so follows its size. At width 720
    // the buttons reach the 220 limit; at width 480 they are 180; at width 420 they are 160, the
    // width pilot_size keeps free.
    const double left = x + kSide + pilot_size() + 20;
    const double w = std::min(220.0, width - (left - x) - kSide);
    add_button(c, left, y + kPilotTop + 10, w, "Change Avatar", "goto_equip_item");
    add_button(c, left, y + kPilotTop + 70, w, "Scrap", "goto_sell_item");
    // Decided while building, so a name chosen later changes this button at the next build of the
    // main panel.
    if (character::is_unchosen_name(c.g->username))
        add_button(c, left, y + kPilotTop + 130, w, "Enter Name", "name");
    add_button(c, left, y + kShipTop + 20, w, "Change Ship", "goto_equip_ship");
    add_button(c, left, y + kShipTop + 80, w, "Scrap", "goto_sell_ship");
    // The bottom row stands 24 above the lower edge, and Discord is stacked 12 above Stats. At
    // height 800 their tops are 728 and 668.
    const double bw = 150, bottom = y + height - kButtonHeight - 24;
    add_button(c, x + kSide, bottom, bw, "Options", "goto_options");
    add_button(c, x + width - kSide - bw, bottom, bw, "Stats", "goto_stats");
    add_button(c, x + width - kSide - bw, bottom - kButtonHeight - 12, bw, "Discord", "goto_discord");
}

void obj_nucharacter_menu::build_avatar(rt::Context& c) {
    struct Tab {
        std::string_view label, action;
    };
    // The order matters: the index gives both the button's place and its icon. The "Hair" tab
    // leads to the hats mode and "Other" to the masks mode, through the action names that act
    // looks up.
    constexpr Tab kTabs[] = {{"Face", "goto_face"}, {"Hair", "goto_hair"}, {"Other", "goto_mask"}};
    for (int k = 0; k < 3; ++k)
        character::add_screen_button(c, id(), my_buttons,
                                     {x + obj_nu_inventory::kRemoveLeft, y + 104 + 60.0 * k, 150,
                                      kButtonHeight, kTabs[k].label, kTabs[k].action, false,
                                      character::kTabIcons, k});
    // The panel opens on faces; the tabs switch this same grid later.
    make_grid(c, obj_nu_inventory::kFaces);
}

void obj_nucharacter_menu::build_options(rt::Context& c) {
    const double w = 200;
    const double left = x + (width - w) / 2;
    // act has no branch for "sound" or "music". The true here is the to_music field, which
    // add_button fills from its last argument.
    character::add_screen_button(c, id(), my_buttons,
                                 {left, y + 200, w, kButtonHeight, "SOUND", "sound", true,
                                  character::kAudioIcons, character::kSoundIcon});
    character::add_screen_button(c, id(), my_buttons,
                                 {left, y + 280, w, kButtonHeight, "MUSIC", "music", true,
                                  character::kAudioIcons, character::kMusicIcon});
}

void obj_nucharacter_menu::make_grid(rt::Context& c, int mode) {
    auto* g = c.world.create<obj_nu_inventory>(x + kGridLeft, y + height - kGridFromBottom);
    if (!g) return;
    // Width, mode and screen must be set before the build call at the end: the width limits the
    // columns, the mode picks the contents, and the screen supplies the worn look. A grid whose
    // screen is not found destroys itself on its next step. At menu width 720 the grid is 612 wide
    // and holds 4 tiles across.
    g->width = width - 2 * kGridLeft;
    g->height = kGridHeight;
    g->inventory_type = 2;
    g->inventory_mode = mode;
    g->screen = id();
    grid = g->id();
    c.world.call(g->id(), obj_nu_inventory::kBuildNodesOp, this);
}

// Looks the action up in two tables, first panel changes and then grid tabs, and treats the two
// dialog actions last. An action found in none of these does nothing.
void obj_nucharacter_menu::act(rt::Context& c, const std::string& action) {
    struct Goto {
        std::string_view action;
        Panel panel;
    };
    constexpr Goto kGotos[] = {{"goto_equip_item", kAvatar},
                               {"goto_sell_item", kScrapItem},
                               {"goto_equip_ship", kShip},
                               {"goto_sell_ship", kScrapShip},
                               {"goto_options", kOptions},
                               {"goto_stats", kStats},
                               {"back", kMain}};
    for (const Goto& g : kGotos)
        if (action == g.action) {
            panel_mode = g.panel;
            build_panel(c);
            // Leaves at once, because build_panel has just destroyed the old panel's buttons, the
            // pressed one among them.
            return;
        }
    struct Tab {
        std::string_view action;
        int mode;
    };
    constexpr Tab kTabs[] = {{"goto_face", obj_nu_inventory::kFaces},
                             {"goto_hair", obj_nu_inventory::kHats},
                             {"goto_mask", obj_nu_inventory::kMasks}};
    for (const Tab& t : kTabs)
        if (action == t.action) {
            auto* g = c.world.find_as<obj_nu_inventory>(grid);
            // A tab action without a live grid is ignored.
            if (!g) return;
            c.world.call(g->id(), obj_nu_inventory::kClearOp, this);
            // The mode changes between clearing and building, so the tabs, the Back button and the
            // grid itself stay while the tiles are replaced.
            g->inventory_mode = t.mode;
            c.world.call(g->id(), obj_nu_inventory::kBuildNodesOp, this);
            return;
        }
    if (action == "goto_discord") open_discord_dialog(c);
    if (action == "name") open_name_entry(c, id());
}

// The auto-fire box is painted, not a button, so its presses are tested here against the same
// corner that on_draw uses. Disabling buttons does not cover it, hence the separate check for an
// open dialog.
void obj_nucharacter_menu::on_global_press(rt::Context& c, double px, double py) {
    if (panel_mode != kMain || c.world.any(obj_modal_dialog::kTypeName)) return;
    if (character::in_auto_fire_box(px, py, x + kBoxLeft, y + kBoxTop))
        character::press_auto_fire_box(c, autofire_index);
}

// Paints the menu first and the current panel's pictures and text over it. The options panel has
// nothing to add, since its buttons are instances of their own.
void obj_nucharacter_menu::on_draw(rt::Context& c) {
    draw_menu(c);
    switch (panel_mode) {
    case kMain:
        heading(c, x + kSide, y + kPilotTop - 26, "Pilot");
        character::draw_pilot_picture(c, {player_avatar, avatar_mask, avatar_hat}, x + kSide, y + kPilotTop,
                                      pilot_size());
        heading(c, x + kSide, y + kShipTop - 26, "Ship");
        character::draw_ship_picture(c, ship_skin, x + kSide, y + kShipTop, pilot_size(), kShipHeight);
        character::draw_auto_fire_box(c, x + kBoxLeft, y + kBoxTop, autofire_index);
        return;
    case kAvatar: {
        const double size = 176;
        // Set against the right margin, clear of the tabs: at width 720 it starts at x + 520,
        // while the tabs end at x + 206.
        character::draw_pilot_picture(c, {player_avatar, avatar_mask, avatar_hat},
                                      x + width - kNarrowSide - size, y + 104, size);
        draw_description(c);
        return;
    }
    case kShip:
        character::draw_ship_picture(c, ship_skin, x + (width - 240) / 2, y + 104, 240, 200);
        return;
    case kStats:
        draw_stats(c);
        return;
    case kScrapItem:
    case kScrapShip: {
        c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                               .color = rt::c_white,
                               .halign = rt::HAlign::Center,
                               .valign = rt::VAlign::Middle});
        c.draw.text_ext(x + width / 2, y + height / 2,
                        panel_mode == kScrapItem ? "Scrap Cosmetic Item coming soon!"
                                                 : "Scrap Ship Skin, Drone, or Fighter coming soon!",
                        {.wrap_width = width - 96});
        return;
    }
    default:
        return;
    }
}

// stat_string is one flat list shared out over the groups: line runs on from group to group while
// k restarts, so the list's order and the groups' line counts must agree. If the list is short the
// text stops early, but the boxes keep their full height.
void obj_nucharacter_menu::draw_stats(rt::Context& c) {
    double top = y + kStatsTop;
    std::size_t line = 0;
    const double left = x + kSide, right = x + width - kSide;
    for (const character::StatGroup& g : character::kStatGroups) {
        heading(c, left, top, g.heading);
        top += 28;
        // The 16 is a padding of 8 above and below the text. A group of 5 lines gets a box of 96,
        // and the next heading follows 64 below it.
        const double box_h = g.lines * kStatLine + 16;
        character::draw_framed_box(c, left, top, right - left, box_h);
        c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                               .color = rt::c_white,
                               .halign = rt::HAlign::Left,
                               .valign = rt::VAlign::Top});
        for (int k = 0; k < g.lines && line < stat_string.size(); ++k, ++line)
            c.draw.text(left + 12, top + 8 + k * kStatLine, stat_string[line]);
        top += box_h + 4 * kStatLine;
    }
}

void obj_nucharacter_menu::draw_description(rt::Context& c) {
    const auto* g = c.world.find_as<obj_nu_inventory>(grid);
    // Hats and masks are modes 0 and 1, so this drops paints and faces, where selected_icon is not
    // a picked hat or mask; for faces it is a picture number and not a table row. A value of -1
    // means nothing is selected.
    if (!g || g->inventory_mode > obj_nu_inventory::kMasks || g->selected_icon < 0) return;
    constexpr double kWrap = 180;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    // Starts 10 below the pilot picture, which ends at 280, and keeps to the same right margin.
    c.draw.text_ext(x + width - kNarrowSide - kWrap, y + 290, c.g->equipment_data.at(g->selected_icon, 5),
                    {.wrap_width = kWrap});
}
