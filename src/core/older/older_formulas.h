// The formulas and name lookups of the older four-weapon economy.
//
// Before the arms and missile trees the game had beam, vulcan, homing and turret weapons bought level by
// level on geometric price curves, paid in four resources, with karma and a black market. The current
// game no longer uses any of it, but the server still knows these scripts by name and may name one in a
// command, and every name it sends must answer; so they behave as they always did, reading the older stat
// and balance keys. Each formula exists twice: as a plain function returning its value, and as a script
// the server can run, which traces the value (there is nobody to give it to).
//
// The older per-ship drone and ability tables were never shipped with this client: whatever a formula
// would read from them reads as 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"
#include "runtime/types.h"

// --- damage and price curves ---------------------------------------------------------------------------
[[nodiscard]] double incGetDamage(double a, double b);
// a × b × the balance value of the weapon's damage base; the third value of the older call is not used.
[[nodiscard]] double incGetDamageVulc(rt::Context& c, double a, double b);
[[nodiscard]] double incGetDamageHoming(rt::Context& c, double a, double b);
[[nodiscard]] double incGetDamageBeam(rt::Context& c, double a, double b);
[[nodiscard]] double incGetDamageTurret(rt::Context& c, double a, double b);

// The price of `purchase_increment` levels bought from level n on: base × 100 × r^(n − 1) × (r^k − 1) /
// (r − 1). A ratio of exactly 1 is the flat curve, k levels at base × 100 each.
[[nodiscard]] double incGetCost(rt::Context& c, double base, double ratio, double level);
// The price of k drone levels from level n on: B × 10 × 1.1^n × (1.1^k − 1) / 0.1, B the own stat
// `drone_base<drone>`, or the older drone table's base when that is 0.
[[nodiscard]] double incGetDroneCostNoIncrement(rt::Context& c, double drone, double level, double count);
[[nodiscard]] double incGetDroneCost(rt::Context& c, double drone, double level);
// B × `inc_exponent`^P × 100 with B from the older ability table and P 1, 8, 16, 32, 48, 64, 82, 128,
// 192, 256 for the levels 0 to 9 (a level below 0 as 0), 312 × (level − 9) above.
[[nodiscard]] double incGetAbilityCost(rt::Context& c, double ship_type, double ability, double level);
// A drone's damage with the stats of the ship's owner; nothing for no ship, a destroyed one or one that
// flies for no player (only the local ship and the partner slots have an owner).
[[nodiscard]] std::optional<double> incGetDamageDrone(rt::Context& c, double drone, double multiplier,
                                                      rt::InstanceId ship);

// --- power levels --------------------------------------------------------------------------------------
// The power level 1 to 11 of an amount: 2 from 5, 3 from 10, 4 from 25, ... 11 from 3200.
[[nodiscard]] int incGetLevels(double amount);
// By power level 1 to 11 (a level is read as its whole part; below 1 as 1, above 11 as 11): the least
// amount of the level, its damage bonus and the bonus in percent.
[[nodiscard]] double incGetPowerLevelReqs(double level);
[[nodiscard]] double getDamageBonusMult(double level);
[[nodiscard]] double getDamageBonusMultDraw(double level);

// --- market and resources ------------------------------------------------------------------------------
// The black-market price of a rarity 0 to 3; any other rarity costs 100 plus the premium.
[[nodiscard]] double getSecretShopCost(rt::Context& c, double rarity);
// Own `greenium`, `reddite`, `purpline`, `bluekon`, `experience` or `karma` for 0 to 5; 0 otherwise.
[[nodiscard]] double getResourceByNumber(rt::Context& c, double number);
// The resource a weapon is paid in, by name ("beam") or number ("0"): "greenium", "reddite", "purpline",
// "bluekon"; the empty text for anything else.
[[nodiscard]] std::string_view getResourceReq(std::string_view weapon);

// --- names ---------------------------------------------------------------------------------------------
// "Beam", "Vulcan", "Homing", "Turret" for 0 to 3 (lower case in the second); "" otherwise.
[[nodiscard]] std::string_view getDamageTypeName(double type);
[[nodiscard]] std::string_view getDamageTypeNameLowercase(double type);
// What a drone of a weapon fires: "Impacts" (vulcan), "Blasts" (beam), "Beams" (homing), "Bounces"
// (turret); "" otherwise.
[[nodiscard]] std::string_view getDroneMunitionName(std::string_view weapon);
// A code letter "a" to "l" on a grid three wide, filled row by row: its column and its row ("k" is 1, 3).
// -1 for anything else.
[[nodiscard]] int getCodeCoordX(std::string_view letter);
[[nodiscard]] int getCodeCoordY(std::string_view letter);
// The rank of an amount of experience and its picture number joined by "#": "Pilot#0" up to 5, then
// "Wing Pilot#1" above 5, ..., "Nonary Admiral#15" above 500.
[[nodiscard]] std::string getRankNW(double experience);

// --- arms bonuses --------------------------------------------------------------------------------------
// Recomputes the older damage bonus of every player ship (the partner slots, then the local ship) from
// its owner's `arms<i>` power levels, and the four weapon multipliers (`beamMult` ...) from them.
void updateArmsBonuses(rt::Context& c);

// --- the scripts the server can name -------------------------------------------------------------------
void incGetDamage(rt::Context& c, const rt::ScriptArgs& a);
void incGetDamageVulc(rt::Context& c, const rt::ScriptArgs& a);
void incGetDamageHoming(rt::Context& c, const rt::ScriptArgs& a);
void incGetDamageBeam(rt::Context& c, const rt::ScriptArgs& a);
void incGetDamageTurret(rt::Context& c, const rt::ScriptArgs& a);
void incGetCost(rt::Context& c, const rt::ScriptArgs& a);
void incGetDroneCostNoIncrement(rt::Context& c, const rt::ScriptArgs& a);
void incGetDroneCost(rt::Context& c, const rt::ScriptArgs& a);
void incGetAbilityCost(rt::Context& c, const rt::ScriptArgs& a);
void incGetDamageDrone(rt::Context& c, const rt::ScriptArgs& a);
void incGetLevels(rt::Context& c, const rt::ScriptArgs& a);
void incGetPowerLevelReqs(rt::Context& c, const rt::ScriptArgs& a);
void getDamageBonusMult(rt::Context& c, const rt::ScriptArgs& a);
void getDamageBonusMultDraw(rt::Context& c, const rt::ScriptArgs& a);
void getSecretShopCost(rt::Context& c, const rt::ScriptArgs& a);
void getResourceByNumber(rt::Context& c, const rt::ScriptArgs& a);
void getResourceReq(rt::Context& c, const rt::ScriptArgs& a);
void getDamageTypeName(rt::Context& c, const rt::ScriptArgs& a);
void getDamageTypeNameLowercase(rt::Context& c, const rt::ScriptArgs& a);
void getDroneMunitionName(rt::Context& c, const rt::ScriptArgs& a);
void getCodeCoordX(rt::Context& c, const rt::ScriptArgs& a);
void getCodeCoordY(rt::Context& c, const rt::ScriptArgs& a);
void getRankNW(rt::Context& c, const rt::ScriptArgs& a);
void updateArmsBonuses(rt::Context& c, const rt::ScriptArgs& a);
