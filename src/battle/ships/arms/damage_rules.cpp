/*
 * Turns a munition's stats and an enemy's counters into a damage figure and a kill verdict, with
 * no game object touched. hit_damage works on its own copy of the stacks and hands the raised copy
 * back in its result, so the caller has to store it on the enemy. The damage it returns is what
 * enemy_after_hit then takes off the hit points.
 */
#include "battle/ships/arms/damage_rules.h"

#include "battle/ships/arms/bounded_math.h"

namespace {

struct Threshold {
    int above;
    int multiplier;
};

// The highest threshold must come first, as the lookup returns the first row that fits: with {10,
// 2} in front, stacks of 101 and 101 would give 2, not 5.
constexpr Threshold kThresholds[] = {{100, 5}, {60, 4}, {30, 3}, {10, 2}};

} // namespace

int cross_attack_multiplier(CrossStacks stacks) {
    for (const Threshold& t : kThresholds)
        if (stacks.emp_stax > t.above && stacks.bleed_stax > t.above) return t.multiplier;
    return 1;
}

HitDamage hit_damage(const Hit& hit, CrossStacks stacks) {
    double damage = damage_bounded(hit.damage);
    if (hit.critical > 0) damage = damage_times(damage, damage_times(hit.c_mp, hit.critical));
    if (hit.player_shot) {
        int& stack = hit.own_shot ? stacks.emp_stax : stacks.bleed_stax;
        // With stacks of 29 and 31, an own shot makes the first 30, which is not above 30, so the
        // hit deals x2; the next one makes it 31 and deals x3.
        if (stack < kStackCap) stack += 1;
    }
    damage = damage_times(damage, cross_attack_multiplier(stacks));
    return {damage, stacks};
}

EnemyAfterHit enemy_after_hit(double hp, int flash_ticks, double damage, int start_flash_ticks) {
    EnemyAfterHit after;
    after.hp = damage_plus(hp, -damage);
    after.flash_ticks = flash_ticks == 0 ? start_flash_ticks : flash_ticks;
    after.killed = after.hp <= 0;
    return after;
}

bool damage_number_allowed(int numbers_count) {
    return numbers_count < kDamageNumberCap;
}

double shot_damage(double s_lvl, double s_dmg, double ad_x) {
    return damage_times(damage_times(damage_plus(s_lvl, 1), s_dmg), ad_x);
}

double drone_shot_damage(const DroneGunStats& stats) {
    double damage = damage_bounded(stats.computer_damage);
    // The three stats are added before they multiply: 0.1, 0.2 and 0.3 give x1.6.
    if (stats.drone_address > 4)
        damage = damage_times(
            damage, damage_plus(damage_plus(damage_plus(1, stats.d_dlvl5), stats.d_dlvl6), stats.d_dlvl7));
    return damage_times(damage_times(damage, damage_plus(stats.d_lvl, 1)), stats.dd_x);
}
