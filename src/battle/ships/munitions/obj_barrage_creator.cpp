/*
 * Fires single-round volleys for one ship until its end timer destroys it. One timer re-arms
 * itself and calls volley, which looks the ship up by id and sends its orders through
 * launch_rounds. Whoever creates it must set owning_ship and owning_class before the first volley.
 */
#include "battle/ships/munitions/obj_barrage_creator.h"

#include "battle/ships/munitions/missile_launch.h"
#include "battle/ships/munitions/missile_rules.h"
#include "battle/ships/obj_ship_base.h"
#include "core/state/stat_readers.h"

void obj_barrage_creator::on_create(rt::Context&) {
    visible = false;
    set_timer(kVolleyTimer, missile_rules::kBarrageVolleySteps);
    set_timer(kEndTimer, missile_rules::kBarrageLifeSteps);
}

void obj_barrage_creator::on_timer(rt::Context& c, int timer) {
    if (timer == kVolleyTimer) {
        // Re-armed before the volley, so one that returns early does not end the barrage.
        set_timer(kVolleyTimer, missile_rules::kBarrageVolleySteps);
        volley(c);
    } else if (timer == kEndTimer) {
        c.world.destroy(this);
    }
}

void obj_barrage_creator::volley(rt::Context& c) {
    using namespace missile_rules;
    auto* ship = c.world.find_as<obj_ship_base>(owning_ship);
    if (!ship) return;
    // irandom(40) less 20, drawn once, so all slots move together and keep their spacing.
    const double shift = static_cast<double>(c.random.irandom(2 * kBarrageShift) - kBarrageShift);
    if (!(getPlayerStat(c, "m_type", owning_class) > 0)) return;
    // Damage comes from owning_class, while the missile's picture and owner follow the ship's
    // _owner.
    const double damage = plain_missile_damage(c, owning_class);
    launch_rounds(*ship, 1, ship->missile_slots(), damage, [&](long long, int slot) {
        const MissileOrder order{.x = ship->x + shift + ship->missile_offset(slot),
                                 .y = ship->y,
                                 .owner = ship->_owner,
                                 .damage = damage,
                                 .direction = 270,
                                 .speed = kVolleySpeed,
                                 .climb_steps = kClimbSteps};
        return launch_counted_missile(c, *ship, order) != nullptr;
    });
}
