// The player stat stores and balance values: the three server commands, their side effects, and the
// readers with their owner and missing-value rules.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "battle/ships/obj_ship_base.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "core/state/stat_store.h"
#include "support/test_client.h"

namespace {

// A real ship that also notes the operations the stat commands ask of it, and the stat it sees while
// running them (the drone operation has nothing to show yet).
class test_stat_ship final : public obj_ship_base {
public:
    // Declared in SetUp under obj_ship_base and spelled out again in make_ship, so the two
    // spellings must stay equal.
    static constexpr const char* kTypeName = "test_stat_ship";
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override {
        // Operations that arrive with a caller go on to the base unrecorded, so ops lists just
        // those requested with a null caller, in the order they came.
        if (caller == nullptr) {
            ops.push_back(op);
            // Read before the base does its work, so it shows whether the store had already been
            // written when the operation began. A later operation overwrites it.
            pt_al_seen = getPlayerStat(c, "pt_al", _owner);
        }
        // The base still runs, because the tests also check its real effects, such as the replaced
        // _arms_pkg.
        obj_ship_base::on_operation(c, op, caller);
    }
    std::vector<int> ops;
    // Stays at -1 until an operation is recorded, which sets it apart from the 0 that a missing
    // key reads as.
    double pt_al_seen = -1;
};

// A started client with the server's commands at hand.
class Stats : public ::testing::Test {
protected:
    // Types can be added only around a started client here: declare gives a name and its parent,
    // define attaches the C++ class, and finalize closes the set. test_plain_ship is declared
    // without a define on purpose, so that it is created as its parent's class.
    void SetUp() override {
        t.start();
        t.run_until(4);
        t.c().types.declare(test_stat_ship::kTypeName, "obj_ship_base");
        t.c().types.define<test_stat_ship>();
        t.c().types.declare("test_plain_ship", "obj_ship_base");
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // a broken type table.
        ASSERT_TRUE(t.c().types.finalize().empty());
    }
    // The world keeps the ship and the caller only borrows the pointer; tests end a ship through
    // c.world.destroy. The ship is not yet known to the stat commands: a test must put its id into
    // g.local_ship or g.network_ship itself.
    test_stat_ship* make_ship(const char* owner = "self") {
        auto* ship = t.c().world.create_as<test_stat_ship>("test_stat_ship", 0, 0);
        ship->_owner = owner;
        return ship;
    }

    // Must be declared before c and g, since members are initialised in declaration order and both
    // references come from it.
    test::TestClient t;
    rt::Context& c = t.c();
    Globals& g = t.g();
};

// The key c_g goes to g.gold and its display text instead of a store, so reading it back as a stat
// gives the missing value 0.
TEST_F(Stats, GoldIsNotStored) {
    t.command("bhv_sps", {"c_g", "1500", "setup"});
    EXPECT_EQ(g.gold, 1500);
    EXPECT_EQ(g.gold_string, getNumberString(1500));
    EXPECT_EQ(getPlayerStat(c, "c_g", "self"), 0);
    EXPECT_FALSE(g.ourPlayerStats_ds.has("c_g"));
    // The direct call passes a number where the server command passes text; both have to refresh
    // gold_string.
    bhv_sps(c, "c_g", 2.5e7, "setup");
    EXPECT_EQ(g.gold_string, getNumberString(2.5e7));
    // Text that is no number counts as 0 and replaces the 25 million set before, rather than being
    // ignored.
    t.command("bhv_sps", {"c_g", "junk", "setup"});
    EXPECT_EQ(g.gold, 0);
}

TEST_F(Stats, OwnerRules) {
    struct Case {
        const char* owner;
        const char* reads_as; // the owner that reads the value back; nullptr: nothing is written
    };
    // Writing and reading use different names for the own store: "setup" writes what "self" reads,
    // and "self" as a write owner stores nothing. Names are matched by case, so "Alpha" is
    // refused.
    const Case cases[] = {{"setup", "self"}, {"alpha", "alpha"}, {"beta", "beta"}, {"delta", "delta"},
                          {"self", nullptr}, {"gamma", nullptr}, {"", nullptr},    {"Alpha", nullptr}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.owner);
        // The own store and the class stores are emptied between cases, otherwise a 7 left by an
        // earlier owner could hide a write that went missing or went astray.
        g.ourPlayerStats_ds.clear();
        for (StatStore& s : g.playerStats_ds_array)
            s.clear();
        t.command("bhv_sps", {"s_lvl", "7", k.owner});
        for (const char* reader : {"self", "alpha", "beta", "delta"}) {
            // With reads_as null this is false for all four readers, so the case demands 0 and
            // empty text everywhere. For "beta" it is true for one reader, and the other three
            // must still see nothing.
            const bool here = k.reads_as && std::string(k.reads_as) == reader;
            EXPECT_EQ(getPlayerStat(c, "s_lvl", reader), here ? 7 : 0) << reader;
            EXPECT_EQ(getPlayerString(c, "s_lvl", reader), here ? "7" : "") << reader;
        }
    }
    // "setup" writes, it never reads; neither does any other name.
    t.command("bhv_sps", {"s_lvl", "7", "setup"});
    // The own store holds 7 at this point, so a 0 here means the reader's name was refused and not
    // that the store was empty.
    for (const char* reader : {"setup", "", "none", "Self"}) {
        EXPECT_EQ(getPlayerStat(c, "s_lvl", reader), 0) << reader;
        EXPECT_EQ(getPlayerString(c, "s_lvl", reader), "") << reader;
    }
}

TEST(StatStoreKeys, ManyKeysAndLongKeysThatShareTheirEndsStayApart) {
    StatStore store;
    // Long keys alike at both ends and in the middle, told apart by one byte elsewhere.
    const auto long_key = [](int i) {
        std::string key(40, 'k');
        // The two bytes together encode i, so the 500 keys are distinct: 27 gives 'b' and 'b', 499
        // gives 'f' and 't'. Keys such as 0 and 1 differ at position 11 alone, keys 0 and 26 at
        // position 29 alone.
        key[11] = static_cast<char>('a' + i % 26);
        key[29] = static_cast<char>('a' + i / 26);
        return key;
    };
    for (int i = 0; i < 500; ++i) {
        store.set_text("s_" + std::to_string(i), std::to_string(i));
        store.set_number(long_key(i), i);
    }
    // 500 short and 500 long keys; a smaller count would mean that two different keys were taken
    // for one.
    EXPECT_EQ(store.size(), 1000u);
    // Values are read back after the last insert, so entries written early must have survived the
    // store's growth.
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(store.text("s_" + std::to_string(i)), std::to_string(i));
        ASSERT_EQ(store.number(long_key(i)), i);
    }
    EXPECT_FALSE(store.has("s_500"));
    EXPECT_FALSE(store.has(""));
    // Adding to a key that exists reports false and leaves the old text, which the next line
    // confirms.
    EXPECT_FALSE(store.add_text_if_absent("s_7", "x"));
    EXPECT_EQ(store.text("s_7"), "7");

    store.clear();
    EXPECT_TRUE(store.empty());
    EXPECT_FALSE(store.has("s_7"));
    // After clear the same key counts as absent again, so the add succeeds, and the size starts
    // over from zero.
    EXPECT_TRUE(store.add_text_if_absent("s_7", "x"));
    EXPECT_EQ(store.text("s_7"), "x");
    EXPECT_EQ(store.size(), 1u);
}

TEST_F(Stats, ValuesKeepTheirTextAndReadAsNumbers) {
    struct Case {
        const char* text;
        double number;
    };
    // The text is kept byte for byte, while the number is worked out from it: "007" stays "007"
    // and reads as 7. A leading space is skipped, an exponent is understood, and "newplayer42"
    // reads as 0 because it does not begin with a number.
    const Case cases[] = {{"007", 7}, {"1201", 1201}, {"2.50", 2.5}, {"-1", -1},        {"1e3", 1000},
                          {"abc", 0}, {"", 0},        {" 12", 12},   {"newplayer42", 0}};
    for (const auto& k : cases) {
        t.command("bhv_sps", {"key", k.text, "setup"});
        EXPECT_EQ(getPlayerString(c, "key", "self"), k.text);
        EXPECT_EQ(getPlayerStat(c, "key", "self"), k.number) << k.text;
    }
    // Numbers the client writes read back as message number text.
    bhv_sps(c, "c_pr", 2.5, "setup");
    EXPECT_EQ(getPlayerString(c, "c_pr", "self"), "2.50");
    bhv_sps(c, "c_pr", 15.0, "setup");
    EXPECT_EQ(getPlayerString(c, "c_pr", "self"), "15");
    EXPECT_EQ(getPlayerStat(c, "c_pr", "self"), 15);
    // NaN compares unequal to everything, so this passes only if the reader really turns it into
    // 0.
    bhv_sps(c, "c_pr", std::numeric_limits<double>::quiet_NaN(), "setup");
    EXPECT_EQ(getPlayerStat(c, "c_pr", "self"), 0);
    // The server's next value replaces the client's.
    t.command("bhv_sps", {"c_pr", "9", "setup"});
    EXPECT_EQ(getPlayerString(c, "c_pr", "self"), "9");
    // A missing key.
    EXPECT_EQ(getPlayerStat(c, "never_sent", "self"), 0);
    EXPECT_EQ(getPlayerString(c, "never_sent", "delta"), "");
}

TEST_F(Stats, PowerupCountsRefreshTheDisplay) {
    rt::Instance* display = c.world.create("obj_powerup_display", 0, 0);
    ASSERT_NE(display, nullptr);
    for (const char* key : {"s_lvl", "m_lvl", "d_lvl", "f_lvl"}) {
        // Clears the timer before each key, so the value 1 found afterwards was set by this
        // command and not by the key before it.
        display->set_timer(0, 0);
        t.command("bhv_sps", {key, "3", "setup"});
        EXPECT_EQ(display->timer_left(0), 1) << key;
        EXPECT_EQ(getPlayerStat(c, key, "self"), 3) << key;
    }
    // Cleared once more, because the last powerup key left the timer at 1.
    display->set_timer(0, 0);
    t.command("bhv_sps", {"c_pr", "3", "setup"});
    // s_lvl is a powerup key, but this one belongs to a partner. Together with c_pr, an own key
    // that is no powerup, it covers both reasons for leaving the display alone.
    t.command("bhv_sps", {"s_lvl", "3", "alpha"});
    EXPECT_FALSE(display->timer_armed(0)) << "only the own powerup counts";
    c.world.destroy(display);
    t.command("bhv_sps", {"s_lvl", "4", "setup"}); // no display: stored all the same
    EXPECT_EQ(getPlayerStat(c, "s_lvl", "self"), 4);
}

TEST_F(Stats, OwnShipTakesGenerousModeAndPremiumArms) {
    test_stat_ship* ship = make_ship();
    // The commands find the own ship through this id; until it is set, the new ship gets nothing.
    g.local_ship = ship->id();
    t.command("bhv_sps", {"m_g", "1", "setup"});
    EXPECT_EQ(ship->generous_mode, 1);
    EXPECT_EQ(getPlayerString(c, "m_g", "self"), "1");
    // Copied before the command, since the ship's own field is overwritten when it rebuilds its
    // arms.
    const rt::InstanceId package = ship->_arms_pkg;
    t.command("bhv_sps", {"pt_al", "2", "setup"});
    // pt_al asks the ship for operation 3 exactly once; the m_g command before it set a field and
    // requested no operation.
    EXPECT_EQ(ship->ops, std::vector<int>{3});
    EXPECT_EQ(ship->pt_al_seen, 2) << "the value is stored before the ship rebuilds";
    EXPECT_NE(ship->_arms_pkg, package);
    // A changed id alone could also belong to a package that is gone, so the new one must be found
    // in the world too.
    EXPECT_NE(c.world.find(ship->_arms_pkg), nullptr) << "a new package";
    // The older drone keys only reach partner ships, and other keys reach no ship.
    t.command("bhv_sps", {"drones0", "5", "setup"});
    t.command("bhv_sps", {"a_type", "4", "setup"});
    // The list is unchanged, so neither key requested an operation from the own ship.
    EXPECT_EQ(ship->ops, std::vector<int>{3});
    // A partner's values leave the own ship alone.
    t.command("bhv_sps", {"m_g", "0", "beta"});
    t.command("bhv_sps", {"pt_al", "3", "beta"});
    EXPECT_EQ(ship->generous_mode, 1);
    EXPECT_EQ(ship->ops, std::vector<int>{3});
}

TEST_F(Stats, PartnerShipInItsClassSlot) {
    test_stat_ship* beta = make_ship("beta");
    test_stat_ship* delta = make_ship("delta");
    // The slots stand for alpha, beta and delta in that order, and 0 marks a slot without a ship.
    g.network_ship = {0, beta->id(), delta->id()};
    t.command("bhv_sps", {"drones2", "11", "beta"});
    t.command("bhv_sps", {"dron", "1", "beta"});
    t.command("bhv_sps", {"pt_al", "4", "beta"});
    t.command("bhv_sps", {"m_g", "1", "beta"});
    t.command("bhv_sps", {"s_dmg", "9", "beta"});
    // drones2 and dron each ask for operation 6 and pt_al for 3, in the order sent. m_g and s_dmg
    // add nothing to the list.
    EXPECT_EQ(beta->ops, (std::vector<int>{6, 6, 3}));
    // The ship reads with its own _owner, so the 4 must have come out of beta's store.
    EXPECT_EQ(beta->pt_al_seen, 4);
    EXPECT_EQ(beta->generous_mode, 1);
    EXPECT_TRUE(delta->ops.empty());
    EXPECT_EQ(delta->generous_mode, 0);
    // The "alpha" slot is empty: stored, nothing else.
    t.command("bhv_sps", {"pt_al", "4", "alpha"});
    // A missing ship does not stop the store from being written.
    EXPECT_EQ(getPlayerStat(c, "pt_al", "alpha"), 4);
    EXPECT_EQ(beta->ops.size(), 3U);
}

TEST_F(Stats, MissingOrGoneShipsAreSkipped) {
    test_stat_ship* ship = make_ship();
    // Taken before the destroy, as the pointer must not be used afterwards.
    const rt::InstanceId id = ship->id();
    c.world.destroy(ship);
    // The id now names no instance, and it is put in the own slot and all the class slots. The
    // three commands below cover operation 3, the mode field and operation 6; reaching the end
    // without a crash is the check.
    g.local_ship = id;
    g.network_ship = {id, id, id};
    t.command("bhv_sps", {"pt_al", "1", "setup"});
    t.command("bhv_sps", {"m_g", "1", "alpha"});
    t.command("bhv_sps", {"drones1", "1", "beta"});
    // A ship of a declared type without a class of its own flies as the ship base.
    g.local_ship = c.world.create("test_plain_ship", 0, 0)->id();
    t.command("bhv_sps", {"m_g", "1", "setup"});
    t.command("bhv_sps", {"pt_al", "1", "setup"});
    EXPECT_EQ(getPlayerStat(c, "m_g", "self"), 1);
}

TEST_F(Stats, BalanceValuesKeepTheFirstValue) {
    t.command("bhv_sbs", {"b_e", "20"});
    t.command("bhv_sbs", {"b_e", "25"});
    EXPECT_EQ(getBalanceStat(c, "b_e"), 20);
    // A text that reads as 0 still occupies its key, so the first value is decided by the key
    // being present and not by its number.
    t.command("bhv_sbs", {"shp_u", "x"});
    EXPECT_EQ(getBalanceStat(c, "shp_u"), 0);
    EXPECT_EQ(getBalanceStat(c, "m_strt"), 0);
    // A reconnect's sign-in sends them again; the first stays for the run.
    t.command("bhv_sbs", {"shp_u", "12"});
    // Checked as text, because the number 0 could not tell a kept "x" from a missing key.
    EXPECT_EQ(g.balanceStats_ds.text("shp_u"), "x");
}

TEST_F(Stats, StatCountEmptiesTheClassStoresOnly) {
    t.command("bhv_sps", {"s_dmg", "5", "alpha"});
    t.command("bhv_sps", {"s_dmg", "6", "beta"});
    t.command("bhv_sps", {"s_dmg", "7", "delta"}); // the AI fighter's
    t.command("bhv_sps", {"s_dmg", "8", "setup"});
    t.command("bhv_sbs", {"b_e", "20"});
    // Empties the three class stores, while the own store and the balance values keep what they
    // had.
    t.command("bhv_setStatCount", {"2"});
    for (const char* owner : {"alpha", "beta", "delta"})
        EXPECT_EQ(getPlayerStat(c, "s_dmg", owner), 0) << owner;
    EXPECT_EQ(getPlayerStat(c, "s_dmg", "self"), 8);
    EXPECT_EQ(getBalanceStat(c, "b_e"), 20);
}

TEST_F(Stats, HighestAndLowestAgainstTheHumanWingmate) {
    struct Case {
        const char* own;
        const char* wingmate; // nullptr: the wingmate's store lacks the key
        const char* wingmate_class;
        double highest;
        double lowest;
    };
    // With wingmate 55 in class beta, own 40 gives 55 and 40. An empty wingmate_class leaves the
    // own value as both results. A key missing from the wingmate's store counts as 0 rather than
    // being left out, so 40 against nothing gives 40 and 0.
    const Case cases[] = {
        {"40", "55", "beta", 55, 40}, {"40", "55", "", 40, 40},       {"6", "4", "beta", 6, 4},
        {"6", "4", "", 6, 6},         {"40", nullptr, "beta", 40, 0}, {"5", "5", "beta", 5, 5},
        {"40", "55", "alpha", 40, 0}, // the wingmate's value is read from its own class's store
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.own) + " / " + (k.wingmate ? k.wingmate : "none") + " as " +
                     k.wingmate_class);
        // Removes the previous case's wingmate value, which matters for the case that sends none.
        // The own store is not emptied by this, but the next line overwrites its b_si.
        bhv_setStatCount(c, {});
        t.command("bhv_sps", {"b_si", k.own, "setup"});
        if (k.wingmate) t.command("bhv_sps", {"b_si", k.wingmate, "beta"});
        g.wingmate_class = k.wingmate_class;
        EXPECT_EQ(getHighestPlayerStat(c, "b_si"), k.highest);
        EXPECT_EQ(getLowestPlayerStat(c, "b_si"), k.lowest);
    }
}

TEST_F(Stats, OfflineRoomKeepsTheLargerGold) {
    struct Case {
        double pending;
        const char* gold_stat;
        double after;
    };
    // The larger side wins in both directions: 500 replaces 0, while 900 stays against 500. "junk"
    // reads as 0, so the pending 10 stays.
    const Case cases[] = {{0, "500", 500}, {900, "500", 900}, {10, "junk", 10}};
    for (const auto& k : cases) {
        // Set anew for each case, since the room leaves its own result in the same variable.
        g.pending_gold = k.pending;
        t.command("bhv_sps", {"gold", k.gold_stat, "setup"});
        c.goto_room("no_internet");
        t.run_steps(1);
        EXPECT_EQ(g.pending_gold, k.after) << k.gold_stat;
    }
}

} // namespace
