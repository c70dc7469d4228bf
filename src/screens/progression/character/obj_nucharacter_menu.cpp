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
constexpr double kPilotTop = 118, kPilotSize = 200, kBackTop = 668, kShipTop = 362, kShipHeight = 176;
constexpr double kGridLeft = 54, kGridFromBottom = 422, kGridHeight = 376;
constexpr double kStatsTop = 112, kStatLine = 16;
constexpr int kButtonDepth = -50, kBackDepth = -480;
constexpr int kHeadingColor = rt::make_color(0xBD, 0xFF, 0xFB);
constexpr int kBoxDark = rt::make_color(0x14, 0x10, 0x18);

struct ClassPicture {
    double ship_class;
    const char* sprite;
};
constexpr ClassPicture kClassPictures[] = {
    {1, "spr_devastator"}, {2, "spr_xtype"}, {3, "spr_evangel"}, {4, "spr_prestige_gold"}};

// The next auto-fire mode a press gives; 0 for a mode a press does not step.
int next_auto_fire(double mode) {
    constexpr int kNext[] = {0, 2, 1, 4, 5, 3};
    if (mode < 1 || mode > 5 || mode != std::floor(mode)) return 0;
    return kNext[static_cast<int>(mode)];
}

void heading(rt::Context& c, double hx, double hy, std::string_view text) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = kHeadingColor,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    draw_text_outline(c, hx, hy, text, 2, rt::c_black);
}

void framed_box(rt::Context& c, double left, double top, double w, double h) {
    const rt::SpriteId frame = c.assets.sprite(ui::kPictureFrame);
    const int m = window_sprite_margin(c, frame);
    c.draw.rect_colored(left, top, left + w, top + h, false, kBoxDark, 1);
    draw_sprite_rectangle(c, frame, 0, left - 4, top - 4, left + w + 4, top + h + 4, m, m, m, m);
}

} // namespace

double obj_nucharacter_menu::pilot_size() const {
    // Room for the buttons beside it on the narrowest view.
    return std::min(kPilotSize, width - 2 * kSide - 20 - 160);
}

double worn_look(rt::Context& c, const char* key) {
    return badge_look(getPlayerString(c, key, "self"));
}

void obj_nucharacter_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    final_y = kRestY;
    read_copies(c);
    set_timer(kRefreshTimer, kRefreshSteps);
    panel_mode = kMain;
    on_operation(c, kBuildPanelOp, nullptr);
}

void obj_nucharacter_menu::read_copies(rt::Context& c) {
    player_avatar = getPlayerStat(c, "avr", "self");
    avatar_hat = worn_look(c, "a_hat");
    avatar_mask = worn_look(c, "a_msk");
    ship_skin = getPlayerStat(c, "sh_sk", "self") + getPlayerStat(c, "sh_lvl", "self");
    autofire_index = getPlayerStat(c, "a_f", "self");
}

void obj_nucharacter_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    clear_panel(c);
}

void obj_nucharacter_menu::on_timer(rt::Context& c, int timer) {
    if (timer != kRefreshTimer) return;
    menu_title = c.g->username;
    read_copies(c);
    set_timer(kRefreshTimer, kRefreshSteps);
}

void obj_nucharacter_menu::on_step(rt::Context& c) {
    const double before = y;
    obj_menu::on_step(c);
    if (!alive()) return;
    if (y != before) shift_controls(c, y - before);
    stat_string = character::stat_lines(c);
    hold_buttons_under_dialog(c);
}

void obj_nucharacter_menu::hold_buttons_under_dialog(rt::Context& c) {
    // A press on a dialog's button must not also reach a button of the screen behind it (the name
    // entry's OK lies over the right-hand column): the panel waits while a dialog is open.
    const int usable = c.world.any(obj_modal_dialog::kTypeName) ? 0 : 1;
    for (rt::InstanceId b : my_buttons)
        if (auto* btn = c.world.find_as<obj_kd_button>(b)) btn->enabled = usable;
    if (auto* btn = c.world.find_as<obj_kd_button>(back_button)) btn->enabled = usable;
}

void obj_nucharacter_menu::shift_controls(rt::Context& c, double dy) {
    for (rt::InstanceId b : my_buttons)
        if (rt::Instance* i = c.world.find(b)) i->y += dy;
    if (rt::Instance* b = c.world.find(back_button)) b->y += dy;
    if (auto* g = c.world.find_as<obj_nu_inventory>(grid)) g->shift(c, 0, dy);
}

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
    const rt::Target target = to_music ? c.types.find(obj_music_controller::kTypeName) : id();
    if (auto* b = ui::make_button(c, {.x = left,
                                      .y = top,
                                      .width = w,
                                      .height = kButtonHeight,
                                      .the_object = target,
                                      .action = action,
                                      .label = label,
                                      .depth = kButtonDepth}))
        my_buttons.push_back(b->id());
}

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
    const double left = x + kSide + pilot_size() + 20;
    const double w = std::min(220.0, width - (left - x) - kSide);
    add_button(c, left, y + kPilotTop + 10, w, "Change Avatar", "goto_equip_item");
    add_button(c, left, y + kPilotTop + 70, w, "Scrap", "goto_sell_item");
    if (character::is_unchosen_name(c.g->username))
        add_button(c, left, y + kPilotTop + 130, w, "Enter Name", "name");
    add_button(c, left, y + kShipTop + 20, w, "Change Ship", "goto_equip_ship");
    add_button(c, left, y + kShipTop + 80, w, "Scrap", "goto_sell_ship");
    const double bw = 150, bottom = y + height - kButtonHeight - 24;
    add_button(c, x + kSide, bottom, bw, "Options", "goto_options");
    add_button(c, x + width - kSide - bw, bottom, bw, "Stats", "goto_stats");
    add_button(c, x + width - kSide - bw, bottom - kButtonHeight - 12, bw, "Discord", "goto_discord");
}

void obj_nucharacter_menu::build_avatar(rt::Context& c) {
    const double w = 150;
    add_button(c, x + obj_nu_inventory::kRemoveLeft, y + 104, w, "Face", "goto_face");
    add_button(c, x + obj_nu_inventory::kRemoveLeft, y + 164, w, "Hair", "goto_hair");
    add_button(c, x + obj_nu_inventory::kRemoveLeft, y + 224, w, "Other", "goto_mask");
    make_grid(c, obj_nu_inventory::kFaces);
}

void obj_nucharacter_menu::build_options(rt::Context& c) {
    const double w = 200;
    add_button(c, x + (width - w) / 2, y + 200, w, "SOUND", "sound", true);
    add_button(c, x + (width - w) / 2, y + 280, w, "MUSIC", "music", true);
}

void obj_nucharacter_menu::make_grid(rt::Context& c, int mode) {
    auto* g = c.world.create<obj_nu_inventory>(x + kGridLeft, y + height - kGridFromBottom);
    if (!g) return;
    g->width = width - 2 * kGridLeft;
    g->height = kGridHeight;
    g->inventory_type = 2;
    g->inventory_mode = mode;
    g->screen = id();
    grid = g->id();
    c.world.call(g->id(), obj_nu_inventory::kBuildNodesOp, this);
}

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
            if (!g) return;
            c.world.call(g->id(), obj_nu_inventory::kClearOp, this);
            g->inventory_mode = t.mode;
            c.world.call(g->id(), obj_nu_inventory::kBuildNodesOp, this);
            return;
        }
    if (action == "goto_discord") open_discord_dialog(c);
    if (action == "name") open_name_entry(c, id());
}

void obj_nucharacter_menu::on_global_press(rt::Context& c, double px, double py) {
    if (panel_mode != kMain || c.world.any(obj_modal_dialog::kTypeName)) return;
    if (px < x + kBoxLeft || px >= x + kBoxLeft + kBoxWidth || py < y + kBoxTop ||
        py >= y + kBoxTop + kBoxHeight)
        return;
    press_auto_fire(c);
}

void obj_nucharacter_menu::press_auto_fire(rt::Context& c) {
    const double mode = getPlayerStat(c, "a_f", "self");
    if (mode == 0) {
        const char* opener =
            getPlayerStat(c, "af_b", "self") > 0 ? "open_ultimate_upgrade_offer" : "open_ultimate_pack_offer";
        if (rt::Script open = c.g->offer_openers.find(opener)) open(c, {});
        return;
    }
    const int next = next_auto_fire(mode);
    if (next == 0) return;
    autofire_index = next;
    bhv_sps(c, "a_f", static_cast<double>(next), "setup");
    gNetworkInput(c, "sm_sAF," + std::to_string(next) + "#");
}

void obj_nucharacter_menu::on_draw(rt::Context& c) {
    draw_menu(c);
    switch (panel_mode) {
    case kMain:
        heading(c, x + kSide, y + kPilotTop - 26, "Pilot");
        draw_pilot(c, x + kSide, y + kPilotTop, pilot_size());
        heading(c, x + kSide, y + kShipTop - 26, "Ship");
        draw_ship(c, x + kSide, y + kShipTop, pilot_size(), kShipHeight);
        draw_auto_fire(c);
        return;
    case kAvatar: {
        const double size = 176;
        draw_pilot(c, x + width - kNarrowSide - size, y + 104, size);
        draw_description(c);
        return;
    }
    case kShip:
        draw_ship(c, x + (width - 240) / 2, y + 104, 240, 200);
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

void obj_nucharacter_menu::draw_pilot(rt::Context& c, double left, double top, double size) {
    framed_box(c, left, top, size, size);
    c.draw.sprite_stretched(c.assets.sprite("spr_avatar"), player_avatar, left, top, size, size);
    if (avatar_mask > -1)
        c.draw.sprite_stretched(c.assets.sprite("spr_avatar_mask"), avatar_mask, left, top, size, size);
    if (avatar_hat > -1)
        c.draw.sprite_stretched(c.assets.sprite("spr_avatar_hat"), avatar_hat, left, top, size, size);
}

void obj_nucharacter_menu::draw_ship(rt::Context& c, double left, double top, double w, double h) {
    framed_box(c, left, top, w, h);
    const double ship_class = getPlayerStat(c, "shp_cl", "self");
    rt::SpriteId ship = rt::kNone;
    for (const ClassPicture& p : kClassPictures)
        if (ship_class == p.ship_class) ship = c.assets.sprite(p.sprite);
    if (ship == rt::kNone) ship = scr_getShipSkinSprite(c, static_cast<long long>(std::floor(ship_skin)));
    const rt::SpriteInfo* info = c.assets.sprite_info(ship);
    if (!info || info->width <= 0 || info->height <= 0) return;
    // The picture at its own proportions, as large as the box allows.
    const double scale = std::min((w - 24) / info->width, (h - 24) / info->height);
    const double pw = info->width * scale, ph = info->height * scale;
    c.draw.sprite_stretched(ship, 0, left + (w - pw) / 2, top + (h - ph) / 2, pw, ph);
}

void obj_nucharacter_menu::draw_auto_fire(rt::Context& c) {
    constexpr const char* kModes[] = {"BUY", "ON", "OFF", "AUTO", "FIRE", "OFF"};
    const double left = x + kBoxLeft, top = y + kBoxTop;
    framed_box(c, left, top, kBoxWidth, kBoxHeight);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = kHeadingColor,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top});
    c.draw.text(left + kBoxWidth / 2, top + 8, "AUTO-FIRE");
    const rt::SpriteId sheet = c.assets.sprite("spr_autofire_modes");
    const double mode = autofire_index;
    if (mode < 0 || mode > 5 || mode != std::floor(mode)) return;
    if (sheet != rt::kNone) {
        c.draw.sprite(sheet, mode, left, top);
        return;
    }
    c.draw.set_font(c.assets.font(ui::kSmallTitleFont));
    c.draw.set_color(mode == 1 || mode == 3 || mode == 4 ? rt::make_color(0x7C, 0xFF, 0x6A)
                                                         : rt::make_color(0xFF, 0x8A, 0x5A));
    c.draw.text(left + kBoxWidth / 2, top + 36, kModes[static_cast<int>(mode)]);
}

void obj_nucharacter_menu::draw_stats(rt::Context& c) {
    double top = y + kStatsTop;
    std::size_t line = 0;
    const double left = x + kSide, right = x + width - kSide;
    for (const character::StatGroup& g : character::kStatGroups) {
        heading(c, left, top, g.heading);
        top += 28;
        const double box_h = g.lines * kStatLine + 16;
        framed_box(c, left, top, right - left, box_h);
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
    if (!g || g->inventory_mode > obj_nu_inventory::kMasks || g->selected_icon < 0) return;
    constexpr double kWrap = 180;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    c.draw.text_ext(x + width - kNarrowSide - kWrap, y + 290, c.g->equipment_data.at(g->selected_icon, 5),
                    {.wrap_width = kWrap});
}
