/*
 * Fires bullets or charges and releases a beam for one gun, and moves that gun between lanes. A
 * fire order either builds a row of bullets at once or only adds to the charge; the beam's rows
 * leave later, from charge_step, which on_step runs each step. Both kinds of row go through
 * fire_row, which asks the virtual row_offsets and munition_damage, so a derived gun can change
 * its spread and damage without touching the firing. The set-up order must come before the first
 * shot, as it finds the ship and the shot count.
 */
#include "battle/ships/arms/obj_arms_universal.h"

#include <type_traits>

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/arms/damage_rules.h"
#include "battle/ships/arms/drone_fields.h"
#include "battle/ships/arms/gun_rules.h"
#include "battle/ships/input/lane_rules.h"
#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/ship_spawning.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_readers.h"

namespace {

constexpr int kChargeTapsColumn = 2;
constexpr int kSpriteColumn = 8;
constexpr int kDroneDamageColumn = 3;
// Half of the pitch range: (1.1 - 0.9) / 2 = 0.1 to either side of normal pitch.
constexpr double kPitchSpread = (kFirePitchHigh - kFirePitchLow) / 2;
constexpr const char* kPrestigeRunStart = "obj_prestige_begin";

} // namespace

// A row of munitions at the volley's offsets, each with the gun's owner, the damage of its owner's stats
// and the critical level its ship has now, flying in the fire direction.
template <class T>
std::vector<T*> obj_arms_universal::fire_row(rt::Context& c, double row_y, std::string_view sheet,
                                             double speed) const {
    // Damage and critical level are read once before the loop, so every munition of a row carries
    // the same values, and later stat changes do not reach those already in flight.
    const double damage = munition_damage(c, std::is_same_v<T, obj_beam>);
    const double level = ship_critical(c);
    const rt::SpriteId sprite = c.assets.sprite(sheet);
    std::vector<T*> row;
    for (const double offset : row_offsets()) {
        T* m = c.world.create<T>(x + offset, row_y);
        // A munition that could not be created is left out, so the row may be shorter than the
        // offsets, but callers can use its pointers without a null check.
        if (!m) continue;
        m->_owner = _owner;
        m->critical = level;
        m->_damage = damage;
        // A drone's munitions get 0 here, so their hits leave the enemy's cross-attack stacks as
        // they are, though they still profit from the multiplier.
        m->player_shot = drone_arms == 0 ? 1 : 0;
        m->sprite_index = sprite;
        m->set_motion(_fire_angle, speed);
        row.push_back(m);
    }
    return row;
}

void obj_arms_universal::on_create(rt::Context& c) {
    // The lanes are copied at creation; a later change to the globals does not reach a gun that
    // already exists.
    left_lane = c.g->left_lane;
    right_lane = c.g->right_lane;
    ship_center = c.g->center_lane;
}

double obj_arms_universal::stat(rt::Context& c, std::string_view key) const {
    return getPlayerStat(c, key, _owner);
}

double obj_arms_universal::arms_cell(rt::Context& c, int column) const {
    // The table row is the whole part of a_type plus 1, so type 0 reads row 1.
    const long long row = base::to_whole(stat(c, "a_type")) + 1;
    return base::to_number(c.g->arms_data.at(row, column));
}

void obj_arms_universal::set_up(rt::Context& c) {
    _ship = getShipFromClass(c, _owner);
    shots_lvl = shots_level(stat(c, "a_x"), _no_levels == 1);
}

void obj_arms_universal::on_operation(rt::Context& c, int op, rt::Instance*) {
    switch (op) {
    case kFireOp:
        fire(c);
        break;
    case kLaneLeftOp:
    case kLaneRightOp:
        // The distance is set, not added: a second order during a glide drops what was left of the
        // first.
        distance_remaining = op == kLaneLeftOp ? -kLaneSpacing : kLaneSpacing;
        set_timer(kSnapTimer, kGunSnapDelay);
        break;
    case rt::kActionOp:
        set_up(c);
        break;
    default:
        break;
    }
}

void obj_arms_universal::on_timer(rt::Context& c, int timer) {
    if (timer != kSnapTimer) return;
    // The chosen target goes before the ship; if neither can be found, x stays where the glide
    // left it.
    if (rt::Instance* to = c.world.find(obj_to_x_snap))
        x = to->x;
    else if (rt::Instance* ship = c.world.find(_ship))
        x = ship->x;
}

void obj_arms_universal::stop_at(double to_x) {
    x = to_x;
    distance_remaining = 0;
    // A charge of 0 is enough to hide the particles, so their progress needs no reset here.
    charge = 0;
    beam_firing = 0;
}

// The guns that fire bullets of their own sheets (the AI fighter's) use the same row.
template std::vector<obj_shot*> obj_arms_universal::fire_row<obj_shot>(rt::Context&, double, std::string_view,
                                                                       double) const;

double obj_arms_universal::ship_critical(rt::Context& c) const {
    // A carrier that is gone or is no ShotCarrier gives level 0, and the munitions fly as normal
    // shots.
    const auto* carrier = c.world.find_as<ShotCarrier>(_ship);
    return carrier ? carrier->_critical : 0;
}

std::span<const double> obj_arms_universal::row_offsets() const {
    return volley_offsets(shots_lvl);
}

double obj_arms_universal::munition_damage(rt::Context& c, bool) const {
    // Ship guns end here; the rest reads the drone stats, with the whole part of d_cmp plus 1 as
    // the table row.
    if (drone_arms == 0) return shot_damage(stat(c, "s_lvl"), stat(c, "s_dmg"), stat(c, "ad_x"));
    DroneGunStats drone;
    const long long row = base::to_whole(stat(c, "d_cmp")) + 1;
    drone.computer_damage = base::to_number(c.g->drone_cost_data.at(row, kDroneDamageColumn));
    // If the carrier has no DroneFields the slot stays 0, and the factor for the slots above 4 is
    // not applied.
    if (const auto* fields = c.world.find_as<DroneFields>(_ship)) drone.drone_address = fields->drone_address;
    drone.d_dlvl5 = stat(c, "d_dlvl5");
    drone.d_dlvl6 = stat(c, "d_dlvl6");
    drone.d_dlvl7 = stat(c, "d_dlvl7");
    drone.d_lvl = stat(c, "d_lvl");
    drone.dd_x = stat(c, "dd_x");
    return drone_shot_damage(drone);
}

void obj_arms_universal::fire(rt::Context& c) {
    const double sprite_number = arms_cell(c, kSpriteColumn);
    if (stat(c, "shot") == 0) {
        fire_beam(c, arms_cell(c, kChargeTapsColumn), sprite_number);
        return;
    }
    // A shot order throws away any beam charge. If a beam was still running, beam_firing stays
    // set, and the next beam_tick takes the charge below 0, ends the beam and lets one last row
    // go.
    charge = 0;
    play_sound_jitter(c, c.assets.sound("snd_shot"), kPitchSpread);
    for (obj_shot* shot : fire_row<obj_shot>(c, y, "spr_shots", kBulletSpeed)) {
        shot->shot_sprite = shot->sprite_index;
        shot->image_index = static_cast<double>(bullet_frame(sprite_number));
    }
}

void obj_arms_universal::fire_beam(rt::Context& c, double charge_taps, double sprite_number) {
    const double threshold = beam_threshold(charge_taps, stat(c, "b_tr"), drone_arms == 1);
    // The order only changes the state: even a release makes no segment here, the first row leaves
    // at the next charge_step.
    const BeamOrder order = beam_fire_order({charge, beam_firing == 1}, charge_taps, threshold);
    charge = order.state.charge;
    beam_firing = order.state.firing ? 1 : 0;
    const char* sound = order.sound == BeamSound::Release ? "snd_beam_release" : "snd_beam_charge";
    play_sound_jitter(c, c.assets.sound(sound), kPitchSpread);
    // Kept in a field because emit_beam and on_draw need it in later steps. Sprite number 3 gives
    // base 6, and the particles switch between frames 6 and 7.
    particle_frame_base = beam_frame_base(sprite_number);
}

void obj_arms_universal::emit_beam(rt::Context& c) {
    for (obj_beam* segment : fire_row<obj_beam>(c, y + kBeamBelowGun, "spr_beams", kBeamSpeed))
        segment->beam_index = particle_frame_base;
}

bool obj_arms_universal::removed_as_orphan(rt::Context& c) {
    // The gun also goes, with its ship still there, as soon as an instance of the named type
    // exists. After true the caller must return at once, since the gun has been destroyed.
    if (c.world.find(_ship) && !c.world.any(kPrestigeRunStart)) return false;
    c.world.destroy(this);
    return true;
}

void obj_arms_universal::on_step(rt::Context& c) {
    if (removed_as_orphan(c)) return;
    // A drone's gun does not glide by itself, so a distance given to it has no effect here.
    if (drone_arms == 0) {
        const LateralGlide glide =
            lateral_glide(x, distance_remaining, kGunGlideSpeed, {left_lane, ship_center, right_lane}, true);
        x = glide.x;
        distance_remaining = glide.remaining;
    }
    charge_step(c);
}

void obj_arms_universal::charge_step(rt::Context& c) {
    // The particles advance by the charge as it was before this step's beam_tick, which may lower
    // it.
    particle_progress = particle_progress_after(particle_progress, charge);
    particle_toggle = 1 - particle_toggle;
    const BeamTick tick = beam_tick({charge, beam_firing == 1});
    // The new state is stored before the row is made, and tick.emits, not beam_firing, decides on
    // the row: in the beam's final step beam_firing is already 0 but a row still leaves.
    charge = tick.state.charge;
    beam_firing = tick.state.firing ? 1 : 0;
    if (tick.emits) emit_beam(c);
}

void obj_arms_universal::on_draw(rt::Context& c) {
    if (!particles_show({charge, beam_firing == 1}, particle_progress)) return;
    // The sparks close in on the gun as progress grows: 2 puts them at 40 - 16 = 24, 4 at 8. The
    // diagonal ones use d on both axes and so start farther out.
    const double d = particle_distance(particle_progress);
    const rt::SpriteId spark = c.assets.sprite("spr_charge_particles");
    const auto frame = static_cast<double>(particle_frame_base + particle_toggle);
    // From the left, the right, the upper left, the upper right and above.
    const double from[kChargeParticles][2] = {{-d, 0}, {d, 0}, {-d, -d}, {d, -d}, {0, -d}};
    for (const auto& p : from)
        c.draw.sprite(spark, frame, x + p[0], y + p[1]);
}
