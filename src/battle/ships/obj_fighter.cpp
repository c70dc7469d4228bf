/*
 * Runs the fighter on its own timers over the ship base: one fires the guns, one launches
 * missiles, and the rest fall through to the base. The set-up operation must come after the type,
 * look and armed fields are filled, because drones, guns and missile level are all built from
 * them. Drones and the fighter itself get their guns from the same make_package, and arms_row
 * gives both paths an empty row while unarmed.
 */
#include "battle/ships/obj_fighter.h"

#include "base/whole.h"
#include "battle/ships/arms/gun_rules.h"
#include "battle/ships/arms/obj_fighter_package.h"
#include "battle/ships/drones/drone_making.h"
#include "battle/ships/drones/drone_rules.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/munitions/missile_launch.h"
#include "battle/ships/munitions/missile_rules.h"
#include "battle/ships/munitions/obj_missile.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"

namespace {

constexpr double kDropBack = 270; // straight down

} // namespace

// The base runs first because it arms its own timers and sets its own start values. Timer 10
// carries the same number as the base's kSecondRightTimer, so on_timer here must take it before
// the base sees it.
void obj_fighter::on_create(rt::Context& c) {
    obj_ship_base::on_create(c);
    is_fighter = 1;
    sprite_index = c.assets.sprite(kBodySprite);
    set_timer(kFireTimer, kFireSteps);
    set_timer(kAutopilotTimer, kLaneFirstSteps);
}

void obj_fighter::on_step(rt::Context& c) {
    obj_ship_base::on_step(c);
    // The body sheet's frames are the six looks, not flight frames: the fighter never banks, and its
    // shadow, which copies the frame, stays level.
    image_index = 0;
}

// Borrows image_index for the look while the base draws, then puts the flight frame back, so code
// outside drawing never meets the look number. An unknown look is drawn as frame 0.
void obj_fighter::on_draw(rt::Context& c) {
    const double flight_frame = image_index;
    image_index = fighter_look_known(fighter_sprite) ? fighter_sprite : 0;
    obj_ship_base::on_draw(c);
    image_index = flight_frame;
}

void obj_fighter::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kFireTimer:
        // Armed again before the shot, so the gun keeps its rhythm even when the shot does
        // nothing, as while destroyed.
        set_timer(kFireTimer, kFireSteps);
        c.world.call(id(), ship_ops::kFire, this);
        break;
    case kMissileTimer:
        launch_missiles(c);
        break;
    case kFlickerTimer:
        break; // its look has no engine frames
    default:
        obj_ship_base::on_timer(c, timer);
        break;
    }
}

void obj_fighter::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case ship_ops::kSetUp:
        set_up(c);
        break;
    case ship_ops::kCreateDrones:
        make_fighter_drones(c);
        break;
    case ship_ops::kRecreateDrones:
        // Each slot is cleared even when its drone is already gone, so no stale id is left if
        // fewer drones are made afterwards.
        for (rt::InstanceId& drone : my_drone) {
            if (rt::Instance* d = c.world.find(drone)) c.world.destroy(d);
            drone = 0;
        }
        make_fighter_drones(c);
        break;
    default:
        obj_ship_base::on_operation(c, op, caller);
        break;
    }
}

FighterRow obj_fighter::arms_row(rt::Context& c) const {
    return armed == 1 ? fighter_row(c.g->fighter_data, fighter_type) : FighterRow{};
}

// Returns 0 when the package can't be created. The fields are filled before kSetUp is called, so
// the set-up can read them.
rt::InstanceId obj_fighter::make_package(rt::Context& c, double px, double py, rt::Target snap_to) {
    auto* package = c.world.create<obj_fighter_package>(px, py);
    if (!package) return 0;
    package->_owner = _owner;
    package->_ship = id();
    // An unarmed fighter's guns have no type to take their shots from.
    package->fighter_type = armed == 1 ? fighter_type : 0;
    package->fighter_sprite = fighter_sprite;
    package->obj_to_x_snap = snap_to;
    c.world.call(package->id(), package_ops::kSetUp, this);
    return package->id();
}

void obj_fighter::set_up(rt::Context& c) {
    const FighterRow row = arms_row(c);
    // Looks the type up directly rather than through arms_row, so an unarmed fighter with a valid
    // type does not log a missing one.
    if (!fighter_row(c.g->fighter_data, fighter_type).found)
        trace(c, "no fighter type " + std::to_string(base::to_whole(fighter_type)) + ", unarmed");
    c.world.call(id(), ship_ops::kCreateDrones, this);
    _arms_pkg = make_package(c, x, y - kPackageAboveShip, rt::kNoone);
    // The missile level comes from the table row here, not from the owner's m_x as in the base
    // set-up.
    missile_lvl = row.missiles;
    // Comes after the package is stored, because the base passes the rank order on to _arms_pkg.
    c.world.call(id(), ship_ops::kToRearRank, this);
}

void obj_fighter::make_fighter_drones(rt::Context& c) {
    const FighterRow row = arms_row(c);
    const double look = fighter_look_known(fighter_sprite) ? fighter_sprite : 0;
    for (int slot = 0; slot < row.drones; ++slot) {
        obj_drone* drone = make_slot_drone(c, *this, slot);
        // A slot that fails is skipped and the later ones are still tried.
        if (!drone) continue;
        drone->sprite_index = c.assets.sprite(kDroneSprite);
        // The drone sheet is stepped two frames per look: look 3 starts at frame 6.
        drone->image_index = 2 * look;
        const rt::InstanceId gun = make_package(c, drone->x, drone->y - drone_rules::kGunsAbove, drone->id());
        // make_package names the fighter as the ship, so the package is handed over to the drone
        // here, after its set-up and before drone mode is switched on.
        if (auto* package = c.world.find_as<obj_fighter_package>(gun)) {
            package->_ship = drone->id();
            c.world.call(gun, package_ops::kDroneMode, this);
            drone->arms.push_back(gun);
            drone->set_timer(obj_drone::kFireTimer, 1);
        }
    }
}

void obj_fighter::launch_missiles(rt::Context& c) {
    using namespace missile_rules;
    // The table's interval as it stands (no cut, no minimum); one that would stop the timer waits 30.
    const double interval = unreduced_interval(missile_cell(c, _owner, kMissileIntervalColumn));
    // While destroyed the launcher keeps ticking without launching, so it resumes by itself after
    // a respawn.
    if (destroyed == 1) {
        set_timer(kMissileTimer, interval);
        return;
    }
    const int count = missile_slots();
    if (count == 0) return; // no missiles, and the launcher stays off
    const double damage = plain_missile_damage(c, _owner);
    // The owner's own chance and the table's are added together, and the sum is used for each
    // missile of the volley.
    const double chance = getPlayerStat(c, "m_ch", _owner) + missile_cell(c, _owner, kMissileChanceColumn);
    const rt::SpriteId sheet = c.assets.sprite(kMissileSprite);
    const double look = fighter_look_known(fighter_sprite) ? fighter_sprite : 0;
    for (int i = 0; i < count; ++i) {
        const double offset = missile_offset(i);
        // Set before the missile is checked, so a failed creation does not stop the launcher.
        set_timer(kMissileTimer, interval);
        // Not counted on the fighter: it never refuses a missile, and the missile's end lowers nothing.
        auto* missile = c.world.create<obj_missile>(x + offset, y);
        if (!missile) continue;
        missile->_owner = _owner;
        missile->_damage = damage;
        missile->missile_sprite = sheet;
        missile->image_index = look;
        // Holds the offset from the ship's x, not a position in the world.
        missile->original_x = offset;
        // The missile first falls straight down at kMissilePush; the climb timer on the next line
        // ends that phase.
        missile->set_motion(kDropBack, kMissilePush);
        missile->set_timer(obj_missile::kClimbTimer, kClimbSteps);
        // Rolled per missile, so one volley can start several barrages. The test is strict: with a
        // chance of 5, a roll of 4 passes and a roll of 5 does not.
        if (static_cast<double>(c.random.irandom(99)) < chance) {
            trace(c, "missile salvo!");
            start_barrage(c, _owner);
        }
    }
}
