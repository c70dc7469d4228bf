/*
 * Each public renderer turns one table row into calls to the same small helpers, which place
 * everything relative to the row's corner and size. Nothing is remembered between calls: texts
 * come from the tables and prices from price_text every time. The helpers that draw text set their
 * own text style first, so they do not depend on what was drawn before them. Where pictures
 * overlap, the later call lies on top.
 */
#include "store/store_renderers.h"

#include <string>

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "store/shop_rules.h"
#include "store/store_look.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

using namespace store_look;

constexpr double kPictureSide = 96;
constexpr double kPictureLeft = 12, kPictureTop = 30;
// The text column starts at 12 + 96 + 12 = 120 from the row's left edge; the description and the
// included amounts both line up on it.
constexpr double kTextLeft = kPictureLeft + kPictureSide + 12;

void set_font(rt::Context& c, std::string_view font, rt::HAlign h, rt::VAlign v, int color = rt::c_white) {
    c.draw.set_text_style(
        {.font = c.assets.font(font), .color = color, .halign = h, .valign = v, .alpha = 1});
}

void title_plate(rt::Context& c, const std::string& title, double x, double y, double width) {
    set_font(c, kTitleFont, rt::HAlign::Center, rt::VAlign::Middle);
    // The width is measured with the current font, so the title font has to be set before this.
    const double tw = c.draw.text_width(title);
    const double mid = x + width / 2;
    // The plate reaches 18 beyond the text on both sides. In a row 400 wide at x = 0, a title 100
    // wide gets a plate from 132 to 268; the text's middle, y + 10, is halfway between y - 6 and y
    // + 26.
    draw_sprite_rectangle(c, c.assets.sprite(kTitlePlate), 0, mid - tw / 2 - 18, y - 6, mid + tw / 2 + 18,
                          y + 26, 18, 14, 18, 14);
    draw_text_outline(c, mid, y + 10, title, 2, rt::c_black);
}

void picture(rt::Context& c, std::string_view sheet, double frame, double x, double y) {
    const double left = x + kPictureLeft, top = y + kPictureTop;
    // The picture is inset by 8 on every side, 80 x 80 inside the 96 x 96 frame, and is drawn
    // first so that the frame covers its edges. The frame's far edges are inclusive, hence the -
    // 1.
    draw_store_frame(c, sheet, frame, left + 8, top + 8, kPictureSide - 16, kPictureSide - 16);
    draw_sprite_rectangle(c, c.assets.sprite(kPictureFrame), 0, left, top, left + kPictureSide - 1,
                          top + kPictureSide - 1, 24, 24, 24, 24);
}

void description(rt::Context& c, const std::string& text, double x, double y, double width) {
    set_font(c, kTextFont, rt::HAlign::Left, rt::VAlign::Top);
    draw_text_outline_ext(c, x + kTextLeft, y + kPictureTop + 4, text, 2, rt::c_black, 19,
                          width - kTextLeft - 14);
}

// The buy-button picture on the buy area, and the price on it when one is given.
void buy_button(rt::Context& c, double x, double y, double width, double height, const std::string& price) {
    // The 100 x 36 picture leaves 9 free at the right and 15 at the bottom. Its centre is
    // therefore x + width - 59, y + height - 33, the point the renderers below use for text in the
    // same place.
    const double left = x + width - 109, top = y + height - 51;
    c.draw.sprite_stretched(c.assets.sprite(kBuyButton), 0, left, top, 100, 36);
    if (price.empty()) return;
    set_font(c, kPriceFont, rt::HAlign::Center, rt::VAlign::Middle);
    draw_text_outline(c, left + 50, top + 18, price, 2, rt::c_black);
}

// An icon and its amount along the bottom line, from `left`; returns where the next one may start.
double amount(rt::Context& c, std::string_view icon, double scale, const std::string& text, double left,
              double middle) {
    const rt::SpriteId s = c.assets.sprite(icon);
    const rt::SpriteInfo* info = c.assets.sprite_info(s);
    // Without sprite information the icon is taken as 24 wide with its origin at the corner, so
    // the amount still gets a sensible place. A 48-wide icon at scale 0.5 also takes 24, which
    // puts its text at left + 28.
    const double side = info ? info->width * scale : 24;
    const double ox = info ? info->origin_x * scale : 0, oy = info ? info->origin_y * scale : 0;
    c.draw.sprite_ext(s, 0, left + ox, middle - side / 2 + oy, scale, scale, 0, rt::c_white, 1);
    set_font(c, kPriceFont, rt::HAlign::Left, rt::VAlign::Middle);
    draw_text_outline(c, left + side + 4, middle, text, 2, rt::c_black);
    return left + side + 4 + c.draw.text_width(text) + 14;
}

// The gems and shield bits a product includes, each only when it includes some.
void includes(rt::Context& c, const std::string& gems, const std::string& shields, double x, double y,
              double height) {
    const double middle = y + height - 33;
    double left = x + kTextLeft;
    // `left` moves on only when gems are drawn, so a product with shield bits alone shows them at
    // the start of the line.
    if (!gems.empty() && gems != "0") left = amount(c, kGemsIcon, 0.5, gems, left, middle);
    if (!shields.empty() && shields != "0") amount(c, kShieldBitIcon, 0.8, "+" + shields, left, middle);
}

} // namespace

void gfx_storeDrawGems(rt::Context& c, int index, double x, double y, int, double width, double height) {
    const base::Table& t = c.g->iap_data_gems;
    const int row = index + 1;
    title_plate(c, t.at(row, 0), x, y, width);
    picture(c, kGemSheet, base::to_number(t.at(row, 1)), x, y);
    description(c, t.at(row, 2), x, y, width);
    includes(c, t.at(row, 3), t.at(row, 7), x, y, height);
    buy_button(c, x, y, width, height, price_text(c, t.at(row, 4)));
}

void gfx_storeDrawItems(rt::Context& c, int index, double x, double y, int state, double width,
                        double height) {
    const base::Table& t = c.g->iap_data_items;
    const int row = index + 1;
    title_plate(c, t.at(row, 0), x, y, width);
    picture(c, kPackSheet, base::to_number(t.at(row, 1)), x, y);
    const double right = x + width - 59, middle = y + height - 33;
    if (state == shop::kBuyable) {
        buy_button(c, x, y, width, height, price_text(c, t.at(row, 4)));
        includes(c, t.at(row, 3), t.at(row, 7), x, y, height);
        description(c, t.at(row, 2), x, y, width);
        return;
    }
    // From here the row cannot be bought: no button picture and no included amounts are drawn. A
    // row that needs auto fire still shows its price, and any other state reads as owned.
    set_font(c, kPriceFont, rt::HAlign::Center, rt::VAlign::Middle);
    draw_text_outline(c, right, middle, state == shop::kNeedsAutoFire ? price_text(c, t.at(row, 4)) : "Owned",
                      2, rt::c_black);
    description(c, state == shop::kNeedsAutoFire ? "Need Auto Fire" : "Already Owned", x, y, width);
}

void gfx_storeDrawBoosts(rt::Context& c, int index, double x, double y, int, double width, double height) {
    const base::Table& t = c.g->iap_data_boosts;
    const int row = index + 1;
    title_plate(c, t.at(row, 0), x, y, width);
    picture(c, kBoostIcons, base::to_number(t.at(row, 1)), x, y);
    description(c, t.at(row, 2), x, y, width);
    // The empty price leaves the button blank, because a boost costs gems or scrap; its icon and
    // amount are drawn over the picture afterwards, starting 8 inside its left edge.
    buy_button(c, x, y, width, height, "");
    const double gems = base::to_number(t.at(row, 3)), scrap = base::to_number(t.at(row, 5));
    const double left = x + width - 101, middle = y + height - 33;
    // Gems take precedence: a row with both costs above zero shows only the gems, and a row with
    // neither shows a bare button.
    if (gems > 0)
        amount(c, kGemsIcon, 0.5, t.at(row, 3), left, middle);
    else if (scrap > 0)
        amount(c, kMegadustIcon, 1.5, getNumberString(scrap), left, middle);
}
