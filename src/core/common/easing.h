// The game's easing scripts.
//
// Screens and effects call the curves by the game's own names; the curves themselves are plain
// arithmetic and live in base.
#pragma once

#include "base/easing.h"

[[nodiscard]] inline double scr_QuadEaseIn(double t, double b, double c, double d) {
    return base::quad_ease_in(t, b, c, d);
}
[[nodiscard]] inline double scr_QuadEaseOut(double t, double b, double c, double d) {
    return base::quad_ease_out(t, b, c, d);
}
[[nodiscard]] inline double scr_QuadEaseInOut(double t, double b, double c, double d) {
    return base::quad_ease_in_out(t, b, c, d);
}
[[nodiscard]] inline double scr_CubeEaseIn(double t, double b, double c, double d) {
    return base::cube_ease_in(t, b, c, d);
}
[[nodiscard]] inline double scr_CubeEaseOut(double t, double b, double c, double d) {
    return base::cube_ease_out(t, b, c, d);
}
[[nodiscard]] inline double scr_CubeEaseInOut(double t, double b, double c, double d) {
    return base::cube_ease_in_out(t, b, c, d);
}
