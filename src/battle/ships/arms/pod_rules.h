// The rules of the premium pods: how many hang under a ship, where their shots leave and where they are
// drawn, what one of their munitions deals, and how they bob.
//
// The owner's premium arms level `pt_al` gives the number of pods, one to three; a level above 3 still
// hangs three (the offset and drawing rows end there) while the damage keeps the whole level: each
// munition deals the centre gun's damage times (`pt_al` + 1), its bullets also times `ad_x`, its beam
// segments not. Every client fires every ship's pods from the same orders, so the counts and damage are
// exact; the bob is only the pods' own look and starts at a local random phase.
#pragma once

#include <span>

inline constexpr int kMaxPods = 3;
inline constexpr double kPodsBelowPackage = 40; // the package makes its pods this far below itself
inline constexpr int kPodBobSteps = 60;         // one rise and sink

// Pods for a premium arms level: its whole part within 1 to 3; one for a package without levels.
[[nodiscard]] int pod_count(double pt_al, bool no_levels);

// The offsets from the pods' x of their bullets or beam segments, first to last: 0; +26, -26; +32, 0,
// -32. A count outside 1 to 3 uses the nearest row.
[[nodiscard]] std::span<const double> pod_offsets(int count);

struct PodPlace {
    double dx = 0, dy = 0; // from the pods' position
};
// Where each pod is drawn: at the pods' position; 20 left and right of it; 20 below it and 32 left and
// right of it. A count outside 1 to 3 uses the nearest row.
[[nodiscard]] std::span<const PodPlace> pod_places(int count);

// The base damage of one pod bullet or beam segment: (s_lvl + 1) x s_dmg x (pt_al + 1), and x ad_x for a
// bullet. Finite whatever the stats.
[[nodiscard]] double pod_damage(double s_lvl, double s_dmg, double pt_al, double ad_x, bool bullet);

struct PodBob {
    double phase = 0; // radians, kept within -pi to pi
    double dy = 0;    // how far the pods move this step
};
// One step of the bob: the phase advances by a sixtieth of a turn and the pods move by its sine, so
// they rise and sink about 9.5 units over 60 steps.
[[nodiscard]] PodBob pod_bob(double phase);

// The overlay frame (of `frames`) that shows at a bob phase: one turn of the phase runs once through them.
[[nodiscard]] long long pod_glow_frame(double phase, int frames);
