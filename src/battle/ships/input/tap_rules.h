// The tap that fires the local ship.
//
// The first step of a press decides: before the game has started the press is left alone (so one still
// held fires in the step the game starts); otherwise it is taken, whether or not it fires, and fires
// only when the local ship exists, no screen or dialog is open and the press lies in the play band, from
// 64 below the top to 128 above the bottom of the view, both edges included. A taken press fires at most
// once; the next shot needs a release and a new press. The tap goes to the server before the ship fires,
// also while the ship is destroyed: only the ship's own fire operation tests that.
#pragma once

inline constexpr double kTapBandTop = 64;
inline constexpr double kTapBandBottomMargin = 128;
inline constexpr int kBeamFrameSteps = 3; // the shared beam frame flips every 3 steps
inline constexpr int kDebugAutoFireSteps = 3;

// Whether a press at y lies in the play band of a view this high.
[[nodiscard]] bool in_tap_band(double y, double view_height);

struct TapView {
    bool game_started = false; // the server has started the game
    bool clicked_up = true;    // no press has been taken since the last release
    bool local_ship = false;   // the local ship exists
    bool covered = false;      // a screen or a modal dialog is open
    double y = 0;              // the press's y
    double view_height = 0;
};

enum class TapOutcome {
    Nothing, // the game has not started (the press is tried again next step) or it is already taken
    Taken,   // taken now, without a shot
    Fires,   // taken now: roll the critical, send the tap, fire
};

[[nodiscard]] TapOutcome tap_outcome(const TapView& tap);

// The critical of a debug auto-fire shot: 1 when the draw (0 to 100) is below the chance, else the
// level the ship already had; this path never sets it back to 0.
[[nodiscard]] int debug_critical(int current, long long draw, double c_ch);

// The shared beam frame after its timer: 0 and 1 alternate.
[[nodiscard]] int next_beam_frame(int beam_frame);
