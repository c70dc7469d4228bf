/*
 * Holds the hangar's spoken lines as a constant table, each with its story phase, the portrait
 * that speaks it and the text. The landing controller picks a phase by number, and a search here
 * turns that number into a line. The table lives as long as the program, so the span and pointers
 * handed out stay valid and nobody has to free them.
 */
#include "screens/progression/carrier/carrier_story.h"

#include <array>

namespace carrier {

namespace {

// The numbers are tied to the constants and the ship table in carrier_rules, so renumbering a line
// means changing both. Descriptions take 3 to 6 and the lines for an owned ship 7 to 10, four
// apart for the same ship: the X-Type has 4 and 8. Purchase prompts are 14 plus the ship number,
// which leaves 18 empty because ship 4 is not sold. The array's size is deduced, so a new line
// needs no count changed.
constexpr std::array kLines = {
    StoryLine{1, Portrait::A,
              "Welcome back aboard the carrier, pilot! The bots are already on their way to refit your ship. "
              "While they work, the prestige ship showroom is right next door."},
    StoryLine{2, Portrait::C,
              "This is the showroom. These ships crown a pilot's achievements, and you earn them by "
              "gathering resources. Tap a ship and I'll tell you what it does."},
    StoryLine{3, Portrait::B, "The gold ship. Every run you fly in it brings home extra stardust."},
    StoryLine{4, Portrait::B,
              "The X-Type: a ghost ship of pure energy. You steer it apart from your own ship, and its "
              "weapons hit every bit as hard as yours."},
    StoryLine{5, Portrait::B,
              "The Evangel. Every kill adds a bit that fires arms and missiles beside you. Bits expire, so "
              "play fast and build yourself a swarm."},
    StoryLine{6, Portrait::B,
              "The Devastator fires missiles and arms with every tap. Pair it with auto-fire and nothing "
              "stands in its way."},
    StoryLine{7, Portrait::A,
              "Your very own gold ship, polished and fuelled. Equip it and bring home that "
              "extra stardust!"},
    StoryLine{8, Portrait::A,
              "Your own X-Type is waiting in the bay. Equip it and take its ghost into "
              "battle!"},
    StoryLine{9, Portrait::A, "Your own Evangel, ready when you are. Equip it and go build that swarm!"},
    StoryLine{10, Portrait::A, "Your own Devastator, armed to the teeth. Equip it and go make some noise!"},
    StoryLine{11, Portrait::A,
              "Good hunting out there, pilot. The carrier will be right here when you get "
              "back."},
    StoryLine{12, Portrait::A, "Engines hot, bay doors open. Fly safe!"},
    StoryLine{13, Portrait::A, "Off you go! Bring us back plenty of stardust."},
    StoryLine{14, Portrait::A, "The whole crew is watching the launch. Give them a show!"},
    StoryLine{15, Portrait::A,
              "Want the Devastator? Tap all three resource buttons: Megadust, crystals and cores. "
              "When all three are lit, it's yours."},
    StoryLine{16, Portrait::A,
              "Want the X-Type? Tap all three resource buttons: Megadust, crystals and cores. When "
              "all three are lit, it's yours."},
    StoryLine{17, Portrait::A,
              "Want the Evangel? Tap all three resource buttons: Megadust, crystals and cores. When "
              "all three are lit, it's yours."},
    StoryLine{19, Portrait::C,
              "Not enough Megadust yet. You earn it with every grand prestige and by trading in your "
              "inventory items."},
    StoryLine{20, Portrait::C, "Not enough crystal yet. The later bosses drop it, so keep pushing on."},
    StoryLine{21, Portrait::C, "Not enough cores yet. Only the final boss gives them up."},
    StoryLine{22, Portrait::B, "Congratulations, pilot! That prestige ship is yours now. Fly it proudly."},
};

} // namespace

std::span<const StoryLine> story_lines() {
    return kLines;
}

const StoryLine* story_line(int phase) {
    // The search takes the first match, so a second line with the same phase would never be found
    // through it. A phase without a line, such as 0 or 18, gives null, and the caller must test
    // for that before reading the text.
    for (const StoryLine& line : kLines)
        if (line.phase == phase) return &line;
    return nullptr;
}

} // namespace carrier
