// The rules of the checkpoint screen as pure functions: which buttons a level offers, how long the
// automatic launch waits, who may take the grand prestige, the animation curves, the texts of the grand
// prestige panel and the cargo lines the server sends while the screen shows.
//
// The screen (`obj_checkpoint_transition`) only wires these to its timers and drawing, so every rule is
// tested on plain values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace checkpoint {

// The levels that change what the screen offers.
inline constexpr long long kRollFrom = 139;       // a crystal line, and the roll up to kRollTo
inline constexpr long long kRollTo = 420;         // the last level with a roll, inclusive
inline constexpr long long kGrandFrom = 419;      // cores, the grand prestige panel and the long wait
inline constexpr long long kAboutGrandFrom = 459; // "About Grand Prestige" at once

// What the buttons step makes at a level.
struct ButtonSet {
    bool about_grand = false; // "About Grand Prestige"
    bool roll = false;        // "Roll for Crystal" instead of "Launch!"
};
[[nodiscard]] ButtonSet buttons_at(long long level);
// Whether the revealing roll also offers "About Grand Prestige" beside "Launch!".
[[nodiscard]] bool about_grand_after_roll(long long level);
// Whether the rewards show a crystal line, the cores line, and the grand prestige panel in place of the
// next planet.
[[nodiscard]] bool shows_crystal(long long level);
[[nodiscard]] bool shows_grand(long long level);

// The automatic launch's first wait: 900 steps, 1800 from level 419. A wait that finds rolls left
// re-arms for kLaunchRetrySteps, also from 419.
[[nodiscard]] int launch_wait(long long level);
inline constexpr int kLaunchRetrySteps = 900;

// The grand prestige's three conditions: Megadust (both parts times the multiplier) of at least 4000,
// cores (`crs_x` + `c_crs`) of at least 8 and crystals (the won one + `c_cry`) of at least 17.
struct GrandStanding {
    double megadust_upgrades = 0, megadust_stardust = 0, multiplier = 0;
    double cores = 0, cores_owned = 0;
    double crystal_won = 0, crystals = 0;
};
[[nodiscard]] bool eligible_for_grand(const GrandStanding& s);

// The title's scale at title frame f: 0.85 + 20 ((20 - f) / 20)^3 up to frame 20, then 1.
[[nodiscard]] double title_scale(int frame);
inline constexpr int kTitleFrames = 20;
// A panel's sideways offset at slide frame f (0 to 20) from `start` to 0 along the cubic ease-in.
[[nodiscard]] double slide_offset(int frame, double start);
inline constexpr int kSlideFrames = 20;
// Where the header and the footer start, by the view width.
[[nodiscard]] double header_start(double view_width);
[[nodiscard]] double footer_start(double view_width);
// The scroller strip's offset one step on: 2 further, back to -208 once above 33.
[[nodiscard]] double next_scroller(double offset);
inline constexpr double kScrollerStart = -208;

// The countdown digit of the Megadust button for 0 to 3 taps: "3", "2", "1", "0".
[[nodiscard]] std::string countdown_digit(int taps);

// The grand prestige explanation, one text a line.
[[nodiscard]] std::vector<std::string_view> explanation(bool eligible);

// One cargo line of a hangar slot ("<slot>-out" or "<slot>-<arms>-<missile>-<drone>-<fighter>-<prestige>"):
// the slot 0 to 7 and, unless the fighter is out, the five texts. Any other slot, or an empty line,
// gives nothing.
struct CargoLine {
    int slot = 0;
    bool out = false;
    std::array<std::string, 5> texts{}; // arms, missile, drone, fighter, prestige
};
[[nodiscard]] std::optional<CargoLine> parse_cargo(std::string_view line);
inline constexpr int kHangarSlots = 8;

} // namespace checkpoint
