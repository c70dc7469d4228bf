/*
 * Keeps the whole script in constant tables and hands out entries by number. The story player
 * walks all phases once when it is created, copies each line and turns each portrait number into a
 * sprite name through story_portrait_name; later it asks story_phase again for the powerup flag of
 * the phase it enters. The lookups check their range, so a number outside the tables gives a
 * neutral entry and not a read past the end.
 */
#include "battle/level/story/story_script.h"

namespace {

// The speakers: the wing leader, the drone, the tactical officer, an open comms channel, the ship's
// alarm computer, the planetary scanner, a distress beacon, the engineer and the navigator.
constexpr std::array<std::string_view, 9> kPortraits = {
    "spr_ace_pilot_normal", "spr_story_drone",    "spr_story_tactical",
    "spr_story_comms",      "spr_story_alarm",    "spr_story_scanner",
    "spr_story_beacon",     "spr_story_engineer", "spr_story_navigator",
};

// Named because two neighbouring rows share it, so that a change of wording reaches both.
constexpr std::string_view kCrashSite =
    "We have reached the crash site. Ace, do you read us? Respond on this channel if you can hear me.";
constexpr std::string_view kFarewell = "That's all I can teach you. The enemy's core lies ahead, deep inside "
                                       "their base. Good hunting, pilot. Ace out.";

// The row's position is its phase number, so inserting or removing a row shifts every later phase
// and the phase numbers tested in the story player must move with it. Each row holds text,
// portrait and powerup flag: phase 3 is the fourth row, and its portrait 2 selects
// "spr_story_drone". Adjacent literals join without a separator, so a split line needs its space
// inside the quotes. Too many rows fail to compile, but missing ones would silently become empty
// lines.
constexpr std::array<StoryPhase, kStoryPhases> kScript = {{
    {"Welcome aboard, pilot. I'm Ace, your wing leader. Tap anywhere on the screen to open fire on the enemy "
     "ships.",
     1, 0},
    {"Scanners show a powerup in this wave. Shoot down the glowing ship and collect it to raise your weapon "
     "strength.",
     1, 1},
    {"Spend powerups in the Arms menu to upgrade your guns. Missiles and drones will come online later in "
     "the "
     "campaign.",
     1, 0},
    {"Drone unit D-7 reporting for duty. Combat subroutines loaded. Shall I begin the target analy-", 2, 0},
    {"Careful, these enemies are heavily armored! And there is something huge closing in on long-range "
     "radar.",
     3, 0},
    {"Intercepted transmission: the contact is a battle station, and it is charging a weapon aimed right at "
     "us!",
     4, 0},
    {"TERRAIN ALERT! Hull breach on all decks. Main drive failing. Brace for impact! Pull up! Pull up!", 5,
     0},
    {"Damage report: the main drive is offline. We need high-energy fuel (HEF) to fly again. Opening the "
     "system map.",
     5, 0},
    {"Long-range scan complete: HEF deposits on the jungle world. I am also picking up a faint distress "
     "signal.",
     6, 0},
    {"...this is Ace... crashed on the alien world... fighter trapped... if anyone can hear this, please "
     "respond...",
     7, 0},
    {"HEF tanks are full! Give me a few minutes and I'll patch the main drive and the drone bay back "
     "together.",
     8, 1},
    {"Repairs complete. Upgrade the drone computer in the Drone menu, then install me in a free drone slot.",
     2, 1},
    {"Uncommon and rare drones hit much harder than common ones. Keep an eye out for them in your loot "
     "crates.",
     2, 1},
    {"Course plotted for the alien world. Ace's beacon is still transmitting. Hold on, Ace, we are on our "
     "way.",
     9, 1},
    {kCrashSite, 9, 1},
    {kCrashSite, 9, 1},
    {"I read you! My fighter is locked in a crystal growth and my guns can't crack it. Your missiles should "
     "break me free!",
     4, 1},
    {"I'm free! Thank you, pilot. Take my spare fighter: upgrade the fighter computer and install it in the "
     "Fighter menu.",
     1, 1},
    {"Fighters fly at your side in battle, and between fights you can send them on missions to gather "
     "resources.",
     1, 1},
    {"Missions burn fighter fuel. When the tanks run dry, prestige to refuel them and come back even "
     "stronger.",
     1, 1},
    {kFarewell, 1, 1},
    {kFarewell, 1, 1},
}};

// Has static storage, because story_phase returns a reference to it.
constexpr StoryPhase kNoPhase{"", 1, 0};

constexpr std::string_view kDragHint =
    "Drag your ship left or right to switch lanes. Capital ships fire heavy shots that your shields cannot "
    "hold off for long, so slide out of their path and keep firing from a safe lane, pilot.";

} // namespace

std::string_view story_portrait_name(int portrait) {
    // Portraits count from 1 and the array from 0: 1 reads index 0 and 9 reads index 8, while 0
    // and 10 give an empty name.
    if (portrait < 1 || portrait > static_cast<int>(kPortraits.size())) return {};
    return kPortraits[static_cast<std::size_t>(portrait - 1)];
}

const StoryPhase& story_phase(int phase) {
    // Phase -1, the story player's value before the opening starts, is caught here, as is 22, one
    // past the last row.
    if (phase < 0 || phase >= kStoryPhases) return kNoPhase;
    return kScript[static_cast<std::size_t>(phase)];
}

std::string_view story_drag_hint() {
    return kDragHint;
}
