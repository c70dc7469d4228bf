#include "battle/level/commands/wave_commands.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "battle/level/commands/level_formulas.h"
#include "battle/level/commands/story_player_fields.h"
#include "battle/level/enemies/obj_enemies.h"
#include "battle/level/enemies/obj_enemy_shadow.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/level/flow/level_rules.h"
#include "battle/level/hud/obj_debug_display.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/enemy_fields.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/instance.h"

namespace {

constexpr const char* kShipFamily = "obj_ship_base";
constexpr const char* kBossFamily = "obj_kd_boss";
constexpr int kShipComesBack = 13; // the ship operation that brings a destroyed ship back
constexpr int kPrestigeAlertLevel = 80;
constexpr int kJoinAlertLevels = 3; // the join alert goes this many levels after the joined one

EnemyFields* fields_of(rt::Instance& i) {
    return dynamic_cast<EnemyFields*>(&i);
}

// Every live member of the enemy family, taken before any is removed, so removals cannot disturb the walk.
std::vector<rt::Instance*> enemies(rt::Context& c) {
    std::vector<rt::Instance*> out;
    c.world.for_each(kEnemyFamilyType, [&](rt::Instance& i) { out.push_back(&i); });
    return out;
}

// The alert bar's upkeep at a wave start, by the level before the wave: the join alert goes some levels
// after the level joined at, and the prestige alert comes from level 80.
void keep_alerts(rt::Context& c) {
    if (!c.world.any(kAlertBarTypeName)) return;
    const Globals& g = *c.g;
    if (g.level > base::to_number(g.join_game_level) + kJoinAlertLevels)
        call_alert_bars(c, kRemoveJoinAlertOp);
    if (g.level >= kPrestigeAlertLevel) call_alert_bars(c, kAddPrestigeAlertOp);
}

double lane_of_column(const Globals& g, int column) {
    const std::array<double, kGridColumns> lanes = {g.left_lane, g.center_lane, g.right_lane};
    return lanes[static_cast<std::size_t>(column)];
}

// Runs a script by name, as the server would name it; an accepted name without a body does nothing.
void run_script(rt::Context& c, std::string_view name, const rt::ScriptArgs& args) {
    if (rt::Script s = c.scripts.find(name)) s(c, args);
}

void build_wave(rt::Context& c, std::string_view seed, std::string_view mode) {
    rt::ScriptArgs args;
    args.push(seed);
    switch (builder_of_level(c.g->level)) {
    case WaveBuilder::mini_boss:
        run_script(c, "bhv_spawn_miniboss", args);
        return;
    case WaveBuilder::boss:
        run_script(c, "bhv_spawn_boss", args);
        return;
    case WaveBuilder::formation:
        args.push(mode);
        bhv_spawn_enemy_array(c, args);
        return;
    }
}

// The enemy of one formation cell: the powerup enemy of its kind, else a plain variant of the level's set.
rt::Instance* make_cell_enemy(rt::Context& c, const FormationCell& cell, int column, int row, int sprite_set,
                              bool large) {
    const std::string_view type =
        cell.powerup ? powerup_type(cell.kind) : plain_enemy_type(sprite_set, large, c.random.irandom(3));
    const double lane = lane_of_column(*c.g, column);
    rt::Instance* enemy = c.world.create(type, lane, -300);
    if (!enemy) return nullptr;
    if (EnemyFields* f = fields_of(*enemy)) {
        f->column = column;
        f->row = row;
        f->target_y = row_target_y(row);
        const double factor = formation_hp_factor(c.g->level, large);
        f->_hp *= factor;
        f->_hp_max *= factor;
    }
    enemy->move_towards(lane, row_target_y(row) + 100, 100);
    return enemy;
}

// A level the globals can hold: a wild level from the server is held at the largest one.
int as_level(long long level) {
    return static_cast<int>(std::clamp<long long>(level, INT_MIN, INT_MAX));
}

} // namespace

void bhv_sEW(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    g.just_killed_boss = 0;
    c.world.call(kShipFamily, kShipComesBack);
    c.world.destroy_all("obj_boss_shot_new");
    gNetworkInput(c, "sm_tH" + scr_forceSciNot(g.gold));
    keep_alerts(c);
    if (!c.world.any(kBossFamily)) clear_field_silently(c);

    const WaveLevels next = wave_levels(a[0], g.level, g.enemy_level);
    if (!next.builds) return;
    if (a[0] == "G") call_alert_bars(c, kAddReturnAlertOp); // a grind wave: the way back to the boss
    g.level = as_level(next.level);
    g.enemy_level = as_level(next.enemy_level);
    if (c.world.any(kStoryPlayerType) && getPlayerStat(c, "t_prg", "self") < 1)
        c.world.call(kStoryPlayerType, kStoryNextPhaseOp);
    build_wave(c, a[1], a[2]);
}

void bhv_spawn_enemy_array(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    const LevelBands bands = level_bands(c);
    const double own = getPlayerStat(c, "g_pch", "self");
    const bool human = !g.wingmate_class.empty();
    const double mate = human ? getPlayerStat(c, "g_pch", g.wingmate_class) : 0;
    const StoryFlags story = story_flags(c);
    const FormationInput in{
        a[0], a[1], g.level, bands, wave_gold_chance(own, human, mate), story.can_drop_powerup};
    const std::array<FormationCell, kGridCells> plan = plan_formation(in);
    const int sprite_set = sprite_set_of_level(g.level, bands);
    // The seed heads every live debug display; the hit points go to the trace.
    c.world.for_each(obj_debug_display::kTypeName, [&](rt::Instance& i) {
        auto* shown = dynamic_cast<obj_debug_display*>(&i);
        if (!shown) return;
        if (shown->debug_strings.empty()) shown->debug_strings.emplace_back();
        shown->debug_strings[0] = std::string(a[0]);
    });
    trace(c, "HP:" + getNumberString(enemy_hit_points(getBalanceStat(c, "e_hp"), g.level, g.level)));

    g.enemy_array.assign(kGridCells, 0);
    for (int column = 0; column < kGridColumns; ++column) {
        for (int row = 0; row < kGridRows; ++row) {
            const int i = cell_index(column, row);
            const FormationCell& cell = plan[static_cast<std::size_t>(i)];
            rt::Instance* enemy =
                cell.enemy ? make_cell_enemy(c, cell, column, row, sprite_set, story.spawn_large_enemy)
                           : make_empty_cell_placeholder(c);
            if (!enemy) continue;
            g.enemy_array[static_cast<std::size_t>(i)] = enemy->id();
            if (!cell.enemy) continue;
            c.world.create<obj_enemy_shadow>(enemy->x, enemy->y)->my_enemy = enemy->id();
        }
    }
}

void bhv_clearEnemies(rt::Context& c, const rt::ScriptArgs& a) {
    const std::array<bool, kGridCells> cleared = cleared_cells(a[0]);
    Globals& g = *c.g;
    for (std::size_t i = 0; i < cleared.size() && i < g.enemy_array.size(); ++i) {
        if (!cleared[i]) continue;
        rt::Instance* enemy = c.world.find(g.enemy_array[i]);
        if (!enemy || !enemy->alive()) continue;
        // Below the view the removal shares the cell but reports no level clear.
        const rt::SpriteInfo* picture = c.assets.sprite_info(enemy->sprite_index);
        enemy->y = g.view_height + (picture ? picture->height : 0);
        c.world.destroy(enemy);
    }
}

void b_EC(rt::Context& c, const rt::ScriptArgs& a) {
    const std::optional<GridCell> cell = relayed_cell(a[0], a[1]);
    if (!cell) return;
    for (rt::Instance* enemy : enemies(c)) {
        const EnemyFields* f = fields_of(*enemy);
        if (f && f->column == cell->column && f->row == cell->row) c.world.destroy(enemy);
    }
}

void bhv_spawnMonster(rt::Context& c, const rt::ScriptArgs& a) {
    const double lane = base::to_number(a[0]);
    struct Start {
        double x, y;
    };
    constexpr std::array<Start, 3> starts = {Start{140, -400}, Start{400, -200}, Start{690, -400}};
    if (lane != 1 && lane != 2 && lane != 3) return;
    const Start s = starts[static_cast<std::size_t>(lane) - 1];
    rt::Instance* monster = c.world.create(kEnemyFamilyType, s.x, s.y);
    if (!monster) return;
    monster->set_direction(270);
    monster->set_speed(5);
}

void scr_randomEnemyDirection(rt::Context& c, const rt::ScriptArgs&) {
    const std::vector<rt::Instance*> all = enemies(c);
    const long long draw = all.empty() ? 0 : c.random.irandom(static_cast<long long>(all.size()) - 1);
    const std::optional<std::size_t> pick = random_enemy_index(all.size(), draw);
    trace(c, "scr_randomEnemyDirection = " + (pick ? std::to_string(all[*pick]->id()) : std::string("none")));
}

void clear_field_silently(rt::Context& c) {
    for (rt::Instance* enemy : enemies(c)) {
        enemy->y = c.g->view_height + 128.0;
        if (EnemyFields* f = fields_of(*enemy)) f->dont_share = 1;
        c.world.destroy(enemy);
    }
    c.world.destroy_all(obj_enemy_shadow::kTypeName);
}
