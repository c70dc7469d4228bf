#include "battle/ships/drones/ai_lane_tests.h"

#include "core/state/enemy_fields.h"
#include "core/state/globals.h"

double ai_shot_coming(rt::Context& c, int lane) {
    const double lane_x = lane == 1 ? c.g->left_lane : lane == 3 ? c.g->right_lane : c.g->center_lane;
    double found = 0;
    bool seen = false;
    c.world.for_each(kBossShotType, [&](rt::Instance& shot) {
        if (seen || shot.x != lane_x) return;
        seen = true;
        found = shot.y;
    });
    return found;
}

bool ai_enemy_at(rt::Context& c, double x) {
    bool found = false;
    c.world.for_each(kEnemyFamily, [&](rt::Instance& enemy) {
        if (found || enemy.x != x) return;
        const auto* fields = dynamic_cast<const EnemyFields*>(&enemy);
        if (fields && fields->is_boss_module == 1 && fields->is_dead_module == 1) return;
        found = true;
    });
    return found;
}
