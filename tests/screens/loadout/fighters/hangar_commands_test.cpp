// The hangar commands as the dispatcher runs them: the slot records and their clock, the cargo records,
// a fighter's cargo and a harvest's result, with the credits in the stores and the icons they fly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/fighters/hangar_clock.h"
#include "screens/loadout/fighters/loot_flight.h"
#include "support/drone_screen.h"
#include "ui/obj_modal_dialog.h"

namespace {

// Adds the two displays the loot icons fly to. Gold and stardust still fly when
// obj_powerup_display is gone and the powerups do not, so a test that counts icons depends on both
// being created here. Tests send commands through the rig and read back the globals, the stats and
// the world.
struct HangarRig : test::DroneScreenRig {
    HangarRig() {
        g().level = 20;
        c().world.create("obj_resource_display", 30, 12);
        c().world.create("obj_powerup_display", 40, 50);
    }
    Globals& g() { return w.g(); }
    // Moves the platform clock and runs no step, so countdowns change while instances, icons and
    // dialogs stay as they were.
    void advance(std::int64_t ms) { w.n.t().platform().clock.advance(ms); }
    int icons() { return c().world.count(obj_mass_loot::kTypeName); }
    // Reads through getPlayerStat rather than a field, so a credit is checked where the game
    // itself would look it up.
    double stat(const char* key) { return getPlayerStat(c(), key, "self"); }
};

// One slot's values gathered from four parallel arrays in the globals, in the order a record sends
// them: fuel, code, time in ms, amount.
struct SlotSeen {
    std::string fuel, code;
    double ms;
    std::string amount;
};

// Copies the values out, so a SlotSeen keeps what was there even if a later command rewrites the
// slot. The index must be 0 to 7.
SlotSeen slot(Globals& g, std::size_t j) {
    return {g.fighter_fuel_strings[j], g.fighter_mission_strings[j], g.fighter_mission_time[j],
            g.fighter_amount_strings[j]};
}

// Records are split at @ and their fields at ?. A field that was not sent becomes "0" or 0, fields
// after the fourth are dropped, and so are records after the eighth. In
// "x@x@2?6?5400000?25000@..." slot 2 gets fuel 2, code 6, an hour and a half, and the amount as
// display text, 25.0K.
TEST(HangarData, SlotRecordsFillAllEightSlotsWhateverTheirShape) {
    struct Case {
        const char* name;
        std::string records;
        std::size_t slot;
        SlotSeen seen;
    } cases[] = {
        {"an x record", "x@x@x@x@x@x@x@x", 3, {"0", "0", 0, "0"}},
        {"a gold harvest", "x@x@2?6?5400000?25000@x@x@x@x@x", 2, {"2", "6", 5400000, "25.0K"}},
        {"a compact amount", "1?3?60000?1500", 0, {"1", "3", 60000, " 1.5K"}},
        {"a short record", "x@x@x@x@5?2", 4, {"5", "2", 0, "0"}},
        {"missing records", "3?1?10?10", 7, {"0", "0", 0, "0"}},
        {"extra fields", "x@4?7?0?250?99?98", 1, {"4", "7", 0, "250"}},
        {"extra records", "x@x@x@x@x@x@x@9?1?5?5@1?1?1?1", 7, {"9", "1", 5, "5"}},
    };
    for (const Case& k : cases) {
        HangarRig r;
        // Moves the clock off its starting value first, so the timer check at the end passes
        // because the command stamped the time, not because both still hold their initial value.
        r.advance(5000);
        r.command({"bhv_fData", k.records});
        const SlotSeen s = slot(r.g(), k.slot);
        EXPECT_EQ(s.fuel, k.seen.fuel) << k.name;
        EXPECT_EQ(s.code, k.seen.code) << k.name;
        EXPECT_DOUBLE_EQ(s.ms, k.seen.ms) << k.name;
        // The amount is compared as formatted text with its padding: 1500 becomes " 1.5K" with a
        // leading blank, while 250 stays "250".
        EXPECT_EQ(s.amount, k.seen.amount) << k.name;
        // All eight slots share this one reference time, so a full set of records has to restamp
        // it even when every record is an x.
        EXPECT_DOUBLE_EQ(r.g().fighter_mission_timer, static_cast<double>(r.c().clock().now_ms())) << k.name;
    }
}

// The limit is strict. Slot 1 is sent 1000 ms: after 1000 ms it has 0 left and still counts as
// running, and one ms later it is at -1 and has run out.
TEST(HangarData, AHarvestRunsOutOnlyBelowZero) {
    HangarRig r;
    r.command({"bhv_fData", "x@2?6?1000?10@x@1?1?-1?10@x@x@x@x"});
    EXPECT_TRUE(hangar::ran_out(r.c(), 3)) << "a negative time has run out at once";
    r.advance(1000);
    EXPECT_DOUBLE_EQ(hangar::remaining_ms(r.c(), 1), 0);
    EXPECT_FALSE(hangar::ran_out(r.c(), 1)) << "not at 0";
    r.advance(1);
    EXPECT_TRUE(hangar::ran_out(r.c(), 1));
}

// Slot 5 starts with 10000 ms, and 3000 ms pass before slot 3's record arrives. As the slots share
// one reference time, storing the new 9000 must allow for those 3000 ms: slot 5 has to read 7000,
// neither 10000 nor 4000, and slot 3 the full 9000. The last 1000 ms show both still counting at
// the same rate.
TEST(HangarData, OneSlotsRecordLeavesTheOthersCountingWithoutAJump) {
    HangarRig r;
    r.command({"bhv_fData", "x@x@x@x@x@1?5?10000?20@x@x"});
    r.advance(3000);
    // A single slot's record comes as separate arguments: slot, fuel, code, time, amount.
    r.command({"bhv_fDataOne", "3", "2", "6", "9000", "250"});
    EXPECT_DOUBLE_EQ(hangar::remaining_ms(r.c(), 5), 7000);
    EXPECT_DOUBLE_EQ(hangar::remaining_ms(r.c(), 3), 9000);
    EXPECT_EQ(slot(r.g(), 3).amount, "250");
    r.advance(1000);
    EXPECT_DOUBLE_EQ(hangar::remaining_ms(r.c(), 5), 6000);
    EXPECT_DOUBLE_EQ(hangar::remaining_ms(r.c(), 3), 8000);
}

// A slot number has to be a whole number from 0 to 7. Anything else must neither be rounded, as
// 2.5 could be, nor fall back to slot 0.
TEST(HangarData, ServerSlotsOutsideTheHangarTouchNoSlot) {
    for (const char* bad : {"x", "12", "-1", "2.5", ""}) {
        HangarRig r;
        // Every slot gets values that differ both from the "0" a result leaves behind and from the
        // 9 and 6 sent below, so a write to any slot would show.
        r.command(
            {"bhv_fData", "1?1?500?1@1?1?500?1@1?1?500?1@1?1?500?1@1?1?500?1@1?1?500?1@1?1?500?1@1?1?500?1"});
        // Plain auto makes copies, so these keep the state from before the two commands.
        const auto codes = r.g().fighter_mission_strings;
        const auto fuels = r.g().fighter_fuel_strings;
        r.command({"bhv_fDataOne", bad, "9", "6", "1", "1"});
        r.command({"bhv_fRes", bad, "1", "2"});
        for (std::size_t j = 0; j < 8; ++j) {
            EXPECT_EQ(r.g().fighter_mission_strings[j], codes[j]) << bad;
            EXPECT_EQ(r.g().fighter_fuel_strings[j], fuels[j]) << bad;
        }
        // The credit comes from the command's own resource and amount and needs no slot. The
        // dialog takes its text from the slot's record, so without a slot there is none.
        EXPECT_DOUBLE_EQ(r.stat("s_lvl"), 2) << "a result is still credited: " << bad;
        EXPECT_FALSE(r.c().world.any(obj_modal_dialog::kTypeName)) << bad;
        EXPECT_TRUE(r.c().trace.contains("no fighter slot")) << bad;
    }
}

// A cargo record is split at hyphens: checkpoint first, gold second, arms third, fighter sixth,
// prestige seventh and fuel eighth. Fuel is thus written by two commands, bhv_fData and this one,
// and the later one wins for slots 0 to 4.
TEST(HangarData, CargoRecordsFillSlotsZeroToFourAndOverwriteTheirFuel) {
    HangarRig r;
    // Fills all eight with a value no record sends, so a fuel overwritten with "0" can be told
    // from one left alone.
    r.g().fighter_fuel_strings.fill("9");
    r.command({"bhv_fChps", "c12-1500-1-2-3-4-5-6@x@c3-250"});
    EXPECT_EQ(r.g().fighter_checkpoint_strings[0], "c12");
    EXPECT_EQ(r.g().fighter_gold_strings[0], " 1.5K");
    EXPECT_EQ(r.g().fighter_arms_strings[0], "1");
    EXPECT_EQ(r.g().fighter_fighter_strings[0], "4");
    EXPECT_EQ(r.g().fighter_prestige_strings[0], "5");
    EXPECT_EQ(r.g().fighter_fuel_strings[0], "6");
    EXPECT_EQ(r.g().fighter_fuel_strings[1], "0") << "x";
    EXPECT_EQ(r.g().fighter_gold_strings[2], "250");
    EXPECT_EQ(r.g().fighter_fuel_strings[2], "0") << "a short record";
    EXPECT_EQ(r.g().fighter_fuel_strings[4], "0") << "a missing record";
    EXPECT_EQ(r.g().fighter_fuel_strings[5], "9") << "slots 5 to 7 untouched";
    EXPECT_EQ(r.g().fighter_checkpoint_strings[5], "");
}

// The arguments are the cargo, the slot and the flag. The cap applies to the icons alone: 500 gold
// asks for 500 / 10 = 50 icons and gets 20, yet all 500 are added to the 100 already there.
TEST(HangarLoot, ACargoCreditsEveryResourceAndMarksTheFlyingSlotOnlyWithFlagOne) {
    for (const char* flag : {"1", "0"}) {
        HangarRig r;
        r.g().gold = 100;
        r.command({"bhv_fl", "500-0-0-0-0-0", "2", flag});
        EXPECT_EQ(r.icons(), 20) << "50 wanted at gold curve 10, cut to 20";
        EXPECT_DOUBLE_EQ(r.g().gold, 600);
        EXPECT_EQ(r.g().gold_string, "600");
        EXPECT_EQ(r.g().active_fighter_slot, std::string(flag) == "1" ? 2 : -1) << flag;
        EXPECT_TRUE(r.c().trace.contains("got fighter loots500-0-0-0-0-0"));
    }
}

// The cargo's order is gold, the four powerups, then stardust. Powerups and stardust fly one icon
// per unit here, so 1 + 2 + 3 + 4 + 5 gives 15, and the zero gold adds none.
TEST(HangarLoot, ACargoRaisesEachPowerupAndStardustByItsAmount) {
    HangarRig r;
    r.command({"bhv_fl", "0-1-2-3-4-5", "-1", "1"});
    EXPECT_DOUBLE_EQ(r.stat("s_lvl"), 1);
    EXPECT_DOUBLE_EQ(r.stat("m_lvl"), 2);
    EXPECT_DOUBLE_EQ(r.stat("d_lvl"), 3);
    EXPECT_DOUBLE_EQ(r.stat("f_lvl"), 4);
    EXPECT_DOUBLE_EQ(r.stat("c_pr"), 5);
    EXPECT_EQ(r.icons(), 15);
    EXPECT_EQ(r.g().active_fighter_slot, -1);
}

// Crediting must not depend on the flight. 20 gold makes two icons and 2 stardust make two, while
// the 3 powerups add to s_lvl without an icon.
TEST(HangarLoot, AMissingDisplaySkipsItsFlightAndStillCredits) {
    HangarRig r;
    r.c().world.destroy_all("obj_powerup_display");
    r.command({"bhv_fl", "20-3-0-0-0-2", "-1", "0"});
    EXPECT_EQ(r.icons(), 2 + 2) << "the gold and the stardust fly, the powerups do not";
    EXPECT_DOUBLE_EQ(r.stat("s_lvl"), 3);
}

// Two sources meet in a result: the command's resource and amount decide the credit and the icons,
// the slot's stored code and amount decide the dialog's words. That is why the body says 250
// whatever was credited, and why the last case credits an arms powerup while naming Stardust.
TEST(HangarResults, AResultCreditsTheCommandsResourceAndNamesTheSlots) {
    struct Case {
        const char* name;
        std::string code, resource, amount;
        int icons;
        double s_lvl, gold;
        std::string body; // empty: no dialog
    } cases[] = {
        {"three powerups fly as one", "1", "1", "3", 1, 3, 0,
         "Your fighter has returned from a mission to gather 250 Arms Powerups"},
        {"four fly as four", "1", "1", "4", 4, 4, 0,
         "Your fighter has returned from a mission to gather 250 Arms Powerups"},
        {"gold exactly", "6", "6", "1000", 4, 0, 1000,
         "Your fighter has returned from a mission to gather 250 Gold"},
        {"an idle slot", "0", "1", "2", 1, 2, 0, ""},
        {"an unknown resource", "6", "9", "50", 0, 0, 0,
         "Your fighter has returned from a mission to gather 250 Gold"},
        {"the slot's name, the command's credit", "5", "1", "1", 1, 1, 0,
         "Your fighter has returned from a mission to gather 250 Stardust"},
    };
    for (const Case& k : cases) {
        HangarRig r;
        r.command({"bhv_fData", "x@x@x@x@x@x@x@x"});
        r.command({"bhv_fDataOne", "4", "3", k.code, "-1", "250"});
        // Taken after the slot's record and before the clock moves. A result clears its own slot
        // but must leave the shared reference alone, or the other slots' countdowns would jump by
        // these 100 ms.
        const double reference = r.g().fighter_mission_timer;
        r.advance(100);
        r.command({"bhv_fRes", "4", k.resource, k.amount});
        EXPECT_EQ(r.icons(), k.icons) << k.name;
        EXPECT_DOUBLE_EQ(r.stat("s_lvl"), k.s_lvl) << k.name;
        EXPECT_DOUBLE_EQ(r.g().gold, k.gold) << k.name;
        EXPECT_EQ(r.g().gold_string, k.gold == 1000 ? " 1.0K" : "0") << k.name;
        EXPECT_EQ(r.g().fighter_mission_strings[4], "0") << k.name;
        EXPECT_DOUBLE_EQ(r.g().fighter_mission_time[4], 0) << k.name;
        EXPECT_DOUBLE_EQ(r.g().fighter_mission_timer, reference) << k.name;
        r.step(2);
        auto* d = r.c().world.first_as<obj_modal_dialog>();
        ASSERT_EQ(d != nullptr, !k.body.empty()) << k.name;
        // The idle slot has no dialog, so the checks below would dereference null.
        if (!d) continue;
        EXPECT_EQ(d->title_string, "Harvest Complete");
        EXPECT_EQ(d->body_string, k.body) << k.name;
        EXPECT_EQ(d->uncancelable, 1);
        EXPECT_EQ(d->depth, -200);
        EXPECT_DOUBLE_EQ(d->x, 32);
        // The picture goes up in twos with the slot's code: code 1 gives 0, code 5 gives 8, code 6
        // gives 10.
        EXPECT_EQ(d->icon, 2 * (std::stoi(k.code) - 1)) << k.name;
    }
}

TEST(HangarResults, OutOfFuelIsAnInformationBoxWithOurPicture) {
    HangarRig r;
    r.command({"bhv_fnf"});
    auto* d = r.c().world.first_as<obj_modal_dialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title_string, "Out of Fuel");
    EXPECT_EQ(d->body_string,
              "This fighter is out of fuel. You can refuel all fighters for Gems at the store, or by "
              "returning to base. It has, however, just given you its cargo of resources, if any.");
    EXPECT_EQ(d->action, "close");
    EXPECT_EQ(d->depth, -100);
    EXPECT_DOUBLE_EQ(d->height, 456);
    EXPECT_NE(d->things_sprite, rt::kNone);
}

// Parts are not padded with zeros. Hours and minutes are rounded down and the seconds rounded
// afterwards without a carry, so 59600 ms reads 0:0:60. Rounding down also holds below zero: -5000
// ms is hour -1 plus 3595000 ms, hence -1:59:55.
TEST(HangarClock, CountdownsAreHoursMinutesAndRoundedSeconds) {
    struct Case {
        double ms;
        const char* text;
    } cases[] = {
        {3725000, "1:2:5"}, {59600, "0:0:60"}, {-5000, "-1:59:55"}, {5400000, "1:30:0"}, {1500, "0:0:2"}};
    for (const Case& k : cases)
        EXPECT_EQ(hangar::hrs_min_sec(k.ms), k.text) << k.ms;
}

} // namespace
