/*
 * Places and draws the pieces that lie over the planet map. place_map_awards computes each boss's
 * rewards once and stores them with an offset on its marker; from then on the marker's step only
 * moves it and its draw only reads the stored figures. The wait notice uses the same following
 * helper with a zero offset and is centred when drawn. Explosions are independent of the map's
 * position and only watch whether their screen still exists.
 */
#include "screens/progression/social/map_overlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/number.h"
#include "core/rules/award_rules.h"
#include "core/rules/number_format.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/progression/social/obj_map.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kScreen = "obj_social_menu";
constexpr const char* kPlate = "spr_map_award_plate";
constexpr const char* kNoticeBox = "spr_space_wait";
constexpr const char* kExplosion = "spr_map_explosion";
constexpr const char* kStardustIcon = "spr_hud_stardust";
constexpr const char* kGemIcon = "spr_hud_gems";
constexpr const char* kCrystalIcon = "spr_hud_crystal";
constexpr const char* kCoreIcon = "spr_hud_cores";
constexpr const char* kMegadustIcon = "spr_hud_megadust";
constexpr int kBosses = 12;
constexpr int kBossesPerView = 4;
constexpr double kRow = 18, kIcon = 16, kPad = 4;
constexpr double kNoticeWidth = 240, kNoticeHeight = 52, kNoticeTop = 150;

// Where each of a band's four bosses stands over the map, as parts of its width and height (the
// plate's bottom left): the band's stronger bosses stand higher, as their levels do.
constexpr std::array<std::array<double, 2>, kBossesPerView> kBossPlaces{
    {{0.04, 0.92}, {0.28, 0.74}, {0.52, 0.56}, {0.74, 0.38}}};

// Keeps a piece at its distance to the map, or removes it once the map is gone.
void follow_map(rt::Context& c, rt::Instance& piece, double ox, double oy) {
    obj_map* map = the_map(c);
    // The piece may be destroyed here, so a step that calls this should do nothing with the piece
    // afterwards.
    if (!map) {
        c.world.destroy(&piece);
        return;
    }
    piece.x = map->x + ox;
    piece.y = map->y + oy;
}

// One line of an award plate: its icon's sprite name and its finished text.
struct AwardRow {
    const char* icon;
    std::string text;
    bool sizes_plate; // the plate is as wide as the widest stardust, crystal and Megadust text
};

} // namespace

void place_map_awards(rt::Context& c, const std::string& view, double map_x, double map_y) {
    const double paid = getPlayerStat(c, "aw_p", "self");
    const double w = map_width(c), h = map_picture_height(c);
    for (int i = 0; i < kBosses; ++i) {
        // Bosses outside the requested view are passed over, so the index stays the boss's number
        // across all twelve and can be used for the award lookups.
        if (scr_isOnThisMap(i, view) == 0) continue;
        // The four places repeat for each band: boss 6 takes place 2, which on a map 1000 wide and
        // 800 high is 520 across and 448 down.
        const auto& place = kBossPlaces[static_cast<std::size_t>(i % kBossesPerView)];
        const double ox = std::floor(place[0] * w), oy = std::floor(place[1] * h);
        auto* a = c.world.create<obj_map_award>(map_x + ox, map_y + oy);
        if (!a) continue;
        a->depth = obj_map_award::kDepth;
        a->offset_x = ox;
        a->offset_y = oy;
        a->award_prestige = scr_getPrestigeAward(i);
        // Gems show only for bosses numbered above the stored figure: with 3, bosses 0 to 3 get 0,
        // which hides their gem row, and boss 4 shows its gems.
        a->award_premium = paid < i ? scr_getGemsAward(i) : 0;
        // A negative chance becomes 0, so it hides the row like a missing one and is not drawn as
        // a negative percentage.
        a->award_crystal = std::max(0, scr_getCrystalChance(i));
        // The core and the grand prestige sum belong to the last boss alone; the other markers
        // keep their zeros.
        if (i == kBosses - 1) {
            a->award_core = 1;
            a->grand_prestige = scr_grandPrestigeUpgrades(c) + scr_grandPrestigeStardust(c);
        }
    }
}

void show_map_notice(rt::Context& c, int mode) {
    obj_map* map = the_map(c);
    if (!map) return;
    if (auto* n = c.world.create<obj_space_wait_dialog>(map->x, map->y)) {
        n->depth = obj_space_wait_dialog::kDepth;
        n->mode = mode;
    }
}

void remove_map_notices(rt::Context& c) {
    c.world.destroy_all<obj_space_wait_dialog>();
}

void obj_map_award::on_step(rt::Context& c) {
    follow_map(c, *this, offset_x, offset_y);
}

void obj_map_award::on_draw(rt::Context& c) {
    // The rows are listed from the bottom of the plate upwards, so stardust, which is always
    // present, is the lowest.
    std::vector<AwardRow> rows{{kStardustIcon, base::format_number(std::floor(award_prestige)), true}};
    if (award_premium != 0) rows.push_back({kGemIcon, base::format_number(award_premium), false});
    if (award_crystal != 0) rows.push_back({kCrystalIcon, base::format_number(award_crystal) + "%", true});
    if (award_core != 0) rows.push_back({kCoreIcon, "1", false});
    if (grand_prestige != 0) rows.push_back({kMegadustIcon, getNumberString(grand_prestige), true});
    const rt::TextBlockOptions opt{};
    // The font has to be set before the widths are measured, or the plate would be sized for
    // another one.
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle});
    double widest = 0;
    for (const AwardRow& r : rows)
        if (r.sizes_plate) widest = std::max(widest, c.draw.text_width(r.text, opt));
    // Three paddings, the icon and the widest measured text make the width. The height follows the
    // row count: three rows give 8 + 54 = 62. The marker's y is the plate's bottom edge, so the
    // plate grows upwards.
    const double plate_w = kPad * 3 + kIcon + widest;
    const double plate_h = kPad * 2 + kRow * static_cast<double>(rows.size());
    c.draw.sprite_stretched(c.assets.sprite(kPlate), 0, x, y - plate_h, plate_w, plate_h);
    double row_y = y - kPad - kRow / 2;
    for (const AwardRow& r : rows) {
        c.draw.sprite_stretched(c.assets.sprite(r.icon), 0, x + kPad, row_y - kIcon / 2, kIcon, kIcon);
        c.draw.text(x + kPad * 2 + kIcon, row_y, r.text);
        row_y -= kRow;
    }
    c.draw.reset_state();
}

void obj_space_wait_dialog::on_step(rt::Context& c) {
    follow_map(c, *this, 0, 0);
}

const char* obj_space_wait_dialog::text() const {
    // Any mode other than kRetrieving reads as a scan.
    return mode == kRetrieving ? "Retrieving Brevix Data" : "Radar Scan in Progress";
}

void obj_space_wait_dialog::on_draw(rt::Context& c) {
    // Centred over the map's width, not the view's: a map 800 wide puts the left edge 280 from the
    // map's own.
    const double left = x + (map_width(c) - kNoticeWidth) / 2, top = y + kNoticeTop;
    c.draw.sprite_stretched(c.assets.sprite(kNoticeBox), 0, left, top, kNoticeWidth, kNoticeHeight);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::make_color(0xBD, 0xFF, 0xFB),
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle});
    c.draw.text(left + kNoticeWidth / 2, top + kNoticeHeight / 2, text());
    c.draw.reset_state();
}

void obj_map_explosion::on_create(rt::Context& c) {
    depth = kDepth;
    sprite_index = c.assets.sprite(kExplosion);
    image_speed = 0.5;
}

void obj_map_explosion::on_step(rt::Context& c) {
    // Covers a screen that closes in mid-animation, when the end event has not come yet.
    if (!c.world.any(kScreen)) c.world.destroy(this);
}

void obj_map_explosion::on_animation_end(rt::Context& c) {
    c.world.destroy(this);
}
