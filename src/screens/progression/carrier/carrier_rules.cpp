/*
 * Works everything out from the arguments and one constant table, with no stored state, so the
 * calls may come in any order. Both ownership tests read the same single character, which is why a
 * ship can never be for sale and owned at once.
 */
#include "screens/progression/carrier/carrier_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number.h"

namespace carrier {

namespace {

constexpr std::array<PrestigeShip, kShipCount> kShips = {{
    {.number = 1,
     .description_phase = 6,
     .own_phase = 10,
     .prompt_phase = 15,
     .scrap_cost = 4000,
     .crystal_cost = 17,
     .core_cost = 8},
    {.number = 2,
     .description_phase = 4,
     .own_phase = 8,
     .prompt_phase = 16,
     .scrap_cost = 4000,
     .crystal_cost = 17,
     .core_cost = 8},
    {.number = 3,
     .description_phase = 5,
     .own_phase = 9,
     .prompt_phase = 17,
     .scrap_cost = 4000,
     .crystal_cost = 17,
     .core_cost = 8},
    {.number = 4, .description_phase = 3, .own_phase = 7},
}};

} // namespace

const PrestigeShip* prestige_ship(double number) {
    for (const PrestigeShip& s : kShips)
        if (number == s.number) return &s;
    return nullptr;
}

char owned_ships_char(double pr_inv, double ship) {
    // Written as a negation so that NaN fails too; fractions and huge values go before the cast
    // needs a sane number. With 1200, ship 2 reads index 1, '2', so it is owned.
    if (!(ship >= 1) || ship != std::floor(ship) || ship > 64) return '\0';
    const std::string text = base::format_number(pr_inv);
    const auto at = static_cast<std::size_t>(ship) - 1;
    return at < text.size() ? text[at] : '\0';
}

bool ship_for_sale(double pr_inv, double ship) {
    return owned_ships_char(pr_inv, ship) == '1';
}

bool ship_owned(double pr_inv, double ship) {
    return owned_ships_char(pr_inv, ship) == '2';
}

double showroom_jump(double view_width) {
    // At 904 wide this gives 1019 + 904 - 792 = 1131, while the way back is 1527.
    return 1019 + view_width - 396 * (view_width / 452);
}

double bay_jump(double view_width) {
    return 1019 + view_width - 396;
}

double next_launch_speed(double speed) {
    const double grown = std::max(speed * 1.25, 5.0);
    // std::max hands back a NaN given as its first argument, hence the test before the cap. From 0
    // the speeds run 5, 6.25, 7.8125.
    return std::isnan(grown) ? 5.0 : std::min(grown, kTopLaunchSpeed);
}

} // namespace carrier
