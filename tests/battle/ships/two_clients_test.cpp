// Two clients of one game, fed the same commands and stats, fly the same fight.
//
// Every client plays every ship of its game from the server's commands and the players' stats, so two
// clients that get the same input must make the same bullets and beams and leave every enemy with the
// same hit points, step by step. Their own random generators are seeded apart: what they draw locally
// (sound pitches, the drift of the damage numbers) may differ, what they simulate may not. Critical
// chances stay 0, so no critical roll can differ either.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_munition_base.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/test_client.h"
#include "support/test_enemy.h"

namespace {

constexpr int kSteps = 90;

// The stats the server sends at the start, as "bhv_sps,key,value,owner" and "bhv_sbs,key,value".
// Ours: four bullets on auto-fire. Alpha: a twin beam that charges in six orders, on auto-fire. Delta:
// three bullets, auto-fire mode 4.
const char* const kStartLines[] = {
    "bhv_sbs,m_strt,100",     "bhv_sps,shp_cl,0,setup", "bhv_sps,shot,1,setup",
    "bhv_sps,a_type,0,setup", "bhv_sps,a_x,3,setup",    "bhv_sps,s_lvl,1,setup",
    "bhv_sps,s_dmg,10,setup", "bhv_sps,ad_x,1,setup",   "bhv_sps,a_f,1,setup",
    "bhv_sps,c_ch,0,setup",   "bhv_sps,c_mp,3,setup",   "bhv_sps,shp_cl,0,alpha",
    "bhv_sps,shot,0,alpha",   "bhv_sps,a_type,4,alpha", "bhv_sps,a_x,1,alpha",
    "bhv_sps,b_tr,2,alpha",   "bhv_sps,s_dmg,5,alpha",  "bhv_sps,ad_x,2,alpha",
    "bhv_sps,a_f,1,alpha",    "bhv_sps,c_ch,0,alpha",   "bhv_sps,userName,Vega,alpha",
    "bhv_sps,shp_cl,0,delta", "bhv_sps,shot,1,delta",   "bhv_sps,a_type,3,delta",
    "bhv_sps,a_x,2,delta",    "bhv_sps,s_dmg,8,delta",  "bhv_sps,ad_x,1,delta",
    "bhv_sps,a_f,4,delta",    "bhv_sps,c_ch,0,delta",
};

// Commands of the fight, by step after the ships are made: the partners' lane moves, sent in the older
// form ("sio" with the move as its text: slot 0 alpha, slot 2 delta), and our arms rebuilt with two
// bullets.
struct Timed {
    int step;
    const char* move; // the text of a "sio" move, or null
    const char* line; // a command line, or null
};
constexpr Timed kFightLines[] = {
    {5, "l,0", nullptr},
    {5, "r,2", nullptr},
    {40, nullptr, "bhv_sps,a_x,1,setup"},
    {40, nullptr, "bhv_sps,pt_al,0,setup"},
    {60, "r,0", nullptr},
    {75, "l,2", nullptr},
};

// One client: started, parked in the quiet room, given the stats, its three ships and fifteen enemies
// in three lanes and five rows.
class Game {
public:
    explicit Game(std::uint64_t seed) {
        t.write_consent();
        t.start();
        t.run_until(7);
        c().goto_room("no_internet");
        t.run_steps(1);
        test::add_test_enemy_type(c());
        EXPECT_TRUE(c().types.finalize().empty());
        c().random.seed(seed);
        t.g().playerClassID = "beta";
        t.g().start_received = 1;
        for (const char* line : kStartLines)
            EXPECT_TRUE(t.command(line)) << line;
        EXPECT_NE(spawnLocalShip(c()), nullptr);
        EXPECT_NE(spawnNetworkShip(c(), "alpha", 0.0), nullptr);
        EXPECT_NE(spawnNetworkShip(c(), "delta", 0.0), nullptr);
        const Globals& g = t.g();
        for (const double lane : {g.left_lane, g.center_lane, g.right_lane})
            for (int row = 0; row < 5; ++row) {
                // A plain target that stays where it is put, with a ship's box.
                auto* e = c().world.create<test::test_enemy>(lane, 540 - 110.0 * row);
                e->sprite_index = c().assets.sprite("spr_ship_skin_0");
                e->image_speed = 0;
                e->_hp = e->_hp_max = 300 + 400 * row;
                enemies.push_back(e->id());
            }
    }

    [[nodiscard]] rt::Context& c() { return t.c(); }
    void step(int at) {
        for (const Timed& k : kFightLines) {
            if (k.step != at) continue;
            EXPECT_TRUE(k.move ? t.command("sio", {"0", k.move}) : t.command(k.line));
        }
        t.run_steps(1);
    }

    // Every munition in creation order and every enemy's state, as text.
    [[nodiscard]] std::string picture() {
        std::ostringstream out;
        out.precision(17);
        c().world.for_each(obj_munition_base::kTypeName, [&](rt::Instance& i) {
            const auto& m = static_cast<const obj_munition_base&>(i);
            out << i.type_name() << " at " << i.x << "," << i.y << " damage " << m._damage << " critical "
                << m.critical << " owner " << m._owner << "\n";
        });
        for (const rt::InstanceId id : enemies) {
            if (const auto* e = c().world.find_as<test::test_enemy>(id))
                out << "enemy hp " << e->_hp << " stacks " << e->emp_stax << "/" << e->bleed_stax << "\n";
            else
                out << "enemy gone\n";
        }
        return out.str();
    }

    // The pitches given to the sounds played, in order.
    [[nodiscard]] std::vector<double> pitches() {
        std::vector<double> out;
        for (const platform::AudioCall& call : t.platform().audio.calls())
            if (call.kind == platform::AudioCall::Kind::Pitch) out.push_back(call.value);
        return out;
    }

    test::TestClient t;
    std::vector<rt::InstanceId> enemies;
};

TEST(TwoClients, TheSameCommandsAndStatsMakeTheSameMunitionsAndHitPointsEveryStep) {
    Game a(1), b(2);
    int shots = 0, beams = 0;
    for (int at = 0; at < kSteps; ++at) {
        a.step(at);
        b.step(at);
        ASSERT_EQ(a.picture(), b.picture()) << "after step " << at;
        shots += a.c().world.count(obj_shot::kTypeName);
        beams += a.c().world.count(obj_beam::kTypeName);
    }
    // The fight was a real one: bullets and beams flew, enemies in every lane were hurt and some died.
    EXPECT_GT(shots, 0);
    EXPECT_GT(beams, 0);
    int gone = 0;
    std::vector<bool> hurt(3, false);
    for (std::size_t i = 0; i < a.enemies.size(); ++i) {
        const auto* e = a.c().world.find_as<test::test_enemy>(a.enemies[i]);
        gone += e ? 0 : 1;
        if (!e || e->_hp < e->_hp_max) hurt[i / 5] = true;
    }
    EXPECT_GT(gone, 0);
    EXPECT_EQ(hurt, std::vector<bool>(3, true));
    // While the clients' own draws went their own ways.
    EXPECT_NE(a.pitches(), b.pitches());
}

} // namespace
