/*
 * Applies one munition hit to an enemy, from reading the stats to the floating number.
 * dealDamageXY has hit_damage work out the damage, writes the raised stacks back and passes the
 * damage to land_hit, which lowers the hit points and may destroy the enemy. The number comes last
 * and is shown for a killing hit too. The global numbers_count is shared by all hits: it is tested
 * before a number is made and raised afterwards.
 */
#include "battle/ships/arms/deal_damage.h"

#include "base/whole.h"
#include "battle/ships/arms/critical_rules.h"
#include "battle/ships/arms/damage_rules.h"
#include "battle/ships/munitions/obj_munition_base.h"
#include "battle/ships/obj_evangel.h"
#include "battle/ships/texts/obj_damage_number.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"

namespace {

constexpr std::string_view kOwnShots = "self";

} // namespace

int scr_rollCritical(rt::Context& c, double chance) {
    return roll_critical(chance, c.random);
}

bool land_hit(rt::Context& c, rt::Instance& enemy, EnemyFields& fields, double damage, double explosion_x,
              double explosion_y, bool adds_bits) {
    const EnemyAfterHit after =
        enemy_after_hit(fields._hp, fields._flash_ticks, damage, c.g->start_flash_ticks);
    fields._hp = after.hp;
    fields._flash_ticks = after.flash_ticks;
    // Hit points and flash are already stored here, so a surviving enemy keeps both; what follows
    // belongs to a kill.
    if (!after.killed) return false;
    c.world.create(kKillExplosionType, explosion_x, explosion_y);
    // Every evangel of the game gains a bit on every kill, by anyone.
    if (adds_bits) c.world.call(obj_evangel::kTypeName, ship_ops::kAddBit);
    c.world.destroy(&enemy);
    return true;
}

void show_damage_number(rt::Context& c, double x, double y, int crit, double damage) {
    auto* number = c.world.create<obj_damage_number>(x, y);
    // A number that could not be created must not be counted, or it would use up a place under the
    // cap.
    if (!number) return;
    c.g->numbers_count += 1;
    number->crit = crit;
    number->damage_string = getNumberString(damage);
}

void dealDamageXY(rt::Context& c, obj_munition_base& munition, rt::Instance& enemy, std::string_view,
                  double x, double y) {
    auto* fields = dynamic_cast<EnemyFields*>(&enemy);
    if (!fields || !enemy.alive()) return;
    // One whole level serves both the damage and the look of the number, so the two agree.
    const int level = base::to_int(munition.critical);
    const Hit hit{.damage = munition._damage,
                  .critical = level,
                  .c_mp = getPlayerStat(c, "c_mp", munition._owner),
                  .player_shot = munition.player_shot == 1,
                  .own_shot = munition._owner == kOwnShots};
    const HitDamage dealt = hit_damage(hit, {fields->emp_stax, fields->bleed_stax});
    // hit_damage raised a copy; without these two writes the stacks would start from their old
    // values at the next hit.
    fields->emp_stax = dealt.stacks.emp_stax;
    fields->bleed_stax = dealt.stacks.bleed_stax;
    land_hit(c, enemy, *fields, dealt.damage, enemy.x, enemy.y, true);
    // The number stands at the caller's point, while the explosion above uses the enemy's own
    // position.
    if (damage_number_allowed(c.g->numbers_count)) show_damage_number(c, x, y, level, dealt.damage);
}
