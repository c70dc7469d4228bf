// The fighter slot panel's drawing: the strip with each slot's fighter and mission, the detail with the
// fighter's figures, and the harvest choice with its preview.
#include <string>

#include "base/number.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "screens/loadout/fighters/fighter_rules.h"
#include "screens/loadout/fighters/obj_nufighter_panel.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kSlotFrame = "spr_fighter_slot_frame";
constexpr const char* kBodies = "spr_fighter_body";
constexpr const char* kInLevelBadge = "spr_fighter_in_level";
constexpr const char* kHarvestIcons = "spr_fighter_harvest_icons";
constexpr const char* kStatIcons = "spr_fighter_stat_icons"; // arms, missile, drone, fuel, shield, harvest
constexpr const char* kNoFuelSign = "spr_fighter_no_fuel";
// Slots count from 0, so slots 5, 6 and 7 use the second pair of frames.
constexpr int kFirstMegaSlot = 5;
constexpr double kBodyScale = 1.33;

// Frames come in open and closed pairs: slot 2 gives 0 when open and 1 when closed, slot 6 gives 2
// and 3.
int slot_frame(int slot, bool open) {
    return (slot >= kFirstMegaSlot ? 2 : 0) + (open ? 0 : 1);
}

// Replaces the whole text style, so it has to be called before each text that needs another font
// or alignment. The style stays in force for whatever is drawn next.
void text_style(rt::Context& c, std::string_view font, rt::HAlign h) {
    c.draw.set_text_style({.font = c.assets.font(font),
                           .color = rt::c_white,
                           .halign = h,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
}

void draw_body(rt::Context& c, double type, double cx, double cy) {
    // An empty slot has type 0 and no body, so the table is not asked for a frame.
    if (type <= 0) return;
    c.draw.sprite_ext(c.assets.sprite(kBodies), fighters::fighter_cell(c, type, fighters::kBodyFrame), cx, cy,
                      kBodyScale, kBodyScale, 0, rt::c_white, 1);
}

// A stat icon with its text to the right.
void stat_line(rt::Context& c, int icon, double x, double y, const std::string& text) {
    c.draw.sprite(c.assets.sprite(kStatIcons), icon, x + 12, y);
    text_style(c, ui::kSmallestTextFont, rt::HAlign::Left);
    draw_text_outline(c, x + 30, y, text, 2, rt::c_black);
}

} // namespace

void obj_nufighter_panel::on_draw(rt::Context& c) {
    if (hide == 1) return;
    // Drawn first so that the content of the current mode lies on top of it. The modes exclude
    // each other, so one view at most follows.
    draw_panel(c);
    if (panel_mode == kStrip) draw_strip(c);
    if (panel_mode == kDetail) draw_detail(c);
    if (panel_mode == kHarvestChoice) draw_choice(c);
}

void obj_nufighter_panel::draw_strip(rt::Context& c) {
    drones::draw_panel_title(c, x, y, width, "Fighter Slots");
    // The two callbacks run while the strip draws on its own surface. Their positions therefore
    // start from wx and the window's top, not from the panel's x and y.
    strip.draw(
        c, x + sz_x, y + sz_y, sz_width, sz_height, kSlotFrame,
        [&](int j) { return slot_frame(j, fighter_level[static_cast<std::size_t>(j)] != 0); },
        [&](int j, double wx) {
            const auto sj = static_cast<std::size_t>(j);
            // A slot without a fighter shows its frame and button only.
            if (fighter_type[sj] <= 0) return;
            draw_body(c, fighter_type[sj], wx + 52, 56);
            const int icon = mission_icons[sj];
            if (icon == kInLevel) c.draw.sprite(c.assets.sprite(kInLevelBadge), 0, wx, 0);
            // mission_icons holds other values besides resources. Only 0 to kResources - 1 can
            // pick a harvest icon, so anything else stops here, without amount or time.
            if (icon < 0 || icon >= fighters::kResources) return;
            // Each resource has two frames in this sprite, and the strip uses the even one:
            // resource 3 gives frame 6. The harvest choice takes the odd one, 7.
            c.draw.sprite_ext(c.assets.sprite(kHarvestIcons), 2 * icon, wx + 4, 4, 0.5, 0.5, 0, rt::c_white,
                              1);
            // Aligned right so that the amount ends at the same place however many digits it has.
            text_style(c, ui::kSmallestTextFont, rt::HAlign::Right);
            draw_text_outline(c, wx + 87, 16, "x" + mission_amount[sj], 2, rt::c_black);
            text_style(c, ui::kSmallestTextFont, rt::HAlign::Left);
            // Above the slot button, which covers the frame's lower part.
            draw_text_outline(c, wx + 6, 88, mission_time_string[sj], 2, rt::c_black);
        },
        x + 8, width - 16);
}

void obj_nufighter_panel::draw_detail(rt::Context& c) {
    // The detail needs active_slot to be a real slot. The value -1 for none would turn into a huge
    // index here.
    const auto slot = static_cast<std::size_t>(active_slot);
    const double candidate = fighter_type[slot];
    // The candidate comes from the panel's array and this from the stat, so the two differ while a
    // fighter is being looked at but not yet installed. That difference picks the title and the
    // extra line further down.
    const bool has_fighter = getPlayerStat(c, "f_type" + std::to_string(active_slot), "self") >= 1;
    const base::Table& table = c.g->fighter_data;
    const std::optional<long long> row = drones::row_named(table, candidate);
    drones::draw_panel_title(c, x, y, width,
                             !has_fighter || !row ? "Install Fighter" : table.at(*row, fighters::kName));
    const double fx = x + width / 2 - 55, fy = y + 48;
    c.draw.sprite_ext(c.assets.sprite(kSlotFrame), slot_frame(active_slot, true), fx, fy, 1, 0.8, 0,
                      rt::c_white, 1);
    // Fuel is held as text and converted for the test, so "0" shows the sign and "1" does not. Odd
    // values of zazz_fuel move the sign 4 to the right, which makes it shake as the count changes.
    if (has_fighter && base::to_number(c.g->fighter_fuel_strings[slot]) < 1)
        c.draw.sprite(c.assets.sprite(kNoFuelSign), 0, x + width / 2 + (zazz_fuel % 2 == 1 ? 4 : 0),
                      y + height / 2 + 50);
    // With no candidate the view ends at the title, the frame and perhaps the fuel sign; the
    // figures below all need a type.
    if (candidate <= 0) return;
    if (!has_fighter) {
        text_style(c, ui::kSmallestTextFont, rt::HAlign::Left);
        draw_text_outline(c, x + 8, y + 253,
                          fighters::scr_getFighterString(c, getPlayerStat(c, "f_cmp", "self")), 2,
                          rt::c_black);
    }
    draw_body(c, candidate, x + width / 2, y + 106);
    // The mission is compared as text. It brings up the same badge that the strip draws for
    // kInLevel.
    if (c.g->fighter_mission_strings[slot] == "7")
        c.draw.sprite(c.assets.sprite(kInLevelBadge), 0, x + width / 2 + 40, y + 70);
    // Reads the candidate's row and not the installed fighter's, so the figures follow the item
    // being looked at.
    auto cell = [&](int column) { return base::format_number(fighters::fighter_cell(c, candidate, column)); };
    stat_line(c, 0, x + 12, y + 70, cell(fighters::kVulcan));
    stat_line(c, 1, x + 12, y + 100, cell(fighters::kMissile));
    stat_line(c, 2, x + 12, y + 130, cell(fighters::kDrones));
    // The second column is measured from the right edge, so it moves with the panel's width while
    // the first stays at the left.
    const double right = x + width - 120;
    // The slot's present fuel over the candidate's capacity: "3" and a capacity of 5 read "3/5".
    stat_line(c, 3, right, y + 70, c.g->fighter_fuel_strings[slot] + "/" + cell(fighters::kFuel));
    stat_line(c, 4, right, y + 100, cell(fighters::kShield));
    stat_line(c, 5, right, y + 130, "+" + cell(fighters::kHarvestFactor));
}

void obj_nufighter_panel::draw_choice(rt::Context& c) {
    const double factor = fighters::fighter_cell(c, fighter_type[static_cast<std::size_t>(active_slot)],
                                                 fighters::kHarvestFactor);
    // Worked out on every draw, so the title and lines follow a change of resource at once. A
    // negative harvest_resource means none is chosen; it is passed on all the same, and the four
    // lines are drawn in that case too.
    const fighters::HarvestPreview p = fighters::harvest_preview(c, harvest_resource, factor);
    drones::draw_panel_title(c, x, y, width, "Harvest " + p.total);
    // Checked because a negative resource would give a negative frame: -1 would become 2 * -1 + 1
    // = -1.
    if (harvest_resource >= 0)
        c.draw.sprite_ext(c.assets.sprite(kHarvestIcons), 2 * harvest_resource + 1, x + width / 2 + 90, y + 8,
                          0.75, 0.75, 0, rt::c_white, 1);
    text_style(c, ui::kSmallestTextFont, rt::HAlign::Center);
    if (harvest_resource < 0) draw_text_outline(c, x + width / 2, y + 80, "Select Resource", 2, rt::c_black);
    text_style(c, ui::kSmallestTextFont, rt::HAlign::Left);
    const std::string lines[] = {"Base: " + p.base, "Fighter Type Bonus: " + p.type_bonus,
                                 "All Fighter Harvest: " + p.all_bonus, "Time: " + p.time};
    // The count must match the entries in lines. They stand 26 apart, at 168, 194, 220 and 246
    // below the panel's top.
    for (int i = 0; i < 4; ++i)
        draw_text_outline(c, x + 16, y + 168 + 26 * i, lines[i], 2, rt::c_black);
}
