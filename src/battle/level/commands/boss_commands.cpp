/*
 * Server commands pass through here to start a boss or mini boss fight, build the seeded wall and
 * destroy single modules. Both spawns first refuse if a boss exists, then run the shared opening,
 * then create the body above the view and send it to its resting place. The wall comes last
 * because each module needs the boss's id and is entered in the boss's own lists and counts. A
 * module's address, worked out from its column and row, ties together its plan entry, its seed and
 * the later kill command.
 */
#include "battle/level/commands/boss_commands.h"

#include <array>
#include <string>
#include <vector>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/boss/obj_mini_boss.h"
#include "battle/level/commands/level_formulas.h"
#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"

namespace {

constexpr const char* kShipFamily = "obj_ship_base";
constexpr const char* kPrestigeScreen = "obj_prestige_menu";
constexpr const char* kBossSong = "mus_boss";
constexpr double kBossRestAbove = 100; // the body rests this far above the view's middle
constexpr double kBossStartAbove = 800;
constexpr double kModulesStartAbove = 700;

// Old music controllers go first, so the new one is the only one left. Its song and both loop
// fields are set before the play operation, which is what starts it.
void play_boss_song(rt::Context& c) {
    c.world.destroy_all(obj_music_controller::kTypeName);
    auto* music = c.world.create<obj_music_controller>(0, 0);
    music->song = c.assets.sound(kBossSong);
    music->play_with_advance_loop = 0;
    music->loop_advance = 0;
    c.world.call(music->id(), obj_music_controller::kPlayOp);
}

// What every boss fight opens with: the boss song where the level has it, the grind alert, and the
// prestige screen closed.
void open_boss_fight(rt::Context& c) {
    if (scr_playBossMusic(c) == 1) play_boss_song(c);
    call_alert_bars(c, kAddGrindAlertOp);
    c.world.destroy_all(kPrestigeScreen);
}

// The column indexes the array unchecked, so callers must pass 0 to `kWallColumns` - 1, as the
// loop in `build_wall` does.
double lane_of_column(const Globals& g, int column) {
    const std::array<double, kWallColumns> lanes = {g.left_lane, g.center_lane, g.right_lane};
    return lanes[static_cast<std::size_t>(column)];
}

int frame_of(const WallModule& m) {
    switch (m.kind) {
    case ModuleKind::loot:
        return obj_boss_module::kLootFrame;
    case ModuleKind::cannon:
        return obj_boss_module::kCannonFrame;
    case ModuleKind::blank:
        break;
    }
    return obj_boss_module::kBlankFrame;
}

// Fills the wall column by column from the plan and records each module with the boss. The boss
// must already exist and be fresh, since `modules_remaining` is counted up from what it holds and
// `live_modules` is appended to.
void build_wall(rt::Context& c, obj_kd_boss& boss, long long seed) {
    const WallPlan plan = plan_wall(seed, c.g->level);
    if (plan.any_zero_divisor)
        trace(c, "boss wall: seed " + std::to_string(seed) + " gives a module a zero divisor; it draws 0");
    boss.core_max = kWallModules;
    for (int column = 0; column < kWallColumns; ++column) {
        for (int row = 0; row < kWallRows; ++row) {
            // Addresses run down one column before the next begins. With five rows, column 1 row 2
            // is 1 * 5 + 2 = 7, and column 2 row 4 is 14, the prison.
            const int k = column * kWallRows + row;
            const double lane = lane_of_column(*c.g, column);
            const double rest = obj_boss_module::kFirstRowY + obj_boss_module::kRowSpacing * row;
            auto* module = c.world.create<obj_boss_module>(lane, rest - kModulesStartAbove);
            // A module that could not be made is left out of `modules_remaining` and the lists,
            // while `core_max` keeps the full wall size.
            if (!module) continue;
            module->column = column;
            module->row = row;
            // Each module gets a seed of its own: with a wall seed of 100, the module at address 7
            // holds 107.
            module->boss_seed = seed + k;
            module->my_boss = boss.id();
            module->target_y = rest;
            module->address = k;
            // Every module starts 700 above its rest and moves at the same speed, so the wall
            // comes down in formation. The body also travels 700 (from 800 to 100 above the
            // middle) at that speed and keeps pace with it.
            module->move_towards(lane, rest, obj_kd_boss::kArrivalSpeed);
            ++boss.modules_remaining;
            const WallModule& entry = plan.modules[static_cast<std::size_t>(k)];
            if (k == kPrisonAddress) {
                boss.prison_module = module->id();
                trace(c, "SELECTED PRISON CORE");
            }
            module->image_index = frame_of(entry);
            // `cannon_slot` is used as an index for cannon modules only; the other kinds leave
            // `cannons` untouched.
            if (entry.kind == ModuleKind::cannon)
                boss.cannons[static_cast<std::size_t>(entry.cannon_slot)] = module->id();
            boss.live_modules.push_back(module->id());
        }
    }
}

} // namespace

void bhv_spawn_boss(rt::Context& c, const rt::ScriptArgs& a) {
    // This test stands before the opening, so a repeated command neither restarts the song nor
    // adds another alert. It also holds for a mini boss, which belongs to the same family.
    if (c.world.any(obj_kd_boss::kTypeName)) return;
    Globals& g = *c.g;
    open_boss_fight(c);

    const double middle = g.view_height / 2.0;
    // With a view height of 1136 the middle is 568: the body starts at -232 and rests at 468.
    auto* boss = c.world.create<obj_kd_boss>(g.center_lane, middle - kBossStartAbove);
    if (!boss) return;
    boss->target_y = middle - kBossRestAbove;
    boss->move_towards(g.center_lane, boss->target_y, obj_kd_boss::kArrivalSpeed);
    c.world.create<obj_boss_shadow>(boss->x, boss->y)->my_enemy = boss->id();

    c.world.for_each(kShipFamily, [](rt::Instance& ship) {
        if (auto* fields = dynamic_cast<ShotCarrier*>(&ship)) fields->destroyed = 0;
    });
    build_wall(c, *boss, boss_seed_of(a[0]));
}

void bhv_BMD(rt::Context& c, const rt::ScriptArgs& a) {
    const int address = relayed_address(a[0]);
    if (address < 0) return;
    // The matches are gathered first and destroyed afterwards, so the walk over the modules is
    // finished before any of them is removed.
    std::vector<obj_boss_module*> hit;
    c.world.for_each(obj_boss_module::kTypeName, [&](rt::Instance& i) {
        auto* module = dynamic_cast<obj_boss_module*>(&i);
        if (module && module->address == address) hit.push_back(module);
    });
    for (obj_boss_module* module : hit)
        c.world.destroy(module);
}

void bhv_spawn_miniboss(rt::Context& c, const rt::ScriptArgs& a) {
    if (c.world.any(obj_kd_boss::kTypeName)) return;
    (void)boss_seed_of(a[0]); // read as a number; the firing order is dealt locally, not from it
    Globals& g = *c.g;
    open_boss_fight(c);
    auto* boss = c.world.create<obj_mini_boss>(g.center_lane, g.view_height / 2.0 - kBossStartAbove);
    if (!boss) return;
    // The mini boss rests at a fixed height, not one taken from the view. With a view height of
    // 1136 it starts at 568 - 800 = -232 and comes down 492 to 260.
    boss->target_y = obj_mini_boss::kRestY;
    boss->move_towards(g.center_lane, boss->target_y, obj_kd_boss::kArrivalSpeed);
}

void bhv_setMinibossCount(rt::Context& c, const rt::ScriptArgs& a) {
    // The argument is copied into a string of its own and kept as text, with no check that it is a
    // number.
    c.g->miniboss_count = std::string(a[0]);
}

void bhv_miniBossKilled(rt::Context& c, const rt::ScriptArgs&) {
    if (c.g->miniboss != 0) c.world.destroy(c.world.find(c.g->miniboss));
}
