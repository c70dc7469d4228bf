// What the cross-attack overlay shows, as pure rules: the badge level that both of an enemy's stacks
// earn, where the badge sits and how much it shakes, and the colour of the health bar.
//
// The badge counts both stacks together: each level needs both of them strictly above its mark. The
// marks are 0, 10, 40, 60 and 100, so the badge shows level 3 only from 41 on, while the damage rules
// already multiply by 3 from 31: a pair of stacks at 35 hits for x3 under a level-2 badge.
#pragma once

namespace cross_attack {

// One row of the badge table.
struct Badge {
    int level = 0; // 0 to 5; 0 shows no badge
    int frame = 0; // of the badge picture
    double dx = 0; // right of the enemy
    double dy = 0; // below the enemy's drawn height
    int shake = 0; // each coordinate moves by a whole 0 to this much, drawn anew every frame
};

// The badge both stacks earn.
[[nodiscard]] Badge badge_for(int emp_stax, int bleed_stax);

// The fill colour of the health bar (blue-high, as the drawing front takes it): green above 66 % of the
// maximum, yellow above 33 %, red otherwise.
[[nodiscard]] int health_colour(double hp, double hp_max);
// The share of the bar that is filled, 0 to 1 (0 when the maximum is no positive number).
[[nodiscard]] double health_share(double hp, double hp_max);

} // namespace cross_attack
