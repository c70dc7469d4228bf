/*
 * Drives the screen between a beaten boss and the next level as a chain of timers. Opening it
 * starts the fly-out ticks and the automatic launch side by side; the last tick clears the field
 * and starts the title and the footer timer, which in turn starts the buttons timer. Button
 * presses come back through on_operation as action names and lead to a roll, a launch request, the
 * gem offer or grand prestige. The frame counters advance in on_step, while next_stage holds the
 * id of whichever main button stands, so that a later step can replace or relabel it.
 */
#include "battle/level/flow/obj_checkpoint_transition.h"

#include <cmath>

#include "base/number.h"
#include "battle/level/commands/level_formulas.h"
#include "battle/level/effects/fly_off.h"
#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/level/flow/checkpoint_rules.h"
#include "battle/level/hud/obj_hud.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/drops/obj_loot_base.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_looks.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_gui_basis.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

// Types above the level, or not built yet, named by their names.
constexpr const char* kDisplayFamily = "obj_display_base";
constexpr const char* kMunitionFamily = "obj_munition_base";
// These names must match the registered type names exactly, since destroy_all and any look the
// types up by text.
constexpr const char* kDroneType = "obj_drone";
constexpr const char* kPrestigeTree = "obj_prestige_menu";
constexpr const char* kResourceDisplay = "obj_resource_display";
constexpr const char* kPowerupDisplay = "obj_powerup_display";
constexpr const char* kGemOffer = "open_gems_offer"; // the store's opener of the gem offer
constexpr const char* kCarrierRoom = "lvl_carrier";
constexpr const char* kMegadustButtonPicture = "spr_megadust_button";

constexpr int kButtonDepth = -180;
constexpr int kMegadustDepth = -120;
constexpr double kButtonHeight = 48;
constexpr double kLaunchWidth = 148, kRollWidth = 256, kAboutWidth = 320, kNoJustLaunchWidth = 256;
constexpr double kMegadustSize = 48;
constexpr int kMegadustGrey = rt::make_color(0xAF, 0xAD, 0xAB);
constexpr double kPi = 3.14159265358979323846;

double view_height(rt::Context& c) {
    return c.g->view_height;
}

// The boss of the current level and what beating it pays.
int boss(rt::Context& c) {
    return scr_getBossFromLevel(c);
}

double own(rt::Context& c, std::string_view key) {
    return getPlayerStat(c, key, "self");
}

} // namespace

// The product is rounded, not the award: 125 with a pr_x of 1.5 is 187.5 and shows as 187. It
// reads the current level, so it has to run while that is still the level of the beaten boss.
std::string getPrestigeCurrencyString(rt::Context& c) {
    return base::format_number(std::floor(scr_getPrestigeAward(boss(c)) * own(c, "pr_x")));
}

void obj_checkpoint_transition::on_create(rt::Context& c) {
    Globals& g = *c.g;
    set_timer(kFlyOutTimer, kFirstTickSteps);
    set_timer(kLaunchTimer, checkpoint::launch_wait(g.level));
    // Stays 1 until setupGameRoom clears it in the next level room.
    g.in_transition = 1;
    for (const char* family : {obj_gui_basis::kTypeName, kDisplayFamily, obj_arms_universal::kTypeName})
        c.world.destroy_all(family);

    // Both balances are taken at opening, and reveal later adds its prize to these and not to the
    // balance of that moment.
    old_crystals = own(c, "c_cry");
    old_stardust = own(c, "c_pr");
    const double upgrades = scr_grandPrestigeUpgrades(c);
    const double stardust = scr_grandPrestigeStardust(c);
    megadust_upgrades = getNumberString(upgrades);
    megadust_stardust = getNumberString(stardust);
    // The multiplier applies to the sum of both parts: 3 and 2 with a scr_x of 1.5 make 7.5 before
    // formatting.
    megadust_total = getNumberString((upgrades + stardust) * own(c, "scr_x"));
    // Until the roll is revealed this text holds the chance, such as "25%"; reveal overwrites it
    // with the prize.
    crystal_result = std::to_string(scr_getCrystalChance(boss(c))) + "%";
}

void obj_checkpoint_transition::on_step(rt::Context&) {
    pie_frame = (pie_frame + 1) % kPieFrames;
    // A full turn takes 40 steps, so one roll of 60 steps covers one and a half turns.
    if (rolling == 1) roll_phase += kPi / 20;
    // The counter stops one past kTitleFrames, and that last increment starts the header. The else
    // branch lets the header move only from the following step, so the two never advance together.
    if (title_frame >= 0 && title_frame <= checkpoint::kTitleFrames) {
        ++title_frame;
        if (title_frame > checkpoint::kTitleFrames) header_frame = 0;
    } else if (header_frame >= 0 && header_frame < checkpoint::kSlideFrames) {
        ++header_frame;
    }
    // A footer still at -1 also holds the scroller; once started, the footer stops at its last
    // frame while the scroller goes on.
    if (footer_frame >= 0) {
        if (footer_frame < checkpoint::kSlideFrames) ++footer_frame;
        scroller_offset = checkpoint::next_scroller(scroller_offset);
    }
}

void obj_checkpoint_transition::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kFlyOutTimer:
        fly_out_tick(c);
        break;
    case kLaunchTimer:
        // Sent once; a screen with rolls left keeps waiting, also from 419.
        if (rolls == 0)
            gNetworkInput(c, "sm_playerReady");
        else
            set_timer(kLaunchTimer, checkpoint::kLaunchRetrySteps);
        break;
    case kFooterTimer:
        footer_frame = 0;
        // The buttons are timed from the start of the footer, so a change to kFooterSteps moves
        // both.
        set_timer(kButtonsTimer, kButtonsSteps);
        break;
    case kButtonsTimer:
        make_buttons(c);
        break;
    case kRevealTimer:
        reveal(c);
        break;
    case kSpinTimer:
        rolling = 0;
        // Only spins that reveal nothing are counted down. With rolls at 2, two presses spin and
        // bring it to 0, and the third reveals.
        rolls -= 1;
        break;
    default:
        break;
    }
}

// The member has the same name as the free function that moves the ships, so the call needs its
// leading :: to reach that one. Acceleration is raised before the call, so the first tick already
// passes 2.
void obj_checkpoint_transition::fly_out_tick(rt::Context& c) {
    --ttl;
    ship_accel += 1;
    ::fly_out_tick(c, ship_accel);
    // Counting from 20, the 21st tick brings ttl to -1. The first tick comes after 1 step and the
    // other 20 are 5 steps apart, which makes 101 steps.
    if (ttl < 0)
        end_fly_out(c);
    else
        set_timer(kFlyOutTimer, kTickSteps);
}

void obj_checkpoint_transition::end_fly_out(rt::Context& c) {
    title_frame = 0;
    set_timer(kFooterTimer, kFooterSteps);
    // From here on go accepts the launch button.
    done_animation = 1;
    for (const char* family : {kMunitionFamily, kDroneType, obj_ship_base::kTypeName,
                               obj_arms_universal::kTypeName, obj_loot_base::kTypeName})
        c.world.destroy_all(family);
    prestige_currency_string = getPrestigeCurrencyString(c);
    // The flag is text, and anything but exactly "1" shows a gem award of "0".
    premium_currency_string = show_premium_award == "1" ? std::to_string(scr_getGemsAward(boss(c))) : "0";
    // Shows the planet of the next level. The LL makes the sum a long long, so it cannot overflow
    // even at the largest int, which start_level can store.
    planet_sprite = planet_picture_of_level(c.g->level + 1LL, level_bands(c));
}

void obj_checkpoint_transition::make_buttons(rt::Context& c) {
    const checkpoint::ButtonSet set = checkpoint::buttons_at(c.g->level);
    if (set.about_grand) make_about_grand(c);
    // Only one of the two buttons stands at a time, as both use next_stage; after a roll, reveal
    // puts the launch button in its place.
    if (set.roll)
        next_stage = centred_button(c, kRollWidth, view_height(c) - 222, "roll", "Roll for Crystal");
    else
        make_launch(c);
}

void obj_checkpoint_transition::make_launch(rt::Context& c) {
    next_stage = centred_button(c, kLaunchWidth, view_height(c) - 222, "go", "Launch!");
}

void obj_checkpoint_transition::make_about_grand(rt::Context& c) {
    grand_prestige = centred_button(c, kAboutWidth, view_height(c) / 2 + 160, "grand_prestige_start",
                                    "About Grand Prestige");
}

rt::InstanceId obj_checkpoint_transition::centred_button(rt::Context& c, double width, double top,
                                                         std::string_view action, std::string_view label) {
    // Passing this instance's id as the_object ties the button to this screen. With a view 480
    // wide, a width of 148 gives an x of 166.
    const auto* b = ui::make_button(c, {.x = (ui::view_width(c) - width) / 2,
                                        .y = top,
                                        .width = width,
                                        .height = kButtonHeight,
                                        .the_object = id(),
                                        .action = action,
                                        .label = label,
                                        .depth = kButtonDepth});
    return b ? b->id() : 0;
}

void obj_checkpoint_transition::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kButtonsOp) {
        make_buttons(c);
        return;
    }
    if (op == kAboutGrandOp) {
        make_about_grand(c);
        return;
    }
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    if (action == "roll") {
        rolling = 1;
        // The last roll goes to the revealing timer and earlier ones to the counting timer; both
        // last the same time, so they look alike while turning.
        set_timer(rolls == 0 ? kRevealTimer : kSpinTimer, kRollSteps);
    } else if (action == "go") {
        go(c);
    } else if (action == "grand_prestige_start") {
        start_grand(c);
    } else if (action == "confirm_grand_prestige") {
        confirm_grand(c);
    } else if (action == "get_gems") {
        open_gem_offer(c);
    }
}

void obj_checkpoint_transition::reveal(rt::Context& c) {
    rolling = 0;
    if (rt::Instance* roll = c.world.find(next_stage)) c.world.destroy(roll);
    next_stage = 0;
    // Sets the resting crystal frame, 1 for a crystal and 0 for stardust.
    crystal_actual = won_crystal;
    if (won_crystal == 1) {
        // The new total is absolute: with 4 crystals at opening it writes 5, however often it is
        // sent.
        bhv_sps(c, "c_cry", old_crystals + 1, "setup");
        crystal_result = "+1";
    } else {
        // The consolation is a tenth of the plain award, rounded down and without pr_x: an award
        // of 256 gives 25, so 100 stardust becomes 125.
        const double n = std::floor(scr_getPrestigeAward(boss(c)) / 10.0);
        bhv_sps(c, "c_pr", old_stardust + n, "setup");
        crystal_result = "+" + base::format_number(n);
    }
    make_launch(c);
    if (checkpoint::about_grand_after_roll(c.g->level)) make_about_grand(c);
}

void obj_checkpoint_transition::go(rt::Context& c) {
    if (done_animation == 0 || c.world.any(obj_menu::kTypeName) || c.world.any(kPrestigeTree)) return;
    gNetworkInput(c, "sm_playerReady");
}

void obj_checkpoint_transition::start_grand(rt::Context& c) {
    const double w = ui::view_width(c);
    // Here the_object is the screen's type and not this instance's id, unlike in centred_button.
    if (auto* b = ui::make_button(c, {.x = (w - kMegadustSize) / 2,
                                      .y = view_height(c) / 2 + 80,
                                      .width = kMegadustSize,
                                      .height = kMegadustSize,
                                      .the_object = c.types.find(kTypeName),
                                      .action = "confirm_grand_prestige",
                                      .label = "",
                                      .picture = kMegadustButtonPicture,
                                      .draw_color = rt::c_white,
                                      .alt_color = kMegadustGrey,
                                      .depth = kMegadustDepth}))
        megadust_button = b->id();
    if (rt::Instance* about = c.world.find(grand_prestige)) c.world.destroy(about);
    grand_prestige = 0;
    // The launch button is relabelled and not rebuilt, so it keeps its "go" action and still
    // launches. Its x is worked out again because the wider button would otherwise sit off centre.
    if (auto* launch = c.world.find_as<obj_kd_button>(next_stage)) {
        launch->width = kNoJustLaunchWidth;
        launch->label = "No!! Just Launch!";
        launch->x = (w - kNoJustLaunchWidth) / 2;
    }
    draw_mode = 1;
}

void obj_checkpoint_transition::confirm_grand(rt::Context& c) {
    // Taps made while not eligible are dropped before the count, so they do not add up for later.
    if (eligible == 0) return;
    ++confirm_taps;
    // Testing for equality lets only the third tap through; a fourth one, before the room changes,
    // sends nothing more.
    if (confirm_taps != kTapsToConfirm) return;
    Globals& g = *c.g;
    gNetworkInput(c, "sm_grandPrestige#");
    const rt::SpriteId ship = ship_look_of_class(c, own(c, "sh_cls"));
    g.prestige_ship_sprite = ship;
    g.prestige_ship_new_sprite = ship;
    // An empty class makes setupGameRoom skip return_wingmate, so the old wingmate does not come
    // back in the next level room.
    g.wingmate_class = "";
    for (const char* family :
         {obj_enemy_base::kTypeName, obj_loot_base::kTypeName, obj_modal_dialog::kTypeName,
          obj_menu::kTypeName, obj_hud::kTypeName, kResourceDisplay, kPowerupDisplay,
          obj_kd_button::kTypeName, kAlertBarType, obj_player_profile::kTypeName})
        c.world.destroy_all(family);
    bhv_sps(c, "c_g", 0.0, "setup"); // the gold and its text
    c.goto_room(kCarrierRoom);
}

void obj_checkpoint_transition::open_gem_offer(rt::Context& c) {
    // The store fills the offer (its id, product, price and picture); the battle only names it.
    if (rt::Script open = c.g->offer_openers.find(kGemOffer)) open(c, {});
}

void obj_checkpoint_transition::take_cargo(std::string_view line) {
    const std::optional<checkpoint::CargoLine> cargo = checkpoint::parse_cargo(line);
    // A line that cannot be parsed leaves every slot as it was.
    if (!cargo) return;
    // Each array has eight entries, so the slot must be 0 to 7.
    const auto s = static_cast<std::size_t>(cargo->slot);
    if (cargo->out) {
        // Only the mark changes for a fighter that is out; the texts of its last report stay in
        // place.
        in[s] = -1;
        return;
    }
    arms_string[s] = cargo->texts[0];
    missile_string[s] = cargo->texts[1];
    drone_string[s] = cargo->texts[2];
    fighter_string[s] = cargo->texts[3];
    prestige_string[s] = cargo->texts[4];
    fuel_string[s] = "   -1";
    in[s] = 1;
}
