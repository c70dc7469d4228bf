/*
 * Turns a table of labels, stat keys and forms into the text of the Stats panel. stat_lines walks
 * the table in order, reads each stat and writes it through shown_number, so rounding happens in
 * one place whatever the form.
 */
#include "screens/progression/character/character_stats.h"

#include <cmath>

#include "base/number.h"
#include "core/state/stat_readers.h"

namespace character {

namespace {

constexpr double kShownStep = 1e9;

enum class Shown { Boost, Percent, Plain };

struct StatLine {
    std::string_view label, key;
    Shown shown;
};

// The order matters: kStatGroups cuts this list by counts alone, 8, 4 and 4, so a line added or
// moved across a group's edge needs those counts changed too.
constexpr StatLine kLines[] = {
    {"Arms Damage Boost:", "ad_x", Shown::Boost},  {"Missile Damage Boost:", "md_x", Shown::Boost},
    {"Drone Damage Boost:", "dd_x", Shown::Boost}, {"Fighter Damage Boost:", "fd_x", Shown::Boost},
    {"Critical Chance:", "c_ch", Shown::Percent},  {"Barrage Chance:", "m_ch", Shown::Percent},
    {"Beam Tap Reduction:", "b_tr", Shown::Plain}, {"Missile Interval Reduction:", "mi_r", Shown::Plain},
    {"Gold Boost:", "g_x", Shown::Boost},          {"Gold Powerup Chance:", "g_pch", Shown::Percent},
    {"Fighter Fuel Bonus:", "f_b", Shown::Plain},  {"Fighter Gather Gain:", "pu_gg", Shown::Plain},
    {"Shields:", "shld_lv", Shown::Plain},         {"Shield Regen:", "shld_rg", Shown::Plain},
    {"Boss Shot Interval:", "b_si", Shown::Plain}, {"Boss Shot Velocity:", "b_ss", Shown::Plain},
};

} // namespace

double rounded(double value) {
    if (!std::isfinite(value)) return 0;
    // 14.999999999999991 times 1e9 rounds to 15000000000, which divided by 1e9 is 15.
    return std::round(value * kShownStep) / kShownStep;
}

std::string shown_number(double value) {
    return base::format_number(rounded(value));
}

std::vector<std::string> stat_lines(rt::Context& c) {
    std::vector<std::string> lines;
    lines.reserve(std::size(kLines));
    for (const StatLine& l : kLines) {
        const double v = getPlayerStat(c, l.key, "self");
        std::string text(l.label);
        if (l.shown == Shown::Boost)
            text += shown_number((v - 1) * 100) + "%";
        else
            text += shown_number(v) + (l.shown == Shown::Percent ? "%" : "");
        lines.push_back(std::move(text));
    }
    return lines;
}

bool is_unchosen_name(std::string_view name) {
    return name.starts_with("newplayer");
}

} // namespace character
