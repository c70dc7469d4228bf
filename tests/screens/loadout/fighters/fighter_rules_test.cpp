// The FIGHTER screen's texts: the damage text of a computer level, the harvest preview by resource and the
// Academy's harvest hours.
#include <gtest/gtest.h>

#include <string>

#include "core/state/globals.h"
#include "screens/loadout/fighters/fighter_rules.h"
#include "screens/loadout/fighters/obj_fighter_help.h"
#include "support/fighter_screen.h"

namespace {

// The factor is the number of powerups plus one: none gives x1 and a total of 200, and 3 give x4,
// so 2.2K becomes 8.8K. The strings are compared whole, including the space that pads the shorter
// amounts.
TEST(FighterScreenTexts, TheDamageTextMultipliesTheBaseByThePowerupsHeld) {
    struct Case {
        const char* computer;
        const char* powerups;
        const char* text;
    } cases[] = {{"0", "0", "Base Damage: 200 x1\n= Total:200"},
                 {"1", "3", "Base Damage:  2.2K x4\n= Total: 8.8K"}};
    for (const Case& k : cases) {
        test::FighterScreenRig r(test::hangar_stats({{"f_lvl", k.powerups}}));
        EXPECT_EQ(fighters::scr_getFighterString(r.c(), std::stod(k.computer)), k.text) << k.computer;
    }
}

// The bonus of 1.5 is added as it is for powerups and stardust (2 + 1.50 = 3.50), but multiplies
// the base for gold: 10.0K x 1.5 = 15.0K, for a total of 25.0K. With no resource chosen (-1) the
// preview is that of powerups.
TEST(FighterScreenTexts, ThePreviewAddsTheFightersAndTheHangarsBonuses) {
    struct Case {
        const char* name;
        int resource, level;
        fighters::HarvestPreview seen; // the time is checked apart
    } cases[] = {
        {"powerups", 0, 40, {"2", "+1.50", "+0", "3.50", ""}},
        {"none chosen", -1, 40, {"2", "+1.50", "+0", "3.50", ""}},
        {"gold at level 40", fighters::kGold, 40, {"10.0K", "+15.0K", "+0", "25.0K", ""}},
        {"stardust at the first boss", fighters::kStardust, 5, {"1", "+1.50", "+0", "2.50", ""}},
    };
    for (const Case& k : cases) {
        test::FighterScreenRig r;
        r.w.g().level = k.level;
        const fighters::HarvestPreview p = fighters::harvest_preview(r.c(), k.resource, 1.5);
        EXPECT_EQ(p.base, k.seen.base) << k.name;
        EXPECT_EQ(p.type_bonus, k.seen.type_bonus) << k.name;
        EXPECT_EQ(p.all_bonus, k.seen.all_bonus) << k.name;
        EXPECT_EQ(p.total, k.seen.total) << k.name;
    }
}

// Milliseconds are divided by 3600000. A fraction is written with two decimals, as in 1.50, and
// whole hours with none.
TEST(FighterScreenTexts, TheAcademyWritesTheHarvestInHours) {
    EXPECT_EQ(harvest_hours_text(5400000), "1.50");
    EXPECT_EQ(harvest_hours_text(7200000), "2");
}

} // namespace
