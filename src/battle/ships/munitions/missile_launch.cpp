/*
 * Turns a caster's name into a ship and its stats into missiles. start_barrage builds one order
 * per missile and hands it through launch_rounds to launch_counted_missile, which makes it and
 * raises the ship's count. start_timed_barrage makes no missile itself: it creates an
 * obj_barrage_creator, whose volleys come back through launch_rounds. The state they share sits on
 * the ship: current_missiles and missile_overflow_damage grow here, and obj_missile lowers the one
 * when it ends and empties the other when it hits.
 */
#include "battle/ships/munitions/missile_launch.h"

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/munitions/missile_rules.h"
#include "battle/ships/munitions/obj_barrage_creator.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_lookup_rules.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

namespace {

// The ship a barrage names: `self_name` ("self" or "setup") the local ship flying as "self", a class
// its slot's ship; any other text none.
struct Caster {
    obj_ship_base* ship = nullptr;
    std::string owner;
};

Caster caster_of(rt::Context& c, std::string_view who, std::string_view self_name) {
    Globals& g = *c.g;
    // The owner becomes "self" even when the caller matched "setup", so later stat reads and ship
    // lookups get one name for the local ship.
    if (who == self_name) return {c.world.find_as<obj_ship_base>(g.local_ship), "self"};
    const std::optional<int> slot = class_slot(who);
    if (!slot) return {};
    return {c.world.find_as<obj_ship_base>(g.network_ship[static_cast<std::size_t>(*slot)]),
            std::string(who)};
}

} // namespace

double missile_cell(rt::Context& c, std::string_view owner, int column) {
    const long long row = base::to_whole(getPlayerStat(c, "m_type", owner)) + 1;
    return base::to_number(c.g->missile_data.at(row, column));
}

double plain_missile_damage(rt::Context& c, std::string_view owner) {
    // The + 1 lets level 0 deal one m_dmg; level 4 with m_dmg 10 gives 50.
    return (getPlayerStat(c, "m_lvl", owner) + 1) * getPlayerStat(c, "m_dmg", owner);
}

bool has_missile_room(const obj_ship_base& ship) {
    return ship.current_missiles <= ship.missile_allowed;
}

obj_missile* make_missile(rt::Context& c, const MissileOrder& order) {
    auto* missile = c.world.create<obj_missile>(order.x, order.y);
    if (!missile) return nullptr;
    missile->_owner = order.owner;
    missile->_damage = order.damage;
    missile->image_index = missile_cell(c, order.owner, kMissileFrameColumn);
    missile->original_x = order.original_x;
    missile->set_motion(order.direction, order.speed);
    missile->set_timer(obj_missile::kClimbTimer, order.climb_steps);
    return missile;
}

obj_missile* launch_counted_missile(rt::Context& c, obj_ship_base& ship, const MissileOrder& order) {
    if (!has_missile_room(ship)) return nullptr;
    obj_missile* missile = make_missile(c, order);
    if (!missile) return nullptr;
    // Set together with the increment below: on_destroy uses this id to give the place back, so
    // one without the other would leave the count wrong.
    missile->counted_ship = ship.id();
    ship.current_missiles += 1;
    return missile;
}

void launch_rounds(obj_ship_base& ship, double rounds, int slots, double banked_damage,
                   const std::function<bool(long long i, int slot)>& make) {
    for (long long i = 0; i < rounds; ++i)
        for (int j = 0; j < slots; ++j) {
            if (has_missile_room(ship) && make(i, j)) continue;
            // The loop would bank this missile and every later one: one sum for all of them.
            const double left = (rounds - static_cast<double>(i)) * slots - j;
            // With 3 rounds of 2 slots stopping at i = 1, j = 1, left is (3 - 1) * 2 - 1 = 3: this
            // missile and both of the last round.
            ship.missile_overflow_damage += left * banked_damage;
            return;
        }
}

void start_barrage(rt::Context& c, std::string_view who) {
    using namespace missile_rules;
    if (c.g->in_transition != 0) return;
    const Caster caster = caster_of(c, who, "self");
    if (!caster.ship) return;
    obj_ship_base& ship = *caster.ship;
    // A table multiple of 3 with mc_mp 0.5 gives n = 2.5, which barrage_rounds turns into 3
    // rounds.
    const double n =
        missile_cell(c, caster.owner, kMissileMultipleColumn) - 1 + getPlayerStat(c, "mc_mp", caster.owner);
    const double rounds = barrage_rounds(n);
    const double damage = plain_missile_damage(c, caster.owner);
    const int level = ship.missile_slots();
    // Angle and climb time depend on i alone, so the slots of one round fly in parallel.
    // original_x stays 0, so a missile that wraps comes back at the ship's own x, not at its
    // slot's offset.
    launch_rounds(ship, rounds, level, damage, [&](long long i, int j) {
        const MissileOrder order{.x = ship.x + ship.missile_offset(j),
                                 .y = ship.y,
                                 .owner = caster.owner,
                                 .damage = damage,
                                 .direction = barrage_angle(rounds, i),
                                 .speed = kBarrageSpeed,
                                 .climb_steps = static_cast<double>(barrage_climb_steps(i))};
        return launch_counted_missile(c, ship, order) != nullptr;
    });
}

void start_timed_barrage(rt::Context& c, std::string_view who) {
    if (c.g->in_transition != 0) return;
    const Caster caster = caster_of(c, who, "setup");
    if (!caster.ship) return;
    auto* barrage = c.world.create<obj_barrage_creator>(c.g->view_width / 2.0, c.g->view_height / 2.0);
    if (!barrage) return;
    // An id is kept, not the pointer, because the barrage must look the ship up again at each
    // volley and cope with its being gone.
    barrage->owning_ship = caster.ship->id();
    barrage->owning_class = caster.owner;
}
