// The rules of a gun: how many bullets a volley has and where they start, and how a beam charges,
// fires and runs out.
//
// A gun fires in one of two modes, by its owner's `shot` stat. In shot mode every fire order makes a row
// of bullets, one to four by the owner's arms level, at fixed offsets from the gun. In beam mode fire
// orders charge the gun; once the charge exceeds the arms' charge taps less the owner's beam training,
// the gun releases a beam of fast segments, one row a step, for charge taps + 1 steps. A fire order during
// the beam adds to the charge too: over the threshold the beam starts again at full length, otherwise it
// runs one step longer. Every client fires every ship's gun from the same orders, so these are exact.
#pragma once

#include <span>

// Movement and placement of a gun's shots, in units and steps.
inline constexpr double kBulletSpeed = 40;      // a bullet flies 40 a step, straight up
inline constexpr double kBeamSpeed = 90;        // a beam segment flies 90 a step
inline constexpr double kBeamBelowGun = 16;     // segments start 16 below the gun
inline constexpr double kGunGlideSpeed = 32;    // a gun crosses a lane in 4 steps
inline constexpr int kGunSnapDelay = 20;        // steps after a lane glide until the gun takes its ship's x
inline constexpr double kPackageAboveShip = 14; // a ship's arms package rides 14 above it
inline constexpr double kFirePitchLow = 0.9;    // fire, charge and release sounds play at 0.9 to 1.1
inline constexpr double kFirePitchHigh = 1.1;
inline constexpr int kChargeParticles = 5;

// How many a volley has by an owner's level stat: the level + 1, within 1 to 4, so a level the volley
// table has no row for uses the nearest row; a fractional level counts its whole part. Guns count by
// the arms level (`a_x`), the missile launcher by the missile level (`m_x`).
[[nodiscard]] int volley_level(double level_stat);

// Bullets or segments of a gun's volley: `volley_level` of `a_x`; a package without levels (an evangel
// bit's) always fires one.
[[nodiscard]] int shots_level(double a_x, bool no_levels);

// The offsets from the gun's x of a volley's bullets or segments, first to last: 0; +13, -13;
// +24, 0, -24; +33, +11, -11, -33. A level outside 1 to 4 uses the nearest row. The missile launcher
// spreads its missiles by the same table.
[[nodiscard]] std::span<const double> volley_offsets(int level);

// The charge a beam gun needs to exceed: the arms' charge taps less the owner's beam training; a drone's
// gun has no training.
[[nodiscard]] double beam_threshold(double charge_taps, double b_tr, bool drone_gun);

struct BeamState {
    double charge = 0;   // fire orders counted, then the steps of beam left
    bool firing = false; // a beam is being released
};

enum class BeamSound { Charge, Release };

struct BeamOrder {
    BeamState state;
    BeamSound sound = BeamSound::Charge;
};

// One fire order to a beam gun.
[[nodiscard]] BeamOrder beam_fire_order(BeamState beam, double charge_taps, double threshold);

struct BeamTick {
    BeamState state;
    bool emits = false; // a row of segments leaves the gun this step
};

// One step of a beam gun: while the beam runs it loses one step of charge and emits a row, and it stops
// once the charge is used up (the last row still leaves). A charge that was never whole still ends.
[[nodiscard]] BeamTick beam_tick(BeamState beam);

// The charge particles' progress after a step: it grows by a fifth of the charge and starts over at 0
// once it is past 5.
[[nodiscard]] double particle_progress_after(double progress, double charge);
// Whether the particles show: the gun is charging, no beam runs and the progress has begun.
[[nodiscard]] bool particles_show(BeamState beam, double progress);
// How far from the gun the particles are: 40 less 8 per unit of progress.
[[nodiscard]] double particle_distance(double progress);

// Picture frames from the arms' sprite number: a bullet's frame is the number itself, a beam segment's
// and the charge particles' frame base is twice it (each beam has two frames).
[[nodiscard]] long long bullet_frame(double sprite_number);
[[nodiscard]] long long beam_frame_base(double sprite_number);
