/*
 * Decides what the checkpoint screen offers and where its moving parts stand, from plain arguments
 * alone. Level thresholds pick the buttons, rewards and waiting time, and frame counts become
 * scales and offsets. `checkpoint_drawing.cpp` feeds the start positions into `slide_offset` and
 * adds the results to its x coordinates. Text from outside enters only through `parse_cargo`,
 * which checks the slot before it fills a line.
 */
#include "battle/level/flow/checkpoint_rules.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/whole.h"
#include "core/common/easing.h"
#include "core/common/string_split.h"

namespace checkpoint {

namespace {

constexpr int kShortWait = 900;
constexpr int kLongWait = 1800;
constexpr double kMegadustNeeded = 4000;
constexpr double kCoresNeeded = 8;
constexpr double kCrystalsNeeded = 17;
constexpr double kScrollerWrap = 33;
constexpr double kScrollerStep = 2;

} // namespace

ButtonSet buttons_at(long long level) {
    // The two ranges do not touch: 139 to 420 gives the roll, 421 to 458 neither, and from 459 the
    // grand prestige button.
    return {level >= kAboutGrandFrom, level >= kRollFrom && level <= kRollTo};
}

bool about_grand_after_roll(long long level) {
    return level >= kGrandFrom;
}

bool shows_crystal(long long level) {
    return level >= kRollFrom;
}

bool shows_grand(long long level) {
    return level >= kGrandFrom;
}

int launch_wait(long long level) {
    return level >= kGrandFrom ? kLongWait : kShortWait;
}

bool eligible_for_grand(const GrandStanding& s) {
    // The multiplier applies to the sum of both parts: (1500 + 500) * 2 just reaches 4000. All
    // three conditions must hold.
    return (s.megadust_stardust + s.megadust_upgrades) * s.multiplier >= kMegadustNeeded &&
           s.cores + s.cores_owned >= kCoresNeeded && s.crystal_won + s.crystals >= kCrystalsNeeded;
}

double title_scale(int frame) {
    // Frame 0 gives 20.85, frame 10 gives 3.35 and frame 20 gives 0.85; the next frame jumps to 1.
    if (frame > kTitleFrames) return 1;
    const double u = static_cast<double>(kTitleFrames - frame) / kTitleFrames;
    return 0.85 + 20 * u * u * u;
}

double slide_offset(int frame, double start) {
    // The clamp holds the panel at `start` before its slide and at 0 after it, so callers may pass
    // frames outside the range.
    const int t = std::clamp(frame, 0, kSlideFrames);
    return scr_CubeEaseIn(t, start, -start, kSlideFrames);
}

double header_start(double view_width) {
    return view_width / 2 - 400;
}

double footer_start(double view_width) {
    return -view_width / 2 - 400;
}

double next_scroller(double offset) {
    offset += kScrollerStep;
    // From -208 in steps of 2 the last offset kept is 32; 34 wraps.
    return offset > kScrollerWrap ? kScrollerStart : offset;
}

std::string countdown_digit(int taps) {
    // Further taps stay at "0" instead of going negative.
    return std::to_string(3 - std::clamp(taps, 0, 3));
}

// The views point at string literals, so they stay valid after the return; text built at run time
// would not.
std::vector<std::string_view> explanation(bool eligible) {
    if (eligible)
        return {"Sublimate all stardust tree Ship Upgrades as well as all Stardust to gain Megadust, which "
                "can be "
                "used to buy Prestige Ships. You may only do this after level 419. Tap the Megadust button 3 "
                "times to proceed. You will lose:",
                "All Regular Upgrades", "All Powerups and Gold.", "Return to Level 1."};
    return {
        "Ineligible for Grand Prestige. You must generate at least enough Megadust, Crystals and Cores to "
        "buy a prestige ship. Trust me this is for your own good.",
        "Required:", "4000 Megadust", "17 Crystals", "8 Cores"};
}

std::optional<CargoLine> parse_cargo(std::string_view line) {
    const std::vector<std::string> f = string_split("-", line, 1);
    const std::optional<long long> slot = f.empty() ? std::nullopt : base::to_whole_number(f[0]);
    // The range is checked on the wide number, before the narrowing to `int` below.
    if (!slot || *slot < 0 || *slot >= kHangarSlots) return std::nullopt;
    CargoLine out;
    out.slot = static_cast<int>(*slot);
    out.out = f.size() > 1 && f[1] == "out";
    // Copies as many fields as there are: missing ones stay empty and those past the fifth text
    // are ignored.
    if (!out.out)
        for (std::size_t i = 0; i < out.texts.size() && i + 1 < f.size(); ++i)
            out.texts[i] = f[i + 1];
    return out;
}

} // namespace checkpoint
