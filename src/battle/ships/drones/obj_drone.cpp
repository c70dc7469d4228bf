/*
 * Runs a drone from timers, operations and a per-step update that share a few fields. The fire
 * timer feeds start_burst, which raises shot_remaining, and burst_tick spends those shots across
 * the guns until none are left. The lane timer gathers what the drone sees, turns it into a lane
 * operation on itself, and lane_move stores the glide that on_step then works off. The ship link
 * has to be in place before the first step, because on_step ends a drone whose ship or guns cannot
 * be found.
 */
#include "battle/ships/drones/obj_drone.h"

#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/drones/ai_lane_tests.h"
#include "battle/ships/drones/drone_rules.h"
#include "battle/ships/obj_ship_base.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"

namespace {

constexpr int kShotDelayColumn = 1;
constexpr int kDelayCutColumn = 2;
constexpr int kShotsColumn = 3;
constexpr int kShotsGainColumn = 4;
constexpr int kDrift = 360; // the drift phases start at a random whole number up to this

} // namespace

void obj_drone::on_create(rt::Context& c) {
    player_base_setup();
    is_drone = 1;
    sprite_index = c.assets.sprite(kSprite);
    image_speed = 0;
    ship_center = c.g->center_lane;
    left_lane = c.g->left_lane;
    right_lane = c.g->right_lane;
    _x_cycle = static_cast<double>(c.random.irandom(kDrift));
    _y_cycle = static_cast<double>(c.random.irandom(kDrift));
    set_timer(kLaneTimer, kLaneSteps);
    set_timer(kWingmateTimer, kLaneSteps);
    set_timer(kFlickerTimer, kFlickerSteps);
    // Seek mode is entered through the drone's own operation rather than by setting the field, so
    // that the mode check timer is armed along with it.
    c.world.call(id(), kSeekOp, this);
}

void obj_drone::on_destroy(rt::Context& c) {
    // Some guns may be gone already, as the loss of a single one is enough to end the drone in
    // on_step, so each is looked up first.
    for (const rt::InstanceId gun : arms)
        if (rt::Instance* package = c.world.find(gun)) c.world.destroy(package);
}

double obj_drone::stat(rt::Context& c, std::string_view key) const {
    return getPlayerStat(c, key, _owner);
}

double obj_drone::slot_type(rt::Context& c) const {
    return stat(c, "d_type" + std::to_string(drone_address));
}

// The slot's type is the row in drone_data. A negative type marks a locked slot, which fire_timer
// turns away before it reads a cell.
double obj_drone::type_cell(rt::Context& c, int column) const {
    return base::to_number(c.g->drone_data.at(base::to_whole(slot_type(c)), column));
}

double obj_drone::draw_scale() const {
    return drone_address >= drone_rules::kFirstBigSlot ? drone_rules::kBigSlotScale : 1;
}

// Exact comparison can work here because the drift is held in x_drift and not added to x. Between
// lanes, during a glide, the result is 0.
int obj_drone::own_lane() const {
    if (x == left_lane) return 1;
    if (x == ship_center) return 2;
    if (x == right_lane) return 3;
    return 0;
}

bool obj_drone::ship_is_auto(rt::Context& c) const {
    const auto* ship = c.world.find_as<obj_ship_base>(my_ship);
    return ship && ship->is_auto == 1;
}

void obj_drone::make_guns(rt::Context& c, double burst) {
    const std::size_t guns = drone_rules::gun_count(burst);
    for (std::size_t k = 0; k < guns; ++k) {
        auto* package =
            c.world.create<obj_arms_pkg_a1>(x + drone_rules::made_gun_offset(k), y - drone_rules::kGunsAbove);
        // Only packages that were really made may enter arms, since on_step takes an id it cannot
        // find there as a lost gun and ends the drone.
        if (!package) continue;
        package->_owner = _owner;
        c.world.call(package->id(), package_ops::kSetUp, this);
        package->_ship = id();
        c.world.call(package->id(), package_ops::kDroneMode, this);
        arms.push_back(package->id());
    }
    // The first burst comes one step later. With no guns the fire timer stays unset, and the drone
    // flies on unarmed because an empty list passes on_step's check.
    if (!arms.empty()) set_timer(kFireTimer, 1);
}

void obj_drone::place_guns(rt::Context& c) {
    const std::size_t n = arms.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* package = c.world.find_as<obj_arms_pkg_a1>(arms[i]);
        // A missing package is skipped but still counts in n, so the others keep their spacing.
        if (!package) continue;
        package->x = x + x_drift + drone_rules::gun_offset(n, i);
        package->y = y;
        // The package's centre gun is an instance with a position of its own and does not follow
        // unless it is moved too.
        if (rt::Instance* gun = c.world.find(package->_center_vulcan)) {
            gun->x = package->x;
            gun->y = package->y;
        }
    }
}

void obj_drone::on_step(rt::Context& c) {
    bool guns_whole = c.world.find(my_ship) != nullptr;
    for (const rt::InstanceId gun : arms)
        guns_whole = guns_whole && c.world.find(gun) != nullptr;
    // One missing gun is enough to end the drone; on_destroy then removes the guns that remain.
    if (!guns_whole) {
        c.world.destroy(this);
        return;
    }
    _x_cycle = drone_rules::cycle_after(_x_cycle);
    // While a checkpoint shows, only the horizontal phase runs on. Height, drift, guns and glide
    // all hold, and distance_remaining is kept for afterwards.
    if (checkpoint_showing(c)) return;
    _y_cycle = drone_rules::cycle_after(_y_cycle);
    y = c.g->drone_rank + drone_rules::bob_of(_y_cycle);
    x_drift = drone_rules::x_drift_of(_x_cycle);
    place_guns(c);
    // Tested after the bob and the guns are done, so a drone waiting for a drop still bobs and
    // only its glide pauses.
    if (ai_is_loot_coming(c, *this)) return;
    const drone_rules::Glide glide = drone_rules::glide_step(x, distance_remaining, left_lane, right_lane);
    x = glide.x;
    distance_remaining = glide.remaining;
}

void obj_drone::on_draw(rt::Context& c) {
    const double scale = draw_scale();
    c.draw.sprite_ext(sprite_index, image_index, x + x_drift, y, scale, scale, 0, rt::c_white, 1);
}

void obj_drone::fire_timer(rt::Context& c) {
    if (slot_type(c) < 0) return; // a locked slot: the drone flies on and fires no more of its own
    if (ship_is_auto(c)) {
        set_timer(kFireTimer, drone_rules::kAutoFireSteps);
    } else if (const int delay = drone_rules::fire_delay(type_cell(c, kShotDelayColumn),
                                                         type_cell(c, kDelayCutColumn), stat(c, "d_cmp"));
               delay > 0) {
        set_timer(kFireTimer, delay);
    } else {
        // The timer is not armed again, but the code falls through, so this last burst can still
        // start.
        trace(c, "drone fire delay below 1 in slot " + std::to_string(drone_address) + ", firing stopped");
    }
    // Comes after the timer is armed: a partner's drone keeps its timer running and yet starts
    // bursts only through kBurstOp.
    if (_owner != "self" && !ship_is_auto(c)) return;
    start_burst(c);
    // The roll is 0 to 99, so a c_ch of 25 passes on 0 to 24, 25 times in 100. A failed roll
    // leaves a critical already set in place; burst_tick clears it once the shots run out.
    if (static_cast<double>(c.random.irandom(99)) < stat(c, "c_ch")) _critical = 1;
}

void obj_drone::start_burst(rt::Context& c) {
    if (const auto* ship = c.world.find_as<obj_ship_base>(my_ship); ship && ship->is_auto == 1) {
        // An automatic ship's burst replaces whatever was left, while the other branch adds to it.
        shot_remaining = drone_rules::kAutoBurstBase + ship->fighter_level;
    } else {
        const double d_cmp = stat(c, "d_cmp");
        shot_remaining +=
            drone_rules::burst_size(type_cell(c, kShotsColumn), type_cell(c, kShotsGainColumn), d_cmp);
    }
    if (!(shot_remaining > 0)) return;
    // Worked out from the total, leftover shots included, so a burst that was topped up gets a new
    // interval as well.
    shot_interval = drone_rules::shot_interval(shot_remaining);
    set_timer(kBurstTimer, shot_interval);
}

// Each tick fires at most one shot per gun. With 5 shots and 2 guns the ticks fire 2, 2 and 1; the
// timer is then armed once more, and that tick fires nothing and lets it lapse. If no gun is found
// the burst stops too, and its unspent shots stay in shot_remaining.
void obj_drone::burst_tick(rt::Context& c) {
    bool fired = false;
    for (const rt::InstanceId gun : arms) {
        if (!(shot_remaining > 0)) break;
        if (!c.world.find(gun)) continue;
        c.world.call(gun, package_ops::kFire, this);
        shot_remaining -= 1;
        fired = true;
    }
    if (fired) set_timer(kBurstTimer, shot_interval);
    if (!(shot_remaining > 0)) _critical = 0;
}

void obj_drone::choose_lane(rt::Context& c) {
    const auto* ship = c.world.find_as<obj_ship_base>(my_ship);
    if (!ship || (!ship->is_local_ship(c) && ship->is_auto != 1)) return; // stops for good
    set_timer(kLaneTimer, kLaneSteps);
    // The timer is already armed by now, so a drone held by a drop chooses again 30 steps later.
    if (ai_is_loot_coming(c, *this)) return;
    drone_rules::LaneView view;
    view.own_lane = own_lane();
    view.mode = static_cast<drone_rules::Mode>(drone_mode);
    switch (view.mode) {
    case drone_rules::Mode::Seek:
        view.enemy_here = ai_is_enemy_in_lane(c, *this);
        view.ship_here = ai_is_ship_in_front(c, *this, 0) || ai_is_ship_in_front(c, *this, 1);
        view.empty_lane = ai_get_empty_position(c);
        // The owner's lane is only the fallback in seek mode, so it is looked up just when no
        // empty lane was found.
        if (view.empty_lane == kNoLane) view.owner_lane = ai_get_owner_position(c);
        break;
    case drone_rules::Mode::Owner:
        view.owner_lane = ai_get_owner_position(c);
        break;
    case drone_rules::Mode::Wingmate:
        view.wingmate_lane = ai_get_wingmate_position(c);
        break;
    }
    // The choice is itself an operation number, with 0 for staying put. Sending it as an operation
    // brings it to lane_move, which also passes the move to the guns.
    if (const int op = drone_rules::lane_choice(view); op != 0) c.world.call(id(), op, this);
}

// Runs once for each arming by kSeekOp, as it does not arm its timer again. It overwrites wingmate
// mode too; the wingmate timer restores that if its test still holds.
void obj_drone::mode_check(rt::Context& c) {
    const rt::Instance* ship = c.world.find(my_ship);
    drone_mode = ship && ai_enemy_at(c, ship->x, false) ? 1 : 0;
}

void obj_drone::lane_move(rt::Context& c, int op) {
    const bool left = op == kLaneLeftOp;
    // Assigned, not added: an order that arrives during a glide replaces the distance still to go.
    // Negative means left.
    distance_remaining = left ? -drone_rules::kLaneGlide : drone_rules::kLaneGlide;
    for (const rt::InstanceId gun : arms)
        c.world.call(gun, left ? package_ops::kLaneLeft : package_ops::kLaneRight, this);
}

void obj_drone::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kFireTimer:
        fire_timer(c);
        break;
    case kBurstTimer:
        burst_tick(c);
        break;
    case kLaneTimer:
        choose_lane(c);
        break;
    case kModeCheckTimer:
        mode_check(c);
        break;
    case kWingmateTimer:
        set_timer(kWingmateTimer, kLaneSteps);
        // This only switches wingmate mode on; leaving it is up to kSeekOp or mode_check.
        if (ai_only_wingmate_lane_remaining(c)) drone_mode = static_cast<int>(drone_rules::Mode::Wingmate);
        break;
    case kFlickerTimer:
        image_index = drone_rules::flicker_frame(image_index);
        set_timer(kFlickerTimer, kFlickerSteps);
        break;
    default:
        break;
    }
}

void obj_drone::on_operation(rt::Context& c, int op, rt::Instance*) {
    switch (op) {
    case kLaneLeftOp:
    case kLaneRightOp:
        lane_move(c, op);
        break;
    case kBurstOp:
        start_burst(c);
        break;
    case kSeekOp:
        drone_mode = static_cast<int>(drone_rules::Mode::Seek);
        set_timer(kModeCheckTimer, kModeCheckSteps);
        break;
    default:
        break;
    }
}
