/*
 * Turns a player's class text into a slot or the local ship, and a ship class number into a type
 * name. The three rules share class_slot and differ in whether the player's own class is tested
 * first and in what an unknown text becomes. They return plain references and look up no ship.
 */
#include "battle/ships/ship_lookup_rules.h"

#include <array>

#include "core/state/player_classes.h"

namespace {

// Types without a class of their own yet are named by their game names.
constexpr std::array<std::string_view, 5> kShipTypes = {"obj_ship_a1", "obj_devastator", "obj_xtype",
                                                        "obj_evangel", "obj_ship_a1"};

ShipRef slot_ref(int slot) {
    return {ShipRef::Kind::Slot, slot};
}

} // namespace

std::optional<int> class_slot(std::string_view player_class) {
    // A negative slot means no class; turning it into an empty optional keeps it from being used
    // as an index.
    if (const int slot = player_class_slot(player_class); slot >= 0) return slot;
    return std::nullopt;
}

int spawn_slot(std::string_view player_class) {
    return class_slot(player_class).value_or(0);
}

ShipRef ship_by_rule_a(std::string_view player_class, std::string_view own_class, bool unknown_is_slot_0) {
    // Must come before the slot lookup, which would find a slot for the player's own class too.
    // With own class "beta", "beta" gives the local ship and "delta" gives slot 2.
    if (player_class == own_class) return {ShipRef::Kind::Local, 0};
    if (const auto slot = class_slot(player_class)) return slot_ref(*slot);
    return unknown_is_slot_0 ? slot_ref(0) : ShipRef{};
}

ShipRef ship_by_rule_b(std::string_view player_class) {
    return slot_ref(spawn_slot(player_class));
}

ShipRef ship_by_rule_c(std::string_view player_class) {
    if (const auto slot = class_slot(player_class)) return slot_ref(*slot);
    return {ShipRef::Kind::Local, 0};
}

std::string_view ship_type_of_class(double shp_cl) {
    // The index is compared as a double instead of casting the stat, so 1.5 or NaN matches no
    // entry rather than being cut down to one.
    for (std::size_t i = 0; i < kShipTypes.size(); ++i)
        if (shp_cl == static_cast<double>(i)) return kShipTypes[i];
    return {};
}

bool is_gold_ship(double shp_cl) {
    return shp_cl == 4;
}
