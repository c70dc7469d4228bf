// Framing and dispatch, driven by deliveries straight into the network controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/identity.h"
#include "core/net/net_senders.h"
#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "support/test_client.h"

namespace {

// Writes what it was called with to the trace: "echo <count>:<a0>|<a1>|...".
void test_echo(rt::Context& c, const rt::ScriptArgs& a) {
    std::string line = "echo " + std::to_string(a.size()) + ":";
    for (std::size_t i = 0; i < a.size(); ++i)
        line += (i ? "|" : "") + std::string(a[i]);
    c.log(line);
}

// Holds a running client with one hand-made network controller in the no_internet room, so a test
// feeds bytes in and reads results from the trace. The order is fixed: deliver or queue something,
// then step, then check, since a posted event is handled in the next step and not inside the call.
struct Rig {
    explicit Rig(const std::string& settings = {}) : t(settings) {
        t.write_consent();
        // The script is added before the client starts, so the name is known to every batch a test
        // delivers. Tests that need more names add them to the finished rig before their first
        // delivery.
        t.c().scripts.add("test_echo", &test_echo);
        t.start();
        t.run_until(7);
        t.c().goto_room("no_internet");
        t.run_steps(1);
        t.c().world.create<obj_network_controller>(0, 0);
    }
    // Looks the controller up on each call and dereferences it without a check. Once a command or
    // event may have ended the connection, compare network_controller() with null instead;
    // deliver() depends on this too, because it reads the socket number from here.
    obj_network_controller& n() { return *network_controller(t.c()); }
    // One socket delivery, taken at the next step.
    void deliver(const std::string& bytes) {
        rt::AsyncEvent e;
        e.kind = rt::AsyncKind::Networking;
        // The event names the controller's own socket, as text, beside the raw bytes. The bytes
        // are a std::string with its own length, so zero bytes inside a delivery survive.
        e.map = std::map<std::string, std::string>{
            {"socket", std::to_string(n().net_socket)}, {"type", "data"}, {"data", bytes}};
        t.c().post(std::move(e));
    }
    void step() { t.run_steps(1); }
    bool traced(const std::string& s) { return t.c().trace.contains(s); }
    test::TestClient t;
};

// A command counts as complete at its '#'. The first delivery has none, so "test_echo,Ann" is
// kept; the second continues it to "test_echo,Ann,3" and brings a whole command of its own. The
// outgoing message queued in between must stay in up_buffer until the unfinished command has run.
TEST(Dispatch, CommandsCutAcrossDeliveriesWaitWhole) {
    Rig r;
    r.deliver("test_echo,Ann");
    gNetworkInput(r.t.c(), "sm_held");
    r.step();
    EXPECT_FALSE(r.traced("echo"));
    EXPECT_EQ(r.n().up_buffer.size(), 1u); // the queue waits with the batch
    r.deliver(",3#test_echo,2#");
    r.step();
    EXPECT_TRUE(r.traced("echo 2:Ann|3"));
    EXPECT_TRUE(r.traced("echo 1:2"));
    EXPECT_TRUE(r.n().up_buffer.empty());
}

TEST(Dispatch, FieldsArguments) {
    Rig r;
    // Four rules in one batch: the empty field between s_lvl and setup is dropped, leaving two
    // arguments; seven arguments are cut to five; a bare name runs with none; and the empty
    // commands between the run of '#' are skipped without ending the connection.
    r.deliver("test_echo,s_lvl,,setup#test_echo,1,2,3,4,5,6,7#test_echo#####Ka#");
    r.step();
    EXPECT_TRUE(r.traced("echo 2:s_lvl|setup"));
    EXPECT_TRUE(r.traced("echo 5:1|2|3|4|5"));
    EXPECT_TRUE(r.traced("echo 0:"));
    EXPECT_NE(network_controller(r.t.c()), nullptr); // "Ka" is the keep-alive answer
    r.deliver("ka#");                                // not a script: the connection ends
    r.step();
    EXPECT_EQ(network_controller(r.t.c()), nullptr);
}

void test_ech2(rt::Context& c, const rt::ScriptArgs& a) {
    c.log("ech2 " + std::string(a[0]));
}

void test_long(rt::Context& c, const rt::ScriptArgs& a) {
    c.log("long " + std::string(a[0]));
}

TEST(Dispatch, EachNameFindsItsOwnScriptAndANearMissIsUnknown) {
    // Names of one length, and names past 24 bytes alike at both ends and in the middle: a batch keeps
    // the scripts it has found, and a name one byte away from a kept one must still be unknown.
    constexpr const char* kLong = "test_long_name_of_a_script_past_24";
    // Differs from kLong in its seventh byte alone, 'O' for 'o', with the same length of 34. A
    // lookup that compared length and both ends, or ignored case, would take it for the kept
    // script.
    constexpr const char* kLongMiss = "test_lOng_name_of_a_script_past_24";
    struct Case {
        std::string batch;
        std::vector<std::string> traced;
    };
    // In the first batch the two known names alternate, so each is looked up again after the other
    // has been found. The fifth command, test_echx, shares its length and first eight bytes with
    // both and must still miss.
    const Case cases[] = {
        {"test_echo,1#test_ech2,2#test_echo,3#test_ech2,4#test_echx,5#test_echo,6#",
         {"echo 1:1", "ech2 2", "echo 1:3", "ech2 4"}},
        {std::string(kLong) + ",7#" + kLongMiss + ",8#" + kLong + ",9#", {"long 7"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.batch);
        // A new rig for each case, because the unknown name destroys the controller and the trace
        // must not carry lines over from the case before.
        Rig r;
        r.t.c().scripts.add("test_ech2", &test_ech2);
        r.t.c().scripts.add(kLong, &test_long);
        r.deliver(k.batch);
        r.step();
        for (const std::string& line : k.traced)
            EXPECT_TRUE(r.traced(line)) << line;
        // The unknown name ends the connection, and nothing after it runs.
        EXPECT_EQ(network_controller(r.t.c()), nullptr);
        // Both absent lines are checked for both batches. "echo 1:6" would come from the command
        // after test_echx, "long 9" from the one after the misspelt long name.
        EXPECT_FALSE(r.traced("echo 1:6"));
        EXPECT_FALSE(r.traced("long 9"));
    }
}

TEST(Dispatch, EmptyDeliveryCountsAsDataAndHoldsNothingBack) {
    Rig r;
    // Eight zero bytes are the frame of an empty text. They carry no command, yet they must mark
    // the client connected and renew the data timeout, while leaving nothing in down_buffer to be
    // glued to the next delivery.
    r.deliver(std::string(8, '\0'));
    r.step();
    EXPECT_EQ(r.n().connected, 1);
    EXPECT_EQ(r.n().timer_left(obj_network_controller::kDataTimeoutTimer), 299);
    EXPECT_TRUE(r.n().down_buffer.empty());
    r.deliver("test_echo,a#");
    // The length is given because a string built from the bare literal would stop at the zero and
    // be empty. Both deliveries are taken in the same step, and the zero-only one must not disturb
    // the command before it.
    r.deliver(std::string("\0", 1));
    r.step();
    EXPECT_TRUE(r.traced("echo 1:a"));
}

TEST(Dispatch, BytesAfterThePacketsEndAreCountedNotRun) {
    Rig r;
    // The length 25 covers 12 bytes of command, the zero, and 12 more bytes. Without it the string
    // would end at the zero and there would be nothing left over to count.
    r.deliver(std::string("test_echo,a#\0test_echo,b#", 25));
    r.step();
    EXPECT_TRUE(r.traced("echo 1:a"));
    EXPECT_FALSE(r.traced("echo 1:b"));
    EXPECT_TRUE(r.traced("packet carried 12 bytes after its end"));
}

// A lane command sets how far the ship and its gun still have to glide, negative to the left and
// positive to the right. It acts on a ship standing in a lane and addressed by its slot; in the
// other cases both distances must stay 0.
TEST(Dispatch, LaneCommandsGlideThePartnerShipAndItsGun) {
    Rig r;
    rt::Context& c = r.t.c();
    const Globals& g = r.t.g();
    obj_ship_base* ship = spawnNetworkShip(c, "beta", 0.0);
    ASSERT_NE(ship, nullptr);
    // The gun is reached by ids, ship to arms package to centre gun, and each link is checked
    // before use, since the later lines write through these pointers.
    auto* package = c.world.find_as<obj_arms_pkg_a1>(ship->_arms_pkg);
    ASSERT_NE(package, nullptr);
    auto* gun = c.world.find_as<obj_arms_universal>(package->_center_vulcan);
    ASSERT_NE(gun, nullptr);
    const double left = g.left_lane, centre = g.center_lane, right = g.right_lane;
    struct Case {
        const char* command;
        double x;
        double distance;     // the ship's glide afterwards
        double gun_distance; // its gun's
    };
    // Distances are those the command sets, before any movement. Lanes lie 128 apart, so left from
    // the right lane is -256. A ship 16 off the centre lane counts as gliding through its
    // position, as its remaining distance is reset to 0. "1.0" does not name slot 1.
    const Case cases[] = {
        {"l,1", right, -256, -256}, // from the right lane: one glide of two lanes
        {"l,1", centre, -128, -128}, {"l,1", left, 0, 0},        {"r,1", left, 256, 256},
        {"r,1", right, 0, 0},        {"c,1", right, -128, -128}, {"c,1", left, 128, 128},
        {"c,1", centre + 16, 0, 0},                                                    // gliding: left alone
        {"l", right, 0, 0},                                                            // no slot
        {"l,1.0", right, 0, 0},      {"l,3", right, 0, 0},       {"c,2", right, 0, 0}, // no ship in the slot
    };
    for (const Case& k : cases) {
        // Ship and gun are shared by all cases, so the position and whatever glide the last case
        // left are reset first.
        ship->x = k.x;
        ship->distance_remaining = 0;
        gun->distance_remaining = 0;
        // Delivered now, run in the next step's dispatch, before the ship's own step moves it.
        r.deliver(std::string(k.command) + "#");
        r.t.run_steps(1);
        // The same step also moves the ship 16 towards its goal, so -256 reads -240 afterwards and
        // 128 reads 112. Where no glide was set, nothing is added.
        const double glided = k.distance == 0 ? 0 : (k.distance < 0 ? 16 : -16);
        EXPECT_EQ(ship->distance_remaining, k.distance + glided) << k.command << " at " << k.x;
        // The gun covers 32 in a step, twice the ship's 16, so its -256 reads -224.
        const double gun_glided = k.gun_distance == 0 ? 0 : (k.gun_distance < 0 ? 32 : -32);
        EXPECT_EQ(gun->distance_remaining, k.gun_distance + gun_glided) << k.command << " at " << k.x;
    }
}

TEST(Dispatch, IncStatEchoAndLaneMoveAheadOfTheQueue) {
    Rig r;
    rt::Context& c = r.t.c();
    // The stat is read back with no step in between, so the echo has to happen inside
    // gNetworkInput itself. The closing '#' makes no difference to the amount: 12 and 3 give 15.
    gNetworkInput(c, "sm_incStat,c_pr,12#");
    gNetworkInput(c, "sm_incStat,c_pr,3");
    EXPECT_EQ(getPlayerStat(c, "c_pr", "self"), 15);
    // Without a controller the message is dropped, the echo still happens.
    c.world.destroy(&r.n());
    gNetworkInput(c, "sm_incStat,c_pr,5");
    EXPECT_EQ(getPlayerStat(c, "c_pr", "self"), 20);
}

// A new identity is 24 characters from digits and small letters, then 'A' on android, 'I' on ios
// and nothing on desktop. The file must hold exactly those characters, which also rules out a line
// end.
TEST(Identity, NewIdentityIsSavedForItsOwnerWithoutALineEnd) {
    for (const char* platform : {"desktop", "android", "ios"}) {
        test::TestClient t(std::string("platform=") + platform);
        obtain_identity(t.c());
        const std::string id = t.g().ident;
        const std::string suffix = std::string(platform) == "android" ? "A"
                                   : std::string(platform) == "ios"   ? "I"
                                                                      : "";
        ASSERT_EQ(id.size(), 24 + suffix.size()) << platform;
        EXPECT_EQ(id.substr(24), suffix);
        EXPECT_EQ(id.substr(0, 24).find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"),
                  std::string::npos);
        EXPECT_EQ(*t.c().files.read_work("user_info.dat"), id);
        // The word struct is required here, because stat names a function as well as the type.
        struct stat st {};
        ASSERT_EQ(::stat((t.work_dir() / "user_info.dat").c_str(), &st), 0);
        // The mask drops the file type bits and leaves the permissions: read and write for the
        // owner, nothing for group or others.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(Identity, FileIsReadBackAndEmptyOrBrokenLinesAreReplaced) {
    struct Case {
        const char* file;
        bool kept;
    };
    // The first line alone decides, with its carriage return removed: "abc123\r\nsecond" gives
    // abc123, while "\r\nx" has an empty first line and is replaced although text follows.
    for (const Case& k :
         {Case{"abc123", true}, Case{"abc123\r\nsecond", true}, Case{"", false}, Case{"\r\nx", false}}) {
        test::TestClient t;
        t.write_work_file("user_info.dat", k.file);
        obtain_identity(t.c());
        if (k.kept) {
            EXPECT_EQ(t.g().ident, "abc123");
            EXPECT_TRUE(t.c().trace.contains("User file exists"));
        } else {
            EXPECT_EQ(t.g().ident.size(), 24u);
            EXPECT_EQ(*t.c().files.read_work("user_info.dat"), t.g().ident);
        }
    }
}

TEST(Identity, AnUnreadableFileIsNeverReplaced) {
    // Something stands under the identity file's name that cannot be read as it: nothing replaces it,
    // and the next connection tries again.
    test::TestClient t;
    // A directory under the file's name makes the read fail, and the one inside it keeps it from
    // being empty, so it cannot simply be removed or renamed over.
    std::filesystem::create_directories(t.work_dir() / "user_info.dat" / "inside");
    obtain_identity(t.c());
    EXPECT_TRUE(t.g().ident.empty());
    EXPECT_TRUE(t.c().trace.contains("User file cannot be read"));
    EXPECT_TRUE(std::filesystem::is_directory(t.work_dir() / "user_info.dat" / "inside"));
}

// 36000 draws over 36 characters average 1000 each. The bounds of 800 and 1200 lie more than six
// standard deviations away for an even draw, so chance practically does not fail this.
TEST(Identity, HashDrawsEveryCharacterEvenly) {
    std::map<char, int> counts;
    const std::string s = generateHash(36000);
    ASSERT_EQ(s.size(), 36000u);
    for (char ch : s)
        ++counts[ch];
    // Checked before the loop, which sees just the characters that were drawn and would miss an
    // absent one.
    EXPECT_EQ(counts.size(), 36u);
    for (const auto& [ch, n] : counts) {
        EXPECT_GT(n, 800) << ch;
        EXPECT_LT(n, 1200) << ch;
    }
}

// On android the extension carries the traffic: commands arrive as social events of type "net",
// and what the client sends is recorded in net.calls. The greeting goes out as plain text ending
// in '#', without a socket frame's zeros.
TEST(PhoneTransport, AndroidExtension) {
    Rig r("platform=android");
    auto& net = r.t.platform().android_net;
    ASSERT_FALSE(net.calls.empty());
    EXPECT_EQ(net.calls.front(), "open:play.tapbrevix.example:8080");
    rt::AsyncEvent e;
    e.kind = rt::AsyncKind::Social;
    e.map = std::map<std::string, std::string>{{"type", "net"}, {"command", "bhv_clientConnected#"}};
    r.t.c().post(e);
    r.step();
    EXPECT_EQ(net.calls.back(), "send:sm_setMobileId," + r.t.g().ident + ",1.13.6,none#");
    gTapNetworkInput(r.t.c(), 2);
    // No step lies between the tap and this check, so a tap reaches the extension at once and does
    // not wait in the queue.
    EXPECT_EQ(net.calls.back(), "tap:2");
    e.map = std::map<std::string, std::string>{{"type", "neterror"}};
    r.t.c().post(e);
    r.step();
    EXPECT_EQ(network_controller(r.t.c()), nullptr);
    EXPECT_EQ(net.calls.back(), "disconnect");
}

TEST(PhoneTransport, IosExtensionTakesTheTypeAsTextButNotTheAdKinds) {
    Rig r("platform=ios");
    auto& net = r.t.platform().ios_net;
    rt::AsyncEvent e;
    e.kind = rt::AsyncKind::Social;
    // On ios the type field itself holds the command text. The numeric type 402 must not be taken
    // for one, so the client stays unconnected until the real command comes.
    e.map = std::map<std::string, std::string>{{"type", "402"}};
    r.t.c().post(e);
    r.step();
    EXPECT_EQ(r.n().connected, 0);
    e.map = std::map<std::string, std::string>{{"type", "bhv_clientConnected#"}};
    r.t.c().post(e);
    r.step();
    EXPECT_EQ(net.calls.back(), "send:sm_setMobileId," + r.t.g().ident + ",1.13.6,none#");
    EXPECT_EQ(r.t.g().ident.back(), 'I');
}

TEST(PhoneTransport, ExtensionEventWithoutItsDataEndsTheConnection) {
    Rig r("platform=android");
    // Kept as an id and not a pointer, since the object is destroyed below and an id can still be
    // looked up afterwards.
    const rt::InstanceId money = r.t.c().world.create("obj_monetization_controller", 0, 0)->id();
    rt::AsyncEvent e;
    e.kind = rt::AsyncKind::Social; // no map
    r.t.c().post(e);
    r.step();
    EXPECT_EQ(network_controller(r.t.c()), nullptr);
    EXPECT_EQ(r.t.c().world.find(money), nullptr); // the next title makes a new one
    // The controllers are gone after the first step; the room is checked after one more.
    r.step();
    EXPECT_EQ(r.t.c().room_name(), "room_start");
}

} // namespace
