/*
 * Pays out a caught drop to the local player and shows what it gave. Each credit method works out
 * an amount or a level gain from the player's own stats, sends it as a network message and puts a
 * text or number where the drop was. Stats are not written here, since they rise when the message
 * comes back, whereas gold is added at once. The four power-ups share one table, which the single
 * drops index and the "All" drop walks through.
 */
#include "battle/ships/drops/obj_drops.h"

#include <array>
#include <cmath>
#include <string>

#include "base/number.h"
#include "battle/ships/player_base.h"
#include "battle/ships/texts/obj_gold_number.h"
#include "battle/ships/texts/obj_pulsing_texts.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "runtime/draw.h"

namespace {

// Both stat and bonus are stat keys: bonus is read from the player's stats, and stat is named in
// the message that raises it.
struct Powerup {
    const char* stat;  // the level it raises
    const char* bonus; // the extra levels a catch gives
    const char* name;
    int color, fade;
};

// These values index kPowerups, so the two must keep the same order.
enum PowerupKind { kArms, kMissile, kDrone, kFighter };

// In the order the "All" drop reports them.
constexpr std::array<Powerup, 4> kPowerups = {{
    {"s_lvl", "ap_x", "Arms", rt::make_color(0xEB, 0x00, 0x23), rt::make_color(0xFF, 0x9D, 0xAC)},
    {"m_lvl", "mp_x", "Missile", rt::make_color(0x86, 0x68, 0xFF), rt::make_color(0xD1, 0xBB, 0xFF)},
    {"d_lvl", "dp_x", "Drone", rt::make_color(0x00, 0xDE, 0x00), rt::make_color(0xA6, 0xFF, 0x89)},
    {"f_lvl", "fp_x", "Fighter", rt::make_color(0x9E, 0x00, 0xE0), rt::make_color(0xF8, 0x77, 0xEC)},
}};
constexpr int kAllColor = rt::make_color(0xFD, 0xEC, 0xB6);
constexpr int kAllFade = rt::make_color(0xFF, 0xFF, 0xFF);

// The amount of a coin or stardust; a value that is no number gives nothing rather than spoiling the
// gold or the stat it is added to.
double amount_of(rt::Context& c, const char* multiplier, double gold_val) {
    const double amount = getPlayerStat(c, multiplier, "self") * gold_val;
    // Infinity is turned into 0 as well as NaN.
    return std::isfinite(amount) ? amount : 0;
}

void report_stat(rt::Context& c, const char* stat, double amount) {
    // The local echo of this message raises the own stat: nothing else adds it.
    gNetworkInput(c, std::string("sm_incStat,") + stat + "," + base::format_number(amount));
}

void raise_powerup(rt::Context& c, const Powerup& p) {
    // A catch is worth one level plus the bonus, so a bonus of 2 reports 3.
    report_stat(c, p.stat, 1 + getPlayerStat(c, p.bonus, "self"));
}

void show_powerup_text(rt::Context& c, const rt::Instance& drop, const char* name, int color, int fade,
                       bool generous) {
    play_sound(c, c.assets.sound("snd_powerup_pickup"));
    auto* text = c.world.create<obj_powerup_text>(drop.x, drop.y);
    // Without a text only the display is lost; the callers have reported the levels before this.
    if (!text) return;
    text->_name = name;
    text->_powerup_color = color;
    text->_fade_color = fade;
    text->_is_generous = generous ? 1 : 0;
}

// The bonus levels come from the local player's stats; the generous flag changes only the text.
void catch_powerup(rt::Context& c, const rt::Instance& drop, PowerupKind kind, bool generous) {
    const Powerup& p = kPowerups[kind];
    raise_powerup(c, p);
    show_powerup_text(c, drop, p.name, p.color, p.fade, generous);
}

void show_gold_number(rt::Context& c, const rt::Instance& drop, double amount, int prestige) {
    auto* number = c.world.create<obj_gold_number>(drop.x, drop.y);
    if (!number) return;
    number->gold_string = getNumberString(amount);
    number->prestige = prestige;
}

bool generous(const player_base& toucher) {
    return toucher.generous_mode != 0;
}

} // namespace

void obj_gold_new::credit(rt::Context& c, const player_base&) {
    const double amount = amount_of(c, "g_x", gold_val);
    // Gold changes here directly, so its display string has to be rebuilt with it. The message
    // then carries the amount of this catch, not the new total.
    c.g->gold += amount;
    c.g->gold_string = getNumberString(c.g->gold);
    gNetworkInput(c, "i_g," + scr_forceSciNot(amount));
    play_sound_pitch(c, c.assets.sound("snd_gold_pickup"), c.g->gold_pitch);
    show_gold_number(c, *this, amount, 0);
}

void obj_prestige_drop::credit(rt::Context& c, const player_base&) {
    const double amount = amount_of(c, "pr_x", gold_val);
    // Only reported, not added here, as a second addition would count the stardust twice.
    report_stat(c, "c_pr", amount);
    play_sound(c, c.assets.sound("snd_powerup_pickup"));
    show_gold_number(c, *this, amount, 1);
}

void obj_gun_drop::credit(rt::Context& c, const player_base& toucher) {
    catch_powerup(c, *this, kArms, generous(toucher));
}

void obj_missile_drop::credit(rt::Context& c, const player_base& toucher) {
    catch_powerup(c, *this, kMissile, generous(toucher));
}

void obj_drone_drop::credit(rt::Context& c, const player_base& toucher) {
    // The heart for a drone only means something while a human wingmate plays.
    catch_powerup(c, *this, kDrone, generous(toucher) && !c.g->wingmate_class.empty());
}

void obj_fighter_drop::credit(rt::Context& c, const player_base& toucher) {
    catch_powerup(c, *this, kFighter, generous(toucher));
}

void obj_gold_drop::credit(rt::Context& c, const player_base& toucher) {
    // Calls raise_powerup and not catch_powerup, so four stats rise with a single sound and text.
    // Each keeps its own bonus: with bonuses 0, 1, 0 and 2 the gains are 1, 2, 1 and 3.
    for (const Powerup& p : kPowerups)
        raise_powerup(c, p);
    show_powerup_text(c, *this, "All", kAllColor, kAllFade, generous(toucher));
}
