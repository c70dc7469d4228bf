#include "battle/level/enemies/obj_enemy_shadow.h"

#include "battle/level/enemies/obj_enemy_base.h"
#include "core/state/enemy_fields.h"
#include "runtime/context.h"

void obj_enemy_shadow::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kSheet);
    image_speed = 0; // the frame is the enemy's
}

void obj_enemy_shadow::on_step(rt::Context& c) {
    rt::Instance* enemy = c.world.find(my_enemy);
    const auto* fields = dynamic_cast<const EnemyFields*>(enemy);
    if (fields == nullptr) {
        c.world.destroy(this);
        return;
    }
    // Only a real enemy wobbles; a bare member of the family stands still.
    const auto* wobbling = dynamic_cast<const obj_enemy_base*>(enemy);
    image_index = fields->shadow;
    x = enemy->x + (wobbling ? wobbling->x_drift : 0);
    y = enemy->y + kDrop + (wobbling ? wobbling->y_drift : 0);
}
