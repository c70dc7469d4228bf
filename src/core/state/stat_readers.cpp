/*
 * Reads first turn an owner name into one of the stat stores in the globals, then look the key up
 * there; an owner without a store skips the lookup and gets the default. Balance values have one
 * store and need no owner.
 */
#include "core/state/stat_readers.h"

#include "core/state/globals.h"
#include "core/state/player_classes.h"

const StatStore* stat_store_for_reading(rt::Context& c, std::string_view owner) {
    if (owner == "self") return &c.g->ourPlayerStats_ds;
    const int slot = player_class_slot(owner);
    // This points at the live store, so later writes show through it.
    return slot < 0 ? nullptr : &c.g->playerStats_ds_array[static_cast<std::size_t>(slot)];
}

double getPlayerStat(rt::Context& c, std::string_view key, std::string_view owner) {
    const StatStore* store = stat_store_for_reading(c, owner);
    return store ? store->number(key) : 0;
}

std::string getPlayerString(rt::Context& c, std::string_view key, std::string_view owner) {
    const StatStore* store = stat_store_for_reading(c, owner);
    return store ? store->text(key) : std::string();
}

double getBalanceStat(rt::Context& c, std::string_view key) {
    return c.g->balanceStats_ds.number(key);
}

double getHighestPlayerStat(rt::Context& c, std::string_view key) {
    const double own = getPlayerStat(c, key, "self");
    if (c.g->wingmate_class.empty()) return own;
    // Own 3 and wingmate 5 give 5.
    const double wingmate = getPlayerStat(c, key, c.g->wingmate_class);
    return wingmate > own ? wingmate : own;
}

double getLowestPlayerStat(rt::Context& c, std::string_view key) {
    const double own = getPlayerStat(c, key, "self");
    if (c.g->wingmate_class.empty()) return own;
    // A wingmate whose store lacks the key counts as 0, so own 3 then gives 0.
    const double wingmate = getPlayerStat(c, key, c.g->wingmate_class);
    return wingmate < own ? wingmate : own;
}
