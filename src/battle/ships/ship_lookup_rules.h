// Which ship a class names, and which ship type a player flies.
//
// A game has up to three players, "alpha", "beta" and "delta", and every client keeps the other players'
// ships in one slot per class (0, 1, 2; the AI fighter also lives in slot 2), its own ship apart as the
// local ship. Commands name ships by class, under three rules:
// - the fire, rank and second-form commands (rule A): the local player's own class is the local ship,
//   another class its slot; a text that is no class names slot 0 for the rank commands and no ship for
//   the others;
// - the partner's tap (rule B): always the slot, never the local ship; a text that is no class names
//   slot 0;
// - the ship lookup (rule C): the three classes are their slots even when one is the player's own, and
//   any other text ("self") is the local ship.
// These give the slot or the local ship; a slot that is empty or whose ship is gone is still no ship,
// which the caller sees when it looks the ship up.
#pragma once

#include <optional>
#include <string_view>

// The slot of a class: alpha 0, beta 1, delta 2; none for any other text (compared exactly).
[[nodiscard]] std::optional<int> class_slot(std::string_view player_class);

// The slot a new partner ship is kept in: the class's slot, slot 0 for any other text.
[[nodiscard]] int spawn_slot(std::string_view player_class);

struct ShipRef {
    enum class Kind { None, Local, Slot };
    Kind kind = Kind::None;
    int slot = 0; // for Kind::Slot
};

// Rule A. `unknown_is_slot_0` is set for the rank commands.
[[nodiscard]] ShipRef ship_by_rule_a(std::string_view player_class, std::string_view own_class,
                                     bool unknown_is_slot_0);
// Rule B.
[[nodiscard]] ShipRef ship_by_rule_b(std::string_view player_class);
// Rule C.
[[nodiscard]] ShipRef ship_by_rule_c(std::string_view player_class);

// The ship type a player flies by the owner's ship class stat (`shp_cl`), compared exactly: 0 the
// starting ship, 1 the devastator, 2 the X-type, 3 the evangel, 4 the gold ship (flown as the starting
// ship, its picture aside); any other value flies nothing and gives the empty name.
[[nodiscard]] std::string_view ship_type_of_class(double shp_cl);

// The gold ship's picture, and whether a ship class is the gold ship (4, exactly): it flies as the
// starting ship and shows this picture in place of the owner's skin.
inline constexpr const char* kGoldShipSprite = "spr_prestige_gold";
[[nodiscard]] bool is_gold_ship(double shp_cl);
