#include "core/state/stat_commands.h"

#include <string>

#include "base/number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_readers.h"

namespace {

// A value as it arrived: the server's text, or the client's own number.
struct StatInput {
    std::string_view text;
    double number = 0;
    bool is_text = false;

    [[nodiscard]] double as_number() const { return is_text ? base::to_number(text) : number; }
    void store(StatStore& store, std::string_view key) const {
        if (is_text)
            store.set_text(key, text);
        else
            store.set_number(key, number);
    }
};

[[nodiscard]] bool is_powerup_key(std::string_view key) {
    return key == "s_lvl" || key == "m_lvl" || key == "d_lvl" || key == "f_lvl";
}

// The ship's own copy of generous mode. A ship of a type that has no class of its own yet has no such
// field and keeps nothing.
void copy_generous_mode(rt::Context& c, rt::InstanceId ship, double mode) {
    if (auto* s = c.world.find_as<GenerousModeShip>(ship)) s->generous_mode = mode;
}

// An operation on one ship, when it exists. A stale or empty id does nothing.
void call_ship(rt::Context& c, rt::InstanceId ship, int op) {
    if (c.world.find(ship)) c.world.call(ship, op);
}

void set_own_stat(rt::Context& c, std::string_view key, const StatInput& value) {
    Globals& g = *c.g;
    if (key == "c_g") {
        g.gold = value.as_number();
        g.gold_string = getNumberString(g.gold);
        return;
    }
    value.store(g.ourPlayerStats_ds, key);
    if (is_powerup_key(key)) {
        // The display rebuilds its counts on its next step.
        c.world.for_each("obj_powerup_display", [](rt::Instance& display) { display.set_timer(0, 1); });
    } else if (key == "m_g") {
        copy_generous_mode(c, g.local_ship, value.as_number());
    } else if (key == "pt_al") {
        call_ship(c, g.local_ship, 3); // rebuilds its arms package with or without premium pods
    }
}

void set_class_stat(rt::Context& c, int slot, std::string_view key, const StatInput& value) {
    Globals& g = *c.g;
    value.store(g.playerStats_ds_array[static_cast<std::size_t>(slot)], key);
    const rt::InstanceId ship = g.network_ship[static_cast<std::size_t>(slot)];
    if (key.starts_with("dron")) {
        call_ship(c, ship, 6); // the older drone keys: the ship makes its drones again
    } else if (key == "pt_al") {
        call_ship(c, ship, 3);
    } else if (key == "m_g") {
        copy_generous_mode(c, ship, value.as_number());
    }
}

void set_stat(rt::Context& c, std::string_view key, const StatInput& value, std::string_view owner) {
    if (owner == "setup") {
        set_own_stat(c, key, value);
        return;
    }
    const int slot = player_class_slot(owner);
    if (slot >= 0) set_class_stat(c, slot, key, value);
    // "self" is a reader's name only; any other owner writes nothing.
}

} // namespace

void bhv_sps(rt::Context& c, const rt::ScriptArgs& a) {
    bhv_sps(c, a[0], a[1], a[2]);
}

void bhv_sps(rt::Context& c, std::string_view key, std::string_view value, std::string_view owner) {
    set_stat(c, key, StatInput{value, 0, true}, owner);
}

void bhv_sps(rt::Context& c, std::string_view key, double value, std::string_view owner) {
    set_stat(c, key, StatInput{{}, value, false}, owner);
}

void bhv_sbs(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->balanceStats_ds.add_text_if_absent(a[0], a[1]);
}

void bhv_setStatCount(rt::Context& c, const rt::ScriptArgs&) {
    for (StatStore& store : c.g->playerStats_ds_array)
        store.clear();
}
