// The pure rules of an enemy's life: how its cross-attack stacks decay, how it wobbles, and on which
// steps of a hit flash it is drawn red.
#pragma once

// Steps between two decays of the stacks (the first comes one step after set-up).
inline constexpr int kStackDecaySteps = 15;

// A stack after one decay: less 6 above 100, 4 above 60, 2 above 30, 1 above 0; 0 and below stay.
[[nodiscard]] int decayed_stack(int stack);

// A wobble phase one step on: 0.1 more, back to 0 once above 360.
[[nodiscard]] double next_wobble_phase(double phase);
// The wobble offset of a phase: 1 - 2 sin(phase).
[[nodiscard]] double wobble_drift(double phase);

// A hit shows red, plain, red, plain: red with 3 and with 1 flash steps left.
[[nodiscard]] bool flash_is_red(int flash_ticks);
