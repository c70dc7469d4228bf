#include "battle/ships/arms/critical_rules.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/whole.h"

namespace {

// The last draw value: the roll draws a whole number from 0 to this, inclusive.
constexpr long long kLastDraw = 100;

} // namespace

int critical_level(double chance, long long draw) {
    // Whole hundreds come off while more than 99 is left. Counting them in one go gives the same rest as
    // taking 100 at a time (both are exact for any chance a stat can hold), and a huge chance cannot spin.
    if (!(chance > 99)) return draw < chance ? 1 : 0;
    double hundreds = std::ceil((chance - 99) / 100);
    if (hundreds >= kMaxCriticalLevel) return kMaxCriticalLevel;
    double rest = chance - 100 * hundreds;
    // The division may round across a boundary; put the count where taking 100 at a time would stop.
    if (rest > 99) {
        rest -= 100;
        hundreds += 1;
    } else if (hundreds > 1 && !(rest + 100 > 99)) {
        rest += 100;
        hundreds -= 1;
    }
    const int level = static_cast<int>(hundreds) + (draw < rest ? 1 : 0);
    return std::min(level, kMaxCriticalLevel);
}

int roll_critical(double chance, base::Random& random) {
    return critical_level(chance, random.irandom(kLastDraw));
}

int critical_level_of_text(std::string_view text) {
    const int level = base::to_int(base::to_number(text));
    return std::clamp(level, 0, kMaxCriticalLevel);
}
