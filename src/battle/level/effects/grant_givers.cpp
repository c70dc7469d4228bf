/*
 * Runs the grant animations, in which icons circle a centre while their radius shrinks, and pays
 * the grant out when they arrive. The start operation fills the icon frames, each step advances
 * the phase and the radius, and the end operation credits and destroys the giver. A step that
 * finds the radius used up goes through that same end operation, so both ways of ending pay alike.
 */
#include "battle/level/effects/grant_givers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"

namespace grants {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kMostGemsShown = 100;

// A powerup letter's stat and the extra powerups each one brings.
struct PowerupStat {
    char letter;
    const char* stat;
    const char* extra;
};

// A row's position is also the picture frame of its letter and the index that the credit uses, so
// a reordered row changes the icon shown as well.
constexpr PowerupStat kPowerupStats[] = {
    {'a', "s_lvl", "ap_x"},
    {'m', "m_lvl", "mp_x"},
    {'d', "d_lvl", "dp_x"},
    {'f', "f_lvl", "fp_x"},
};

} // namespace

double next_phase(double s) {
    return s > kTwoPi ? 0 : s + kTwoPi / 100;
}

// At s = 0 the icon k = 0 has a = 0 and lands at (0, r), straight below the centre; the others
// follow at even angles set by the spacing.
rt::Components icon_offset(double s, int k, double spacing, double r) {
    const double a = kTwoPi * (s + kTwoPi * k / spacing);
    // (sin a, cos a) x r is the direction 90 degrees less a, with y pointing down.
    const rt::Components d = rt::lengthdir(r, 90 - a * 180 / std::numbers::pi);
    return {d.x, -d.y};
}

int gems_shown(std::string_view amount) {
    if (!base::is_number(amount)) return 0;
    const double n = base::to_number(amount);
    if (!(n > 0)) return 0;
    // The cap is applied before the cast, so a huge amount cannot overflow the int: 250 gives 100,
    // 2.7 gives 2 and 0.5 gives 0.
    return static_cast<int>(std::min<double>(std::floor(n), kMostGemsShown));
}

int powerup_frame(char letter) {
    for (std::size_t k = 0; k < std::size(kPowerupStats); ++k)
        if (kPowerupStats[k].letter == letter) return static_cast<int>(k);
    return -1;
}

} // namespace grants

void GrantSpiral::on_step(rt::Context& c) {
    animate();
    s = grants::next_phase(s);
    // The radius is tested before it shrinks, so the giver lives one more step after reaching the
    // centre: from 10 by 4 it goes 6, 2, -2 and ends on the fourth step.
    if (r <= 0) {
        on_operation(c, kEndOp, nullptr);
        return;
    }
    r -= radius_step();
}

void GrantSpiral::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op == kStartOp) {
        icon_frames.assign(static_cast<std::size_t>(std::max(icon_count(), 0)), 0);
        for (int k = 0; k < icon_count(); ++k)
            icon_frames[static_cast<std::size_t>(k)] = first_frame(k);
    } else if (op == kEndOp) {
        if (!alive()) return; // ends once
        credit(c);
        c.world.destroy(this);
    }
}

void GrantSpiral::on_draw(rt::Context& c) {
    const rt::SpriteId sprite = c.assets.sprite(picture());
    for (std::size_t k = 0; k < icon_frames.size(); ++k) {
        // A negative frame marks a letter without a picture; its place in the circle stays empty,
        // since k still counts it.
        if (icon_frames[k] < 0) continue;
        const rt::Components at = grants::icon_offset(s, static_cast<int>(k), spacing(), r);
        c.draw.sprite(sprite, icon_frames[k], x + at.x, y + at.y);
    }
}

int obj_powerup_giver::first_frame(int k) const {
    if (k < 0 || static_cast<std::size_t>(k) >= powerups.size()) return -1;
    return grants::powerup_frame(powerups[static_cast<std::size_t>(k)]);
}

void obj_powerup_giver::credit(rt::Context& c) {
    const std::size_t letters = std::min<std::size_t>(powerups.size(), kCodeLetters);
    for (std::size_t k = 0; k < letters; ++k) {
        const int kind = grants::powerup_frame(powerups[k]);
        if (kind < 0) continue;
        const auto& stat = grants::kPowerupStats[static_cast<std::size_t>(kind)];
        const double now = getPlayerStat(c, stat.stat, "self");
        // The new level is the present one plus 1 plus the extra: 3 with an extra of 2 becomes 6.
        bhv_sps(c, stat.stat, now + 1 + getPlayerStat(c, stat.extra, "self"), "setup");
    }
}

void obj_gold_giver::animate() {
    for (int& f : icon_frames)
        f = (f + 1) % kCoinFrames;
}

void obj_gold_giver::credit(rt::Context& c) {
    Globals& g = *c.g;
    const double sum = g.gold + goldamt;
    // A sum that overflows to infinity is held at the largest finite double with its sign kept.
    g.gold = std::isfinite(sum) ? sum : std::copysign(std::numeric_limits<double>::max(), sum);
    g.gold_string = getNumberString(g.gold);
}
