/*
 * Keeps one shadow matched to one ship. Creation only arms a timer; when it runs out, the ship's
 * current picture is turned back into a look, which together with owner, fighter type and level
 * names the shadow's picture. From then on the steps only copy place and frame. The ship is looked
 * up by id each time, so no pointer to it is held between steps.
 */
#include "battle/ships/obj_ship_shadow.h"

#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_lookup_rules.h"
#include "battle/ships/ship_shadow_rules.h"
#include "core/state/stat_readers.h"

namespace {

ShipLook look_of(rt::Context& c, rt::SpriteId picture) {
    const auto is = [&](const char* name) {
        const rt::SpriteId s = c.assets.sprite(name);
        // Without the kNone test, a ship that has no picture would match the first name that gives
        // none either, and be taken for that class.
        return s != rt::kNone && s == picture;
    };
    if (is(kGoldShipSprite)) return ShipLook::PrestigeGold;
    if (is("spr_xtype")) return ShipLook::XType;
    if (is("spr_evangel")) return ShipLook::Evangel;
    if (is("spr_devastator")) return ShipLook::Devastator;
    return ShipLook::Skin;
}

} // namespace

void obj_ship_shadow::on_create(rt::Context&) {
    image_index = 0;
    // The frame is copied from the ship in every step, so the shadow must not animate by itself.
    image_speed = 0;
    set_timer(kChooseTimer, 1);
}

void obj_ship_shadow::on_timer(rt::Context& c, int timer) {
    if (timer != kChooseTimer) return;
    const auto* ship = c.world.find_as<obj_ship_base>(my_ship);
    if (!ship) return;
    const std::string_view name =
        shadow_sprite_name(look_of(c, ship->sprite_index), ship->_owner, ship->fighter_type,
                           getPlayerStat(c, "sh_lvl", ship->_owner));
    sprite_index = c.assets.sprite(name);
}

void obj_ship_shadow::on_step(rt::Context& c) {
    rt::Instance* ship = c.world.find(my_ship);
    if (!ship) {
        c.world.destroy(this);
        return;
    }
    x = ship->x;
    y = ship->y + kShadowBelow;
    image_index = ship->image_index;
}
