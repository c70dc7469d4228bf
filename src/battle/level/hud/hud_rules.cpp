/*
 * Turns game values into what the HUD shows: texts, frame numbers, positions along the progress
 * bar and targets for flying loot. The functions keep no state, and only the loot target looks
 * into the world, for a live display. Values that are not finite are caught before they reach a
 * text, a cast or a coordinate.
 */
#include "battle/level/hud/hud_rules.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/rules/number_format.h"

std::string hud_thousands_text(double value) {
    if (!std::isfinite(value)) return "0";
    if (value <= 999) return getNumberString(std::floor(value));
    std::array<char, 400> text{};
    // 999.5 is already past the first branch and comes out as " 1.0K".
    std::snprintf(text.data(), text.size(), "%.1f", value / 1000);
    std::string out(text.data());
    if (out.find('.') == 1) out.insert(out.begin(), ' ');
    return out + "K";
}

int hud_fraction_frame(double value) {
    if (!std::isfinite(value)) return 0;
    // The divisor lies just under a sixth, so 2.5 gives frame 3, while a fraction such as
    // 0.99999999 would give 6 and is held at 5.
    const double frame = std::floor((value - std::floor(value)) / 0.16666666);
    return frame < 0 ? 0 : frame > 5 ? 5 : static_cast<int>(frame);
}

std::optional<double> progress_marker(double level, const LevelBands& b) {
    const double core_start = b.f_strt + b.b_e;
    const double cycle = 4 * b.b_e;
    // A zero b_e would empty both the core segment and the cycle, so this one check covers both
    // divisions.
    for (double divisor : {b.m_strt, b.d_strt - b.m_strt, b.f_strt - b.d_strt, b.b_e})
        if (!(divisor != 0) || !std::isfinite(divisor)) return std::nullopt;
    double y = 0;
    if (level < b.m_strt)
        y = level / b.m_strt * 54;
    else if (level < b.d_strt)
        y = 54 + (level - b.m_strt) / (b.d_strt - b.m_strt) * 54;
    else if (level < b.f_strt)
        y = 108 + (level - b.d_strt) / (b.f_strt - b.d_strt) * 54;
    else if (level < core_start)
        y = 162 + (level - b.f_strt) / (core_start - b.f_strt) * 92;
    else {
        // A positive remainder: a core start below level 100 never puts the marker left of the bar.
        double into = std::fmod(level - 100, cycle);
        // The remainder keeps the sign of level - 100: with a cycle of 40, level 90 gives -10,
        // which becomes 30 and puts y at 187.5.
        if (into < 0) into += std::fabs(cycle);
        y = into / cycle * 250;
    }
    y += 2;
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

int progress_bar_frame(double level) {
    return level >= 260 ? 2 : level >= 100 ? 1 : 0;
}

double progress_scale(double view_width) {
    return view_width - 288 < 286 ? 0.75 : 1;
}

double powerup_cell_left(double view_width, int kind) {
    return view_width * kind / 4;
}

std::pair<double, double> loot_target(rt::Context& c, LootKind kind) {
    const bool currency = kind == LootKind::Gold || kind == LootKind::Stardust;
    double x = currency ? 10 : 88, y = currency ? 2 : 92;
    if (rt::Instance* display = c.world.first(currency ? "obj_resource_display" : "obj_powerup_display")) {
        x = display->x;
        y = display->y;
    }
    switch (kind) {
    case LootKind::Gold:
    case LootKind::Arms:
        return {x, y};
    case LootKind::Stardust:
        return {x + 236, y};
    case LootKind::Missile:
        return {x + 100, y};
    case LootKind::Drone:
        return {x + 200, y};
    case LootKind::Fighter:
        return {x + 300, y};
    }
    return {x, y};
}
