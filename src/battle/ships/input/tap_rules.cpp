/*
 * Pure decisions about a tap: the caller carries out the outcome and keeps the state.
 */
#include "battle/ships/input/tap_rules.h"

bool in_tap_band(double y, double view_height) {
    return y >= kTapBandTop && y <= view_height - kTapBandBottomMargin;
}

TapOutcome tap_outcome(const TapView& tap) {
    if (!tap.game_started || !tap.clicked_up) return TapOutcome::Nothing;
    if (!tap.local_ship || tap.covered || !in_tap_band(tap.y, tap.view_height)) return TapOutcome::Taken;
    return TapOutcome::Fires;
}

int debug_critical(int current, long long draw, double c_ch) {
    // The comparison is strict: with c_ch 5, a draw of 4 gives 1 and 5 keeps current.
    return draw < c_ch ? 1 : current;
}

int next_beam_frame(int beam_frame) {
    return beam_frame == 0 ? 1 : 0;
}
