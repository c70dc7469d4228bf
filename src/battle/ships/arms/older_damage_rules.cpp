/*
 * Works out one hit of the older economy from values the caller has already read, with the random
 * draws passed in, so equal inputs give equal results. The kind string selects the stat name, the
 * tally and the dark-energy boost.
 */
#include "battle/ships/arms/older_damage_rules.h"

#include <array>

#include "battle/ships/arms/bounded_math.h"

namespace {

constexpr double kDarkEnergyBoost = 2.5;
constexpr std::array<std::string_view, 4> kKinds = {"beam", "vulcan", "homing", "turret"};

} // namespace

// For example, 2 x 5 gives 10 over a floor of 4; a chance of 20 raised by 1.5 is 30, so a draw of
// 25 is critical; a multiplier of 2 makes 20, and dark energy on a beam 50.
OlderHitDamage older_hit_damage(const OlderHit& hit, double draw) {
    OlderHitDamage out;
    out.damage = damage_times(hit.kind_damage, hit.munition_damage);
    // The floor comes before the critical, so a raised hit can still be multiplied.
    if (out.damage < hit.damage_min) {
        out.damage = hit.damage_min;
        out.raised_to_min = true;
    }
    double chance = hit.critical_chance;
    if (hit.armor_broke) chance = damage_times(chance, hit.armor_break_bonus);
    if (hit.target_matrix) chance = damage_times(chance, hit.target_matrix_bonus);
    if (draw < chance) {
        out.critical = true;
        out.damage = damage_times(out.damage, hit.critical_multiplier);
        if (hit.dark_energy && (hit.kind == "beam" || hit.kind == "homing"))
            out.damage = damage_times(out.damage, kDarkEnergyBoost);
    }
    return out;
}

std::string older_damage_stat(std::string_view kind) {
    return std::string(kind) + "Damage";
}

int older_tally_index(std::string_view kind) {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i] == kind) return static_cast<int>(i);
    return -1;
}

bool damage_log_due(double beam, double vulcan, double homing, double turret) {
    return beam > 0 || vulcan > 0.5 || homing > 0.5 || turret > 0.5;
}

// The comparison is strict: a chance of 5 succeeds on draws 0 to 4, and a chance of 0 on none.
bool freecast_happens(long long draw, double freecast_chance) {
    return draw < freecast_chance;
}
