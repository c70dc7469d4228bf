// The checkpoint screen's drawing: the backdrop and the scroller strip, the title, the rewards, and the
// next-stage or grand prestige panel, each laid out round the view's centre and carried sideways by
// its slide.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "battle/level/effects/view_overlay.h"
#include "battle/level/flow/checkpoint_rules.h"
#include "battle/level/flow/obj_checkpoint_transition.h"
#include "core/rules/award_rules.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr int kBackdrop = rt::make_color(0x21, 0x1C, 0x23);
constexpr int kPaleCyan = rt::make_color(0xBD, 0xFF, 0xFB);
constexpr int kShadow = rt::make_color(0x05, 0x08, 0x14);

constexpr std::string_view kTitle = "spr_checkpoint_title";
constexpr std::string_view kScroller = "spr_checkpoint_scroller";
constexpr std::string_view kOverlay = "spr_checkpoint_overlay";
constexpr std::string_view kPie = "spr_checkpoint_pie";
constexpr std::string_view kPlanets = "spr_checkpoint_planets";
constexpr std::string_view kStardustIcon = "spr_checkpoint_stardust";
constexpr std::string_view kCoresIcon = "spr_checkpoint_cores";
constexpr std::string_view kGemsIcon = "spr_checkpoint_gems";
constexpr std::string_view kCrystalRoll = "spr_crystal_roll";
constexpr std::string_view kGrandPicture = "spr_grand_prestige_buttons";
constexpr std::string_view kNumberFont = "fnt_number_medium";
constexpr std::string_view kCountdownFont = "fnt_number_larger";

// The strip covers 77 to 177 below the centre; `draw_next_stage` centres its panel on the same
// stretch.
constexpr double kStripTop = 77, kStripHeight = 100, kBandWidth = 40; // below the view's centre
constexpr double kTitleY = -290;                                      // from the view's centre
// Measured from the top of the view, unlike the strip and the title, so the rewards do not move
// with the view's height.
constexpr double kRewardsTop = 244, kRowHeight = 48, kRewardsWidth = 300;
constexpr double kGrandTop = 226;   // the explanation's panel
constexpr double kGrandFooter = 24; // the grand prestige panel, below the view's centre
// The largest number of rows `draw_rewards` can build. It subtracts the row count from this as
// unsigned numbers, so a fifth row would wrap to a huge offset unless this is raised too.
constexpr std::size_t kMostRows = 4;
constexpr double kCrystalSize = 48;

// One reward line. `crystal` marks the row whose icon spins during the roll and afterwards shows
// the won crystal's frame.
struct Row {
    std::string_view icon;
    std::string amount;
    bool crystal = false;
};

// Sets only the outline, so the caller chooses font, colour and alignment with `set_text_style`
// beforehand.
void shadowed(rt::Context& c, double x, double ty, std::string_view text) {
    draw_text_outline(c, x, ty, text, 2, kShadow);
}

// Takes two opposite corners, not a size, and uses the window sprite's one margin for all four
// sides.
void panel(rt::Context& c, double x1, double y1, double x2, double y2) {
    const rt::SpriteId window = c.assets.sprite(ui::kPanelWindow);
    const double m = window_sprite_margin(c, window);
    draw_sprite_rectangle(c, window, 0, x1, y1, x2, y2, m, m, m, m);
}

} // namespace

// Draws from back to front: backdrop, strip with its end bands, title, rewards, then the lower
// panel. Later parts cover earlier ones, so the order matters.
void obj_checkpoint_transition::on_draw(rt::Context& c) {
    const double w = ui::view_width(c);
    const double cy = c.g->view_height / 2.0;
    const long long level = c.g->level;
    // The backdrop's strength grows from 0 to 1 as `ttl` runs down from `ttl_start`: with 60 at
    // the start and 45 left it is 15 / 60 = 0.25.
    draw_view_overlay(c, kBackdrop, static_cast<double>(ttl_start - ttl) / ttl_start);
    // Both offsets reach 0 when their slide ends. In a view 540 wide the header starts at -130 and
    // the footer at -670, so the header travels a much shorter way.
    const double header = checkpoint::slide_offset(header_frame, checkpoint::header_start(w));
    const double footer = checkpoint::slide_offset(footer_frame, checkpoint::footer_start(w));
    if (!checkpoint::shows_grand(level)) {
        const rt::SpriteId strip = c.assets.sprite(kScroller);
        const rt::SpriteInfo* info = c.assets.sprite_info(strip);
        // Without a usable sprite width the view's width serves as the tile; a step of 0 would
        // keep the loop below from ending.
        const double tile = info && info->width > 0 ? info->width : w;
        // Starts one tile before the offset so the left edge stays covered when the offset is
        // positive: at 32 the first copy begins at 32 - `tile`.
        for (double sx = scroller_offset - tile; sx < w; sx += tile)
            c.draw.sprite(strip, 0, sx, cy + kStripTop);
        // Bands in the backdrop's colour cover the strip's two ends. The left one moves in from
        // the left with the header; the right one subtracts the negative footer offset and so
        // comes in from the right. At rest they cover the outer 40 on each side.
        c.draw.rect_colored(header, cy + kStripTop, header + kBandWidth, cy + kStripTop + kStripHeight, false,
                            kBackdrop, 1);
        c.draw.rect_colored(w - kBandWidth - footer, cy + kStripTop, w - footer,
                            cy + kStripTop + kStripHeight, false, kBackdrop, 1);
    }
    // Until the opening animation is done only the backdrop and, below level 419, the strip are
    // drawn.
    if (done_animation == 0) return;
    const double scale = checkpoint::title_scale(title_frame);
    c.draw.sprite_ext(c.assets.sprite(kTitle), 0, w / 2, cy + kTitleY, scale, scale, 0, rt::c_white, 1);
    // A negative `header_frame` means the slide has not begun. `slide_offset` would clamp it to
    // the start position, so without this test the rewards could already show at the edge.
    if (draw_mode == 0 && header_frame >= 0) draw_rewards(c, w / 2 + header);
    if (checkpoint::shows_grand(level)) {
        // In draw mode 1 the explanation takes the place of the rewards and needs no footer slide
        // to have begun.
        if (draw_mode == 1 || footer_frame >= 0) draw_grand_panel(c, w / 2 + footer);
    } else if (footer_frame >= 0) {
        draw_next_stage(c, w / 2 + footer);
    }
}

// Collects the rows first because their number sets both the height of the panel and where the
// block starts: two rows put the heading at 244 + 2 * 48 / 2 = 292, four put it at 244.
void obj_checkpoint_transition::draw_rewards(rt::Context& c, double cx) {
    const long long level = c.g->level;
    std::vector<Row> rows;
    rows.reserve(kMostRows);
    rows.push_back({kStardustIcon, "+" + prestige_currency_string});
    if (level == checkpoint::kGrandFrom)
        rows.push_back({kCoresIcon, "+" + base::format_number(getPlayerStat(c, "crs_x", "self"))});
    if (checkpoint::shows_crystal(level)) rows.push_back({kCrystalRoll, crystal_result, true});
    rows.push_back({kGemsIcon, "+" + premium_currency_string});

    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = kPaleCyan,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    // Fewer rows sit lower, in the middle of the space between the title and the strip.
    const double block = kRewardsTop + static_cast<double>(kMostRows - rows.size()) * kRowHeight / 2;
    shadowed(c, cx, block, "REWARDS");
    const double top = block + 20;
    // The extra 20 is a padding of 10 above and below the rows; four rows give a panel 212 high.
    panel(c, cx - kRewardsWidth / 2, top, cx + kRewardsWidth / 2, top + 20 + kRowHeight * rows.size());
    c.draw.set_text_style(
        {.font = c.assets.font(kNumberFont), .color = rt::c_white, .halign = rt::HAlign::Left});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The half row gives the row's centre: the first lies at `top` + 34, the next 48 lower.
        const double ty = top + 10 + kRowHeight * (static_cast<double>(i) + 0.5);
        const double icon_x = cx - 70;
        // The roll looks like a turning coin: the width follows the cosine's size and the frame
        // its sign. At phase 0 frame 0 is the full 48 wide; at a cosine of 0.5 it is 24 wide and
        // starts 12 left of `icon_x`, which keeps it centred.
        if (rows[i].crystal && rolling == 1) {
            const double cosine = std::cos(roll_phase);
            const rt::SpriteId roll = c.assets.sprite(kCrystalRoll);
            c.draw.sprite_stretched(roll, cosine > 0 ? 0 : 1, icon_x - kCrystalSize * std::fabs(cosine) / 2,
                                    ty - kCrystalSize / 2, kCrystalSize * std::fabs(cosine), kCrystalSize);
        } else {
            // Once the roll has stopped, `crystal_actual` picks the crystal's frame; the other
            // icons use frame 0.
            c.draw.sprite(c.assets.sprite(rows[i].icon), rows[i].crystal ? crystal_actual : 0, icon_x, ty);
        }
        shadowed(c, cx - 34, ty, rows[i].amount);
    }
}

// Has two layouts for the same four lines: in draw mode 1 a fixed panel with the explanation and
// countdown, which ignores `cx`, and otherwise a summary that slides with `cx`.
void obj_checkpoint_transition::draw_grand_panel(rt::Context& c, double cx) {
    const double w = ui::view_width(c);
    const double cy = c.g->view_height / 2.0;
    const std::string lines[] = {
        "Megadust from Upgrades: " + megadust_upgrades, "Megadust from Stardust: " + megadust_stardust,
        "Megadust Multiplier: " + base::format_number(getPlayerStat(c, "scr_x", "self")) + "x",
        "Total: " + megadust_total};
    const rt::FontId text_font = c.assets.font(ui::kSmallTextFont);
    const rt::FontId title_font = c.assets.font(ui::kSmallTitleFont);
    if (draw_mode == 1) {
        panel(c, 16, kGrandTop - 14, w - 16, cy + 160);
        c.draw.set_text_style({.font = title_font,
                               .color = kPaleCyan,
                               .halign = rt::HAlign::Center,
                               .valign = rt::VAlign::Top,
                               .alpha = 1});
        shadowed(c, w / 2, kGrandTop, "GRAND PRESTIGE");
        c.draw.set_text_style({.font = text_font, .halign = rt::HAlign::Left});
        // The four lines start at 262 and step by 21, so with the gap of 8 the explanation begins
        // at 354.
        double ty = kGrandTop + 36;
        for (const std::string& line : lines) {
            shadowed(c, 30, ty, line);
            ty += 21;
        }
        ty += 8;
        for (std::string_view item : checkpoint::explanation(eligible != 0)) {
            draw_text_outline_ext(c, 30, ty, item, 1.5, kShadow, 18, w - 60);
            // The height is measured with the same separation and wrap width as the drawing above;
            // if the two differed, wrapped items would overlap or leave gaps.
            ty += c.draw.text_height(item, {.separation = 18, .wrap_width = w - 60});
        }
        c.draw.set_text_style({.font = c.assets.font(kCountdownFont),
                               .halign = rt::HAlign::Center,
                               .valign = rt::VAlign::Middle});
        // Each tap lowers the digit: `confirm_taps` of 1 shows "2".
        shadowed(c, w / 2 + 64, cy + 104, checkpoint::countdown_digit(confirm_taps));
        // Leaves here so the sliding summary is not drawn over the explanation.
        return;
    }
    const double top = cy + kGrandFooter;
    // At rest `cx` is half the view's width, which makes this 24; picture and lines hang on it and
    // so slide together.
    const double left = cx - w / 2 + 24;
    c.draw.sprite(c.assets.sprite(kGrandPicture), 0, left + 52, top + 88);
    c.draw.set_text_style({.font = text_font,
                           .color = kPaleCyan,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    // Starts 8 below the heading's panel, which is 36 high.
    double ty = top + 44;
    for (const std::string& line : lines) {
        shadowed(c, left + 116, ty, line);
        ty += 24;
    }
    panel(c, cx - 130, top, cx + 130, top + 36);
    c.draw.set_text_style({.font = title_font, .halign = rt::HAlign::Center, .valign = rt::VAlign::Middle});
    shadowed(c, cx, top + 18, "GRAND PRESTIGE");
}

void obj_checkpoint_transition::draw_next_stage(rt::Context& c, double cx) {
    // The middle of the scroller strip, 127 below the view's centre. The strip stays in place
    // while this panel slides over it with `cx`.
    const double ty = c.g->view_height / 2.0 + kStripTop + kStripHeight / 2;
    c.draw.sprite(c.assets.sprite(kOverlay), 0, cx, ty);
    const double planet_x = cx - 100;
    c.draw.sprite(c.assets.sprite(kPie), pie_frame, planet_x, ty);
    // A negative `planet_sprite` means no planet, and the pie is drawn alone; otherwise the planet
    // lies over it at twice its size.
    if (planet_sprite >= 0)
        c.draw.sprite_ext(c.assets.sprite(kPlanets), planet_sprite, planet_x, ty, 2, 2, 0, rt::c_white, 1);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = kPaleCyan,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    shadowed(c, cx - 20, ty - 20, "NEXT STAGE");
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont)});
    // The name comes from the same index as the picture, so the two cannot disagree.
    shadowed(c, cx - 20, ty + 16, scr_getPlanetName(static_cast<long long>(planet_sprite)));
}
