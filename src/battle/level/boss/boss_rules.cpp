/*
 * Computes the numbers of the boss fights and keeps no state between calls. The two count
 * functions size the deck from which plan_wall deals the modules, using nothing but seed and
 * level. deal_firing_order also deals from a deck, but draws from the generator it is given and so
 * advances it. The timer functions turn a cycle that shortens with the level into whole steps.
 */
#include "battle/level/boss/boss_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/number.h"
#include "base/whole.h"

namespace {

constexpr long long kWallDividend = 2147483647;

} // namespace

int wall_loot_count(long long level) {
    if (level < 100) return 1;
    if (level <= 260) return 2;
    return 3;
}

int wall_cannon_count(long long level) {
    // These bounds differ from the loot ones: level 99 has one loot module but already six
    // cannons.
    if (level < 99) return 3;
    if (level <= 298) return 6;
    return 9;
}

long long boss_seed_of(std::string_view seed_text) {
    return base::to_whole(base::to_number(seed_text));
}

WallPlan plan_wall(long long seed, long long level) {
    const int loot = wall_loot_count(level);
    const int cannons = wall_cannon_count(level);
    // The deck: loot entries, then cannon slots, then blanks.
    std::vector<WallModule> deck;
    for (int i = 0; i < loot; ++i)
        deck.push_back({ModuleKind::loot, -1, false});
    for (int slot = 0; slot < cannons; ++slot)
        deck.push_back({ModuleKind::cannon, slot, false});
    // Loot and cannons fill at most 3 + 9 = 12 entries, so at least three blanks are added and the
    // deck holds exactly kWallModules.
    while (deck.size() < static_cast<std::size_t>(kWallModules))
        deck.push_back({});

    WallPlan plan;
    for (int k = 0; k < kWallModules; ++k) {
        const long long divisor = seed + k;
        // Equals deck.size(), since each turn erases one entry. With seed 100 and level 50, module
        // 0 gets 2147483647 % 100 = 47, then 47 % 15 = 2: after one loot entry and slot 0, that is
        // cannon slot 1.
        const long long left = kWallModules - k;
        long long n = 0;
        bool zero = false;
        if (divisor == 0)
            zero = true;
        else
            n = (kWallDividend % divisor) % left;
        // The dividend is positive, so n is never negative; keep it inside the deck all the same.
        n = std::clamp<long long>(n, 0, left - 1);
        WallModule entry = deck[static_cast<std::size_t>(n)];
        // The remaining entries must keep their order, because later remainders index into it;
        // swapping in the last entry instead would build a different wall.
        deck.erase(deck.begin() + n);
        entry.zero_divisor = zero;
        plan.any_zero_divisor = plan.any_zero_divisor || zero;
        plan.modules[static_cast<std::size_t>(k)] = entry;
    }
    return plan;
}

bool loot_drops_stardust(long long boss_seed) {
    // The remainder takes the seed's sign, so every negative seed passes; 12 leaves 4 and does
    // not.
    return boss_seed % 8 < 4;
}

double cannon_cycle_length(double b_si, long long level, double reduce, int cannons) {
    const double t = 3 * (b_si - static_cast<double>(level) / 40) - reduce;
    return std::max(t, static_cast<double>(cannons));
}

long long cannon_timer_steps(double b_si, long long level, double reduce, int cannons) {
    const double t = cannon_cycle_length(b_si, level, reduce, cannons);
    // With b_si 100, level 40, no reduce and 6 cannons the cycle is 3 * 99 = 297, and 297 / 6 =
    // 49.5 gives 49 steps. The inner max keeps a count of 0 from dividing.
    return std::max<long long>(1, base::to_whole(t / std::max(cannons, 1)));
}

double boss_shot_speed(double b_ss, long long level, double accel) {
    const double v = b_ss * (1 + static_cast<double>(level) / 600) + accel / 10;
    // std::max would hand a NaN in its first argument straight back, so finiteness is tested
    // first.
    return std::isfinite(v) ? std::max(v, 10.0) : 10.0;
}

double stardust_drop_value(double award) {
    return std::ceil(award / 6);
}

FiringOrder deal_firing_order(base::Random& random) {
    std::vector<int> deck;
    for (int turret = 0; turret < kMiniBossTurrets; ++turret)
        deck.insert(deck.end(), kFiringOrderLength / kMiniBossTurrets, turret);
    FiringOrder order{};
    for (int& turn : order) {
        // irandom includes its upper bound, hence the size minus 1; with one entry left the bound
        // is 0 and it returns 0.
        const auto pick = static_cast<std::size_t>(random.irandom(static_cast<long long>(deck.size()) - 1));
        turn = deck[pick];
        deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return order;
}

long long miniboss_turn_steps(double b_si, long long level) {
    const double cycle = 3 * (b_si - static_cast<double>(level) / 40);
    // With b_si 31 and level 40 the cycle is 3 * 30 = 90, so each turn takes 6 steps.
    return std::max<long long>(1, base::to_whole(cycle / kFiringOrderLength));
}

int relayed_address(std::string_view text) {
    if (text.empty() || text.size() > 2) return -1;
    // to_number alone would accept a sign, a blank or a point, so "+5" and "5." are turned away
    // here; "07" still passes as 7.
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return -1;
    const int v = static_cast<int>(base::to_number(text));
    return v < kWallModules ? v : -1;
}
