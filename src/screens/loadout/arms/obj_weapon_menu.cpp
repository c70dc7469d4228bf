/*
 * Runs one weapon screen over either the arms or the missile table, with is_arms() choosing table,
 * stats, card type and style. Work arrives as numbered operations: creation works out the figures,
 * the build operations add a card for each next choice, and others open the confirm, purchase or
 * detail views. These views share current_arms, which starts as the equipped weapon and can be
 * changed from outside, as the tree dialog does. The figure fields hold the result of the last
 * kStatsOp, so that operation has to run again after current_arms changes. With menu_mode at 2,
 * on_draw writes those figures below the cards.
 */
#include "screens/loadout/arms/obj_weapon_menu.h"

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/loadout/arms/obj_buy_shine.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/obj_kd_button.h"
#include "ui/ui_look.h"

namespace {

// The missile screen's highlight pulses towards violet-blue instead of the menus' crimson.
constexpr int kMissilePulse = rt::make_color(0x32, 0x00, 0xBF);
// Frames of the large button window that style "SEE ALL" for each screen.
constexpr int kArmsTreeStyle = 2;
constexpr int kMissileTreeStyle = 4;
// Title plate frames.
constexpr int kArmsPlate = 0;
constexpr int kMissilePlate = 1;

// Where the cards lie on the screen.
constexpr double kCardInset = 58;
constexpr double kFirstCardTop = 92;
// The first card ends at 92 + 178 = 270, so this start leaves a gap of 50 between the two choices.
constexpr double kSecondCardTop = 320;
constexpr double kCardHeight = 178;
constexpr double kStatsWidth = 208;
// The frame runs from 92 to 92 + 374 = 466, which encloses the stats card and the figure lines,
// whose last row starts at 278 + 160 = 438.
constexpr double kNameFrameHeight = 374;

// Where the detail view's figure lines start, and how far apart they are.
constexpr double kLinesLeft = 74;
// Eight below the stats card's bottom edge at 270. A taller card or a lower first top would run
// into the figure lines unless this moves too.
constexpr double kLinesTop = 278;
constexpr double kLineGap = 32;
constexpr double kWrapGap = 24;
constexpr double kShadowOffset = 2;

} // namespace

void obj_weapon_menu::on_create(rt::Context& c) {
    obj_branching_menu::on_create(c);
    // Set before kStatsOp runs, because the figures are worked out for the row of current_arms.
    current_arms = equipped(c);
    on_operation(c, kStatsOp, nullptr);
    menu_type = is_arms() ? "arms" : "missile";
    // The button is found by id and cast, so the style is simply skipped when there is no such
    // button.
    if (auto* b = dynamic_cast<obj_kd_button*>(c.world.find(tree_button)))
        b->draw_style = is_arms() ? kArmsTreeStyle : kMissileTreeStyle;
    if (!is_arms()) or_base = kMissilePulse;
    nameplate_sprite = is_arms() ? kArmsPlate : kMissilePlate;
}

const base::Table& obj_weapon_menu::table(rt::Context& c) const {
    return is_arms() ? c.g->arms_data : c.g->missile_data;
}

// Read from the player's stats at each call. It can differ from current_arms, which is the weapon
// on view and may be one the player does not have equipped.
double obj_weapon_menu::equipped(rt::Context& c) const {
    return getPlayerStat(c, is_arms() ? "a_type" : "m_type", "self");
}

// The price depends on two weapons: the one asked about and the one equipped now. The same id can
// therefore cost something else after the player changes weapon.
double obj_weapon_menu::powerup_price(rt::Context& c, double id) const {
    return weapons::powerup_price(table(c), id, equipped(c));
}

double obj_weapon_menu::gem_price(rt::Context& c, double id) const {
    return weapons::gem_price(table(c), id, equipped(c));
}

void obj_weapon_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case kStatsOp:
        work_out_figures(c);
        return;
    case kBuildFirstOp:
        menu_mode = 0;
        make_choice_card(c, weapons::kNextFirst, y + kFirstCardTop);
        return;
    case kBuildSecondOp:
        // Has to run after kBuildFirstOp, because the count below covers both cards. Run alone, it
        // would take a missing second choice for the end of the tree and switch to the detail
        // view.
        make_choice_card(c, weapons::kNextSecond, y + kSecondCardTop);
        if (live_cards(c) == 0) {
            // Nothing further to buy: the equipped weapon's details, with no buttons on its cards.
            menu_mode = 2;
            // These go through on_operation with current_arms still the equipped weapon, so the
            // detail view shows that weapon and not a choice.
            on_operation(c, kDetailsSecondOp, nullptr);
            on_operation(c, kDetailsFirstOp, nullptr);
            on_operation(c, kStatsOp, nullptr);
            no_buttons = 1;
        }
        return;
    case kConfirmOp:
        open_confirm_view(c);
        return;
    case kAfterPurchaseOp:
        open_after_purchase_view(c);
        return;
    case kDetailsFirstOp:
        make_stats_card(c);
        return;
    case kDetailsSecondOp:
        make_name_frame(c);
        return;
    default:
        obj_branching_menu::on_operation(c, op, caller);
    }
}

const char* obj_weapon_menu::card_type() const {
    return is_arms() ? obj_arms_upgrade_panel::kTypeName : obj_missile_upgrade_panel::kTypeName;
}

// Weapon ids count from 0 and table rows from 1, so id 4 is row 5 and is unlocked at index 4. The
// choice cards pass save as true, the detail cards as false.
void obj_weapon_menu::reveal(rt::Context& c, double id, bool save) {
    const long long index = weapons::row_of(id) - 1;
    if (is_arms())
        weapons::scr_unlock_arms(c, index, save);
    else
        weapons::scr_unlock_missiles(c, index, save);
}

int obj_weapon_menu::live_cards(rt::Context& c) {
    int n = 0;
    // The alive() test leaves out a card that make_choice_card has just destroyed but that the
    // walk may still visit.
    c.world.for_each(card_type(), [&](rt::Instance& card) { n += card.alive() ? 1 : 0; });
    return n;
}

obj_weapon_card* obj_weapon_menu::make_card(rt::Context& c, double left, double top, double w, double h) {
    auto* card = c.world.create_as<obj_weapon_card>(card_type(), left, top);
    if (!card) return nullptr;
    card->width = w;
    card->height = h;
    card->scroller_style = is_arms() ? 0 : 1;
    // Size and style are set before this call, so the layout works with the final values. Callers
    // must check the result, as a card that could not be made comes back as null.
    card->on_operation(c, obj_weapon_card::kLayoutOp, nullptr);
    return card;
}

void obj_weapon_menu::fill_card(rt::Context& c, obj_weapon_card& card, double id, double powerups) {
    const base::Table& t = table(c);
    const long long row = weapons::row_of(id);
    // The card takes the index that counts from 0, one less than the table row used for the
    // lookups here.
    card.my_arms = static_cast<double>(row - 1);
    card.arms_name = t.at(row, weapons::kName);
    card.arms_sprite = weapons::cell_number(t, id, weapons::kSprite);
    card.arms_damage_string = getNumberString(weapons::cell_number(t, id, weapons::kDamage));
    // One field with two meanings: the taps cell for arms, the interval cell for missiles. A card
    // has to know its own kind to show it rightly.
    card.arms_critical_chance = weapons::cell_number(t, id, is_arms() ? weapons::kTaps : weapons::kInterval);
    card.arms_critical_mult = weapons::cell_number(t, id, weapons::kMultiplier);
    // The condition covers the whole "and", so 0 means an arms weapon of kind "Beam". Shots and
    // all missiles get 1.
    card.arms_type = is_arms() && t.at(row, weapons::kKind) == "Beam" ? 0 : 1;
    card.arms_cost_string = getNumberString(weapons::cell_number(t, id, weapons::kGoldPrice));
    card.arms_powerups = powerups;
}

void obj_weapon_menu::make_choice_card(rt::Context& c, int column, double top) {
    obj_weapon_card* card = make_card(c, x + kCardInset, top, width - 2 * kCardInset, kCardHeight);
    if (card) {
        // The cell names the next weapon by its row, with 0 for none. A cell of 6 gives id 5,
        // while a cell of 0 gives -1 and the card made above is destroyed again.
        const double id = weapons::cell_number(table(c), current_arms, column) - 1;
        if (id < 0) {
            c.world.destroy(card);
        } else {
            // Saved at once on both screens, so a weapon shown once stays lit in the tree.
            reveal(c, id, true);
            fill_card(c, *card, id, powerup_price(c, id));
        }
    }
    // Counted after each build, so the mark stays off with one card and comes on once the second
    // choice also has a live card.
    draw_or = live_cards(c) >= 2 ? 1 : 0;
}

void obj_weapon_menu::open_confirm_view(rt::Context& c) {
    c.world.destroy(c.world.find(tree_button));
    // The id is cleared together with the button, so no later lookup goes by the id of a destroyed
    // instance.
    tree_button = 0;
    on_operation(c, kDetailsFirstOp, nullptr);
    on_operation(c, kDetailsSecondOp, nullptr);
    const std::string gold =
        getNumberString(weapons::cell_number(table(c), current_arms, weapons::kGoldPrice));
    struct Panel {
        int kind;
        double left, top, w, h, price;
    };
    // The two price panels sit almost evenly: on a screen 480 wide at x 0, powerups span 58 to 212
    // and gems 270 to 424. Cancel, 240 wide, starts half its width left of the middle, at 120, and
    // carries a price of 0.
    const Panel panels[] = {
        {obj_upgrade_confirm_panel::kPowerups, x + 58, y + 264, 154, 200, powerup_price(c, current_arms)},
        {obj_upgrade_confirm_panel::kGems, x + width - 210, y + 264, 154, 200, gem_price(c, current_arms)},
        {obj_upgrade_confirm_panel::kCancel, x + width / 2 - 120, y + 524, 240, 58, 0},
    };
    for (const Panel& p : panels) {
        auto* panel =
            c.world.create_as<obj_upgrade_confirm_panel>(obj_upgrade_confirm_panel::kTypeName, p.left, p.top);
        // A panel that could not be made is skipped, and the others still appear.
        if (!panel) continue;
        panel->width = p.w;
        panel->height = p.h;
        panel->menu_choice = p.kind;
        panel->my_upgrade_type = upgrade_type();
        panel->scroller_style = is_arms() ? 0 : 1;
        // The panel gets the table row, which counts from 1, while a card's my_arms holds the
        // index that counts from 0.
        panel->my_arms = static_cast<double>(weapons::row_of(current_arms));
        panel->arms_cost_string = gold;
        panel->arms_powerups = p.price;
    }
}

void obj_weapon_menu::open_after_purchase_view(rt::Context& c) {
    // Refreshes the figures before menu_mode turns on their drawing, so the first frame of this
    // view already shows current values.
    on_operation(c, kStatsOp, nullptr);
    menu_mode = 2;
    cover_with_shine(c, x, y, width, height);
    // The left edge is the view's middle less half the button's width of 100. The id is kept in
    // back_button, through which the tree dialog can remove the button later.
    if (const auto* b = ui::make_button(c, {.x = ui::view_width(c) / 2 - 50,
                                            .y = y + height - 248,
                                            .width = 100,
                                            .height = 54,
                                            .the_object = id(),
                                            .action = "close",
                                            .label = "",
                                            .picture = kPurchaseBackPicture,
                                            .depth = -380,
                                            .going_back_to = screen_title()}))
        back_button = b->id();
}

void obj_weapon_menu::make_stats_card(rt::Context& c) {
    obj_weapon_card* card =
        make_card(c, x + width / 2 - kStatsWidth / 2, y + kFirstCardTop, kStatsWidth, kCardHeight);
    if (!card) return;
    // In front of the name frame, whichever was made first.
    card->depth = obj_tappable_panel::kDepth - 1;
    reveal(c, current_arms, false);
    // Arms show the price worked out against the equipped weapon, while missiles show the table's
    // own powerup price whatever is equipped.
    const double powerups = is_arms() ? powerup_price(c, current_arms)
                                      : weapons::cell_number(table(c), current_arms, weapons::kPowerupPrice);
    fill_card(c, *card, current_arms, powerups);
    card->no_name = 1;
    card->draw_small = 1;
    card->draw_border = 0;
}

void obj_weapon_menu::make_name_frame(rt::Context& c) {
    obj_weapon_card* card =
        make_card(c, x + kCardInset, y + kFirstCardTop, width - 2 * kCardInset, kNameFrameHeight);
    if (!card) return;
    reveal(c, current_arms, false);
    fill_card(c, *card, current_arms, 0);
    card->draw_image = c.assets.sprite(kCardFrame);
    card->name_only = 1;
    card->draw_viewport = 0;
    // Needs fill_card to have run, since that is what sets arms_name.
    card->set_name_plate(c, card->arms_name);
}

// Works from current_arms together with the player's levels, so a weapon opened from the tree is
// shown at the player's present level. Each kind fills its own fields, and the other kind's fields
// keep their earlier values. The weapon is also marked as met, without saving.
void obj_weapon_menu::work_out_figures(rt::Context& c) {
    if (is_arms()) {
        const weapons::ArmsFigures f =
            weapons::arms_figures(c.g->arms_data, current_arms, getPlayerStat(c, "s_lvl", "self"));
        current_damage_string = f.damage;
        current_taps = f.taps;
        current_mult = f.multiplier;
        weapons::scr_unlock_arms(c, weapons::row_of(current_arms) - 1, false);
        return;
    }
    const weapons::MissileFigures f = weapons::missile_figures(
        c.g->missile_data, current_arms, getPlayerStat(c, "m_lvl", "self"), getPlayerStat(c, "m_ch", "self"));
    current_damage_string = f.damage;
    current_seconds = f.seconds;
    current_mult = f.multiplier;
    current_rof = f.rof;
    current_dps_string = f.dps;
    fire_rate_string = f.fire_rate;
    weapons::scr_unlock_missiles(c, weapons::row_of(current_arms) - 1, false);
}

void obj_weapon_menu::on_draw(rt::Context& c) {
    obj_branching_menu::on_draw(c);
    if (menu_mode == 2) draw_figure_lines(c);
}

void obj_weapon_menu::draw_figure_lines(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    const double left = x + kLinesLeft;
    const double top = y + kLinesTop;
    auto line = [&](double at, const std::string& text) {
        draw_text_outline(c, left, at, text, kShadowOffset, rt::c_black);
    };
    if (is_arms()) {
        // The damage text holds two lines of its own, so every line of the block is 32 apart.
        draw_text_outline_ext(c, left, top, "Base Damage: " + current_damage_string, kShadowOffset,
                              rt::c_black, kLineGap, -1);
        // The damage text takes rows 0 and 1 at 278 and 310, so the taps follow at 278 + 64 = 342
        // and the multiplier at 374.
        line(top + kLineGap * 2, "Taps per Shot: " + base::format_number(current_taps));
        line(top + kLineGap * 3, "Critical Multiplier: " + base::format_number(current_mult) + "x");
        return;
    }
    // Long damage text wraps here at the screen width less 128, with rows 24 apart. Two rows need
    // 48 and fit above the next line at 64; a third would start at 48 and reach into it.
    draw_text_outline_ext(c, left, top, "Base Damage: " + current_damage_string, kShadowOffset, rt::c_black,
                          kWrapGap, width - 128);
    line(top + 64, "Seconds per Missile:" + base::format_number(current_seconds));
    line(top + 96, "Barrage Multiplier: " + base::format_number(current_mult) + "x");
    line(top + 128, "DPS: " + current_dps_string);
    line(top + 160, "Fire Rate: " + fire_rate_string);
}
