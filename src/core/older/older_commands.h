// Server commands left from the older economy.
//
// The server still sends the commands of the older economy: a numbered-slot inventory, upgrade and
// achievement flags, energy. Nothing in the current game reads what those carry, but a command that names no
// client script ends the connection, so every one of them is accepted and stores what it brings. Slots,
// positions and ids come from the server and are checked: one that names nothing is ignored, never read or
// written past an end.
#pragma once

#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"

// Server command: flag text. Every character sets the older upgrade flag at its position: 1 for "1",
// else 0. An empty text changes nothing.
void bhv_gotUpgradeList(rt::Context& c, const rt::ScriptArgs& a);

// Server command: slot, name, rarity, image. Remembers the slot as `current_slot` and fills those three
// fields of the older inventory slot.
void bhv_set_ia(rt::Context& c, const rt::ScriptArgs& a);
// Server command: base, exponent, item id, quantity, slot. Fills the slot from the older equipment table
// (`game_data_eq`, row item id + 1), with a damage bonus by the own `ship_type`. An id outside the table
// is ignored.
void bhv_set_ib(rt::Context& c, const rt::ScriptArgs& a);
// Server command: slot. The slot's quantity becomes 0.
void bhv_emptyInvSlot(rt::Context& c, const rt::ScriptArgs& a);

// Server command: no arguments. The own older stats `drones0` to `drones27` and `ability0` to `ability4`
// become 0.
void bhv_zeroUpgrades(rt::Context& c, const rt::ScriptArgs& a);
// Server command: no arguments. Copies the own `energy` and `energyMax` into `energy` and `max_energy`
// and removes the energy button.
void bhv_updateEnergy(rt::Context& c, const rt::ScriptArgs& a);
// Server command: flag text, one digit per achievement in the order of getAchievementLocation. An
// achievement whose position the text does not reach keeps its state.
void bhv_setAchievements(rt::Context& c, const rt::ScriptArgs& a);

// Where an achievement's digit stands in the flag text: achievement 0 at 18, 1 to 18 at 0 to 17; -1 for
// any other number (there are at most 19).
[[nodiscard]] int getAchievementLocation(long long achievement);
// The achievement whose digit stands at a position (the inverse); -1 outside 0 to 18.
[[nodiscard]] int getAchievementFromLocation(long long position);

// The slot number a text names: a whole number from 0 to the largest int. Anything else (negative,
// fractional, junk) names no slot and gives -1.
[[nodiscard]] int older_slot_number(std::string_view text);
