// The level bands: rooms, enemy sprite sets, planet pictures and the band warning, with the balance's
// band length present and missing.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "battle/level/flow/level_rules.h"
#include "support/test_client.h"

namespace {

// Missiles from 10, drones from 30, fighters from 60, then bands of 40 levels.
constexpr LevelBands kBands{10, 30, 60, 40};
// A length of 0 cannot be divided by, and a negative one would give falling bands. Both must put
// level 60 and everything above it in band 0.
constexpr LevelBands kNoBandLength{10, 30, 60, 0};
constexpr LevelBands kNegativeBandLength{10, 30, 60, -5};
// Every start and the band length are 0, the state before the server has sent any values.
constexpr LevelBands kNothingSent{};

// The cases sit on both sides of the band edges. Level 419 is (419 - 60) / 40 = 8, the last band
// with a room of its own, and 420 gives 9, which goes to space like level 0 and below.
TEST(LevelRules, EachLevelGoesToTheRoomOfItsBand) {
    struct Case {
        LevelBands bands;
        long long level;
        const char* room;
    };
    // The two extremes of long long are here because taking a start away from the smallest value,
    // or adding to the largest, would overflow.
    const Case cases[] = {
        {kBands, LLONG_MIN, "lvl_space"},
        {kBands, -5, "lvl_space"},
        {kBands, 0, "lvl_space"},
        {kBands, 1, "lvl_desert_planet"},
        {kBands, 9, "lvl_desert_planet"},
        {kBands, 10, "lvl_ice_planet"},
        {kBands, 29, "lvl_ice_planet"},
        {kBands, 30, "lvl_jungle_planet"},
        {kBands, 59, "lvl_jungle_planet"},
        {kBands, 60, "lvl_alien_planet"},
        {kBands, 99, "lvl_alien_planet"},
        {kBands, 100, "lvl_cinder_planet"},
        {kBands, 140, "lvl_urtara_planet"},
        {kBands, 180, "lvl_atmos_planet"},
        {kBands, 220, "lvl_ocean_planet"},
        {kBands, 260, "lvl_base_approach"},
        {kBands, 300, "lvl_base_exterior"},
        {kBands, 340, "lvl_base_interior"},
        {kBands, 380, "lvl_base_core"},
        {kBands, 419, "lvl_base_core"},
        {kBands, 420, "lvl_space"},
        {kBands, LLONG_MAX, "lvl_space"},
        // Without a band length every level from the fighters' start is band 0.
        {kNoBandLength, 59, "lvl_jungle_planet"},
        {kNoBandLength, 60, "lvl_alien_planet"},
        {kNoBandLength, 100000, "lvl_alien_planet"},
        {kNegativeBandLength, 500, "lvl_alien_planet"},
        {kNothingSent, 0, "lvl_space"},
        {kNothingSent, 1, "lvl_alien_planet"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(room_of_level(k.level, k.bands), k.room) << k.level << " band length " << k.bands.b_e;
    // Level 45 lies in 30 to 59, so the jungle constant, which other code can compare room names
    // with, must equal what the lookup returns.
    EXPECT_EQ(room_of_level(45, kBands), kJungleRoom);
}

// The rules name rooms by string, and nothing ties those strings to the client's room table at
// build time. A name added to or changed in one place and not the other fails here.
TEST(LevelRules, EveryLevelRoomIsADeclaredRoom) {
    test::TestClient t;
    for (const std::string_view room : kLevelRooms)
        EXPECT_NE(t.c().rooms.find(room), nullptr) << room;
}

// Below the fighters' start the result is -1, which keeps those levels apart from band 0. From
// there it is whole bands: 99 gives 39 / 40 = 0, and 100 gives 40 / 40 = 1.
TEST(LevelRules, BandsCountFromTheFightersStart) {
    struct Case {
        LevelBands bands;
        long long level;
        long long band;
    };
    const Case cases[] = {
        {kBands, 59, -1},
        {kBands, 60, 0},
        {kBands, 99, 0},
        {kBands, 100, 1},
        {kBands, 419, 8},
        {kBands, 420, 9},
        {kBands, LLONG_MIN, -1},
        {kNoBandLength, 59, -1},
        {kNoBandLength, 60, 0},
        {kNoBandLength, 999, 0},
        {kNegativeBandLength, 61, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(band_after_fighters(k.level, k.bands), k.band) << k.level << " band length " << k.bands.b_e;
}

// Below level 60 the set is 1, 2 or 3 by planet, with level 0 and below taken as 1. From 60 it is
// the band's remainder by four: 220 is band 4 and gives set 0, and 500 is band 11 and gives set 3.
// The sets keep turning past band 8, where the rooms have already gone over to space.
TEST(LevelRules, SpriteSetFollowsTheEarlyPlanetsThenTheBandModFour) {
    struct Case {
        LevelBands bands;
        long long level;
        int set;
    };
    const Case cases[] = {
        {kBands, -1, 1},  {kBands, 0, 1},   {kBands, 9, 1},   {kBands, 10, 2},         {kBands, 29, 2},
        {kBands, 30, 3},  {kBands, 59, 3},  {kBands, 60, 0},  {kBands, 100, 1},        {kBands, 140, 2},
        {kBands, 180, 3}, {kBands, 220, 0}, {kBands, 500, 3}, {kNoBandLength, 500, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(sprite_set_of_level(k.level, k.bands), k.set) << k.level << " band length " << k.bands.b_e;
}

// A set is a window of four neighbouring types, and the draw picks one from it. Windows next to
// each other share two types: set 1 runs from a to d, set 2 from c to f, set 3 from e to h, and
// set 0 comes last, from g to j.
TEST(LevelRules, EachSpriteSetShowsItsFourVariants) {
    struct Case {
        int set;
        bool large;
        long long draw;
        const char* type;
    };
    // The large flag moves set 1 up to the window from g to j. Sets 2 and 0 keep their windows in
    // the cases here: set 2 with draw 1 is still d, and set 0 with draw 2 is i.
    const Case cases[] = {
        {1, false, 0, "obj_enemy_a"},
        {1, false, 3, "obj_enemy_d"},
        {2, false, 0, "obj_enemy_c"},
        {2, false, 3, "obj_enemy_f"},
        {3, false, 0, "obj_enemy_e"},
        {3, false, 3, "obj_enemy_h"},
        {0, false, 0, "obj_enemy_g"},
        {0, false, 3, "obj_enemy_j"},
        {1, true, 0, "obj_enemy_g"},
        {1, true, 3, "obj_enemy_j"},
        {2, true, 1, "obj_enemy_d"},
        {0, true, 2, "obj_enemy_i"},
        // Out-of-range draws and sets are taken as the nearest in range.
        {1, false, 7, "obj_enemy_d"},
        {1, false, -1, "obj_enemy_a"},
        {9, false, 0, "obj_enemy_e"},
        {-2, false, 0, "obj_enemy_g"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(plain_enemy_type(k.set, k.large, k.draw), k.type)
            << "set " << k.set << " large " << k.large << " draw " << k.draw;
}

// The picture numbers run on from the three early planets into the bands, so from the fighters'
// start the picture is 3 plus the band: level 380 is band 8 and gives 11. Levels with no planet
// give -1 and an empty name, so a caller must check for -1 before using the number as a frame.
TEST(LevelRules, PlanetPictureAndNameByLevel) {
    struct Case {
        LevelBands bands;
        long long level;
        int picture;
        const char* name;
    };
    const Case cases[] = {
        {kBands, -3, -1, ""},
        {kBands, 0, -1, ""},
        {kBands, 1, 0, "Arris"},
        {kBands, 10, 1, "Frorozia"},
        {kBands, 30, 2, "Amazrark"},
        {kBands, 60, 3, "Raadiria"},
        {kBands, 100, 4, "Cinder"},
        {kBands, 380, 11, "Planet Killer Core"},
        {kBands, 419, 11, "Planet Killer Core"},
        {kBands, 420, -1, ""},
        {kNoBandLength, 5000, 3, "Raadiria"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(planet_picture_of_level(k.level, k.bands), k.picture) << k.level;
        EXPECT_EQ(planet_name_of_level(k.level, k.bands), k.name) << k.level;
    }
}

// The warning is due when the level plus two is a start. Level 58 qualifies through 60, 98 through
// 60 + 40 = 100, and 418 through 420, where the last room's band ends. Without a usable band
// length just the three fixed starts count, so 98 stays silent.
TEST(LevelRules, BandWarningSoundsWhenTheNextLevelIsTheLastBeforeABand) {
    struct Case {
        LevelBands bands;
        long long level;
        bool warns;
    };
    const Case cases[] = {
        {kBands, 7, false},
        {kBands, 8, true}, // 9 is the last level before the missiles' start
        {kBands, 9, false},
        {kBands, 28, true},
        {kBands, 58, true},
        {kBands, 59, false},
        {kBands, 97, false},
        {kBands, 98, true}, // 99 is the last level of band 0 (the end-of-band boss is at 99 itself)
        {kBands, 99, false},
        {kBands, 138, true},
        {kBands, 418, true},
        {kNoBandLength, 8, true},
        {kNoBandLength, 58, true},
        {kNoBandLength, 98, false},
        {kNegativeBandLength, 98, false},
        {kNothingSent, -2, true}, // the next level, -1, is one below every start
        {kNothingSent, 5, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(plays_band_warning(k.level, k.bands), k.warns) << k.level << " band length " << k.bands.b_e;
}

} // namespace
