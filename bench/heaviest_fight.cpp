#include "heaviest_fight.h"

#include "battle/level/hud/obj_alert_display.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drops/obj_drops.h"
#include "battle/ships/drops/obj_loot_base.h"
#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/obj_devastator.h"
#include "battle/ships/obj_evangel.h"
#include "battle/ships/obj_fighter.h"
#include "battle/ships/obj_xtype.h"

namespace bench {

namespace {

constexpr int kFightLevel = 19;
constexpr double kDropTop = 120; // where a new drop starts, under the wall's top row

// Every player's common stats: auto-fire, shields, missiles of four every 20 steps with a barrage.
constexpr StatLine kCommon[] = {{"s_dmg", "10"},  {"ad_x", "1"},   {"a_f", "1"},   {"c_ch", "0"},
                                {"shld_lv", "3"}, {"m_type", "1"}, {"m_lvl", "4"}, {"m_dmg", "10"},
                                {"md_x", "2"},    {"m_ch", "100"}, {"m_x", "1"},   {"mc_mp", "3"},
                                {"mi_r", "100"},  {"b_ss", "10"}};
// Eight drones of the computer level 4, every type from the Sentry up.
constexpr StatLine kDrones[] = {{"d_cmp", "4"},    {"dd_x", "1"},    {"d_type0", "3"},  {"d_type1", "5"},
                                {"d_type2", "7"},  {"d_type3", "8"}, {"d_type4", "10"}, {"d_type5", "11"},
                                {"d_type6", "12"}, {"d_type7", "9"}};
constexpr StatLine kDevastator[] = {{"shp_cl", "1"}, {"shot", "1"}, {"a_type", "0"}, {"a_x", "3"}};
constexpr StatLine kXType[] = {{"shp_cl", "2"}, {"shot", "1"}, {"a_type", "3"}, {"a_x", "3"}};
constexpr StatLine kEvangelBeam[] = {{"shp_cl", "3"}, {"shot", "0"}, {"a_type", "4"}, {"a_x", "0"}};

// Four alerts beside the character alert the level's bar makes itself: kind, action, icon, as the server
// adds them.
struct AlertLine {
    const char* kind;
    const char* action;
    const char* icon;
};
constexpr AlertLine kAlerts[] = {{"6", "scr_buyAcePack", "1"},
                                 {"3", "scr_watchAd", "2"},
                                 {"4", "scr_getMore", "3"},
                                 {"8", "scr_joinDiscord", "4"}};

} // namespace

HeaviestFight::HeaviestFight(const rt::Platform& platform, int view_width,
                             const std::function<void(app::Client&)>& attach)
    : quiet(platform, "heaviest-" + std::to_string(view_width), std::to_string(view_width) + "x928", attach) {
    if (quiet.client && quiet.error.empty()) set_up(quiet.client->context());
}

void HeaviestFight::set_up(rt::Context& c) {
    c.g->playerClassID = "delta";
    run_script_command(c, {"bhv_sbs", "e_hp", "1000000000000"});
    // A player who has seen the missiles unlocked: no information box over the fight.
    run_script_command(c, {"bhv_sps", "u_p", "1", "setup"});
    for (const char* owner : {"setup", "alpha", "beta"})
        send_stats(c, kCommon, owner);
    send_stats(c, kDevastator, "setup");
    send_stats(c, kDrones, "setup");
    send_stats(c, kXType, "alpha");
    send_stats(c, kDrones, "alpha");
    send_stats(c, kEvangelBeam, "beta");

    // The server starts the level: its room, with its scenery, the HUD, the alert bar and our ship.
    run_script_command(c, {"bhv_startGame", std::to_string(kFightLevel)});
    c.step();
    // The fighter answers our call first: its arrival clears the partners' slots.
    run_script_command(c, {"bhv_lf", "1", "0", "1", "12"});
    obj_ship_base* alpha = spawnNetworkShip(c, "alpha", 0.0);
    obj_ship_base* beta = spawnNetworkShip(c, "beta", 0.0);
    if (!dynamic_cast<obj_devastator*>(c.world.find(c.g->local_ship)) || !dynamic_cast<obj_xtype*>(alpha) ||
        !dynamic_cast<obj_evangel*>(beta) || !c.world.first_as<obj_fighter>()) {
        quiet.error = "a ship was not made";
        return;
    }
    c.world.call(alpha->id(), ship_ops::kLaneLeft);
    c.world.call(beta->id(), ship_ops::kLaneRight);
    for (const AlertLine& a : kAlerts)
        run_script_command(c, {"scr_addAlert", a.kind, a.action, a.icon});

    quiet.error = raise_boss_wall(c, [this] { step(); });
    if (!quiet.error.empty()) return;
    const Census seen = census();
    // Eight for each of the devastator and the X-type, and the one the fighter flies with.
    if (seen.drones != 17) quiet.error = "not 17 drones but " + std::to_string(seen.drones);
    if (seen.alerts != 5) quiet.error = "not five alerts but " + std::to_string(seen.alerts);
}

void HeaviestFight::step() {
    rt::Context& c = quiet.client->context();
    keep_ships_in_grace(c);
    top_up_drops(c);
    c.step();
}

void HeaviestFight::top_up_drops(rt::Context& c) {
    const double lanes[] = {c.g->left_lane, c.g->center_lane, c.g->right_lane};
    for (int alive = c.world.count(obj_loot_base::kTypeName); alive < kDrops; ++alive) {
        const double x = lanes[drops_made_ % 3];
        rt::Instance* drop = drops_made_ % 2 == 0
                                 ? c.world.create<obj_gold_new>(x, kDropTop)
                                 : static_cast<rt::Instance*>(c.world.create<obj_prestige_drop>(x, kDropTop));
        if (auto* loot = dynamic_cast<obj_loot_base*>(drop)) loot->gold_val = 5;
        ++drops_made_;
    }
}

HeaviestFight::Census HeaviestFight::census() {
    Census out;
    if (!quiet.client) return out;
    rt::Context& c = quiet.client->context();
    out.ships = c.world.count(obj_ship_base::kTypeName);
    out.drones = c.world.count(obj_drone::kTypeName);
    out.beams = c.world.count(obj_beam::kTypeName);
    out.missiles = c.world.count(obj_missile::kTypeName);
    out.drops = c.world.count(obj_loot_base::kTypeName);
    out.texts = c.g->numbers_count;
    out.modules = c.world.count(obj_boss_module::kTypeName);
    if (auto* bar = c.world.first_as<obj_alert_display>())
        out.alerts = static_cast<int>(bar->alerts(c).size());
    return out;
}

} // namespace bench
