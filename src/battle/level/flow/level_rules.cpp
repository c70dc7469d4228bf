/*
 * Sorts a level into a stretch by comparing it with the three start values in turn, then by band
 * number from band_after_fighters, and turns that into a room, sprite set, planet picture or
 * warning. The comparisons take the first match, so the starts are expected to ascend. Rooms and
 * pictures share the same boundaries and must change together.
 */
#include "battle/level/flow/level_rules.h"

#include <algorithm>
#include <cmath>

#include "base/whole.h"
#include "core/rules/award_rules.h"

namespace {

// Rooms of the early planets, and where the bands after the fighters' start begin in kLevelRooms.
constexpr std::size_t kDesert = 0;
constexpr std::size_t kIce = 1;
constexpr std::size_t kJungle = 2;
constexpr std::size_t kFirstBandRoom = 3;
// Band 8 lands on index 3 + 8 = 11, just before kSpace, so this count, kSpace and the room table
// must agree.
constexpr long long kBandsWithRooms = 9; // bands 0 to 8; the space room holds every band beyond
constexpr std::size_t kSpace = 12;

constexpr int kFirstBandPicture = 3;

// The first variant of each sprite set (set 0 shows the last four).
constexpr std::array<long long, 4> kFirstVariantOfSet = {6, 0, 2, 4};
constexpr long long kLargeFirstVariant = 6;
// The highest first variant is 6, and 6 + 3 = 9 is the last entry of kEnemyVariants.
constexpr long long kVariantsPerSet = 4;

} // namespace

long long band_after_fighters(long long level, const LevelBands& bands) {
    const double from_start = static_cast<double>(level) - bands.f_strt;
    // Written as a negated test so that NaN also returns -1.
    if (!(from_start >= 0)) return -1;
    if (!(bands.b_e > 0)) return 0;
    // With `f_strt` 60 and `b_e` 20, level 99 gives 39 / 20 = 1.95, so band 1.
    return base::to_whole(std::floor(from_start / bands.b_e));
}

std::string_view room_of_level(long long level, const LevelBands& bands) {
    const auto lv = static_cast<double>(level);
    // Comes first, or level 0 would match the desert whenever `m_strt` is above 0. With all four
    // values still 0, level 5 falls through to band 0, the alien planet.
    if (level <= 0) return kLevelRooms[kSpace];
    if (lv < bands.m_strt) return kLevelRooms[kDesert];
    if (lv < bands.d_strt) return kLevelRooms[kIce];
    if (lv < bands.f_strt) return kLevelRooms[kJungle];
    const long long band = band_after_fighters(level, bands);
    if (band >= kBandsWithRooms) return kLevelRooms[kSpace];
    return kLevelRooms[kFirstBandRoom + static_cast<std::size_t>(band)];
}

int sprite_set_of_level(long long level, const LevelBands& bands) {
    const auto lv = static_cast<double>(level);
    if (lv < bands.m_strt) return 1;
    if (lv < bands.d_strt) return 2;
    if (lv < bands.f_strt) return 3;
    // The sets cycle from 0, so band 5 shows set 1 again. Level 0 has no case of its own and gets
    // set 1 while `m_strt` is above 0.
    return static_cast<int>(band_after_fighters(level, bands) % 4);
}

std::string_view plain_enemy_type(int sprite_set, bool large, long long draw) {
    const std::size_t set = static_cast<std::size_t>(std::clamp(sprite_set, 0, 3));
    // `large` has no effect outside set 1. There, a draw of 2 gives variant 6 + 2 = 8,
    // `obj_enemy_i`.
    const long long first = large && set == 1 ? kLargeFirstVariant : kFirstVariantOfSet[set];
    const long long variant = first + std::clamp(draw, 0LL, kVariantsPerSet - 1);
    return kEnemyVariants[static_cast<std::size_t>(variant)];
}

int planet_picture_of_level(long long level, const LevelBands& bands) {
    const auto lv = static_cast<double>(level);
    if (level <= 0) return -1;
    if (lv < bands.m_strt) return 0;
    if (lv < bands.d_strt) return 1;
    if (lv < bands.f_strt) return 2;
    const long long band = band_after_fighters(level, bands);
    if (band >= kBandsWithRooms) return -1;
    return kFirstBandPicture + static_cast<int>(band);
}

std::string_view planet_name_of_level(long long level, const LevelBands& bands) {
    const int picture = planet_picture_of_level(level, bands);
    // The negative case is caught here, so the name lookup only receives real picture numbers.
    return picture < 0 ? std::string_view{} : scr_getPlanetName(picture);
}

bool plays_band_warning(long long level, const LevelBands& bands) {
    const double next = static_cast<double>(level) + 1;
    if (next == bands.m_strt - 1 || next == bands.d_strt - 1 || next == bands.f_strt - 1) return true;
    if (!(bands.b_e > 0) || !(next >= bands.f_strt)) return false;
    // With `f_strt` 60 and `b_e` 20, level 78 warns because 79 + 1 - 60 = 20. Level 58 is caught
    // by the `f_strt` test above, since its next level is still below 60.
    return std::fmod(next + 1 - bands.f_strt, bands.b_e) == 0;
}
