// Input gathered by the platform between steps and turned into the game's pointer phases.
//
// The backend reports raw edges (pointer down and up, keys, typed text) in window pixels. Each step the
// runtime turns them into phases: in the step a press begins every instance gets its global press and
// then its first global hold; each later step while held brings a hold; the release step brings the
// release and no hold. A press and a release between two steps still give press and hold in one step and
// the release in the next. Positions reach game code in room coordinates.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace rt {

// Key codes: printable keys are their upper-case ASCII code; the rest are listed here.
namespace key {
inline constexpr int backspace = 8;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 256, right = 257, up = 258, down = 259;
inline constexpr int f1 = 270; // f1 + n - 1 for Fn, up to F12
[[nodiscard]] constexpr int f(int n) {
    return f1 + n - 1;
}
} // namespace key

// A tap is a release no later than this many steps after its press, no further than this many room
// units from where the press began.
inline constexpr int kTapMaxSteps = 15;
inline constexpr double kTapMaxDistance = 24.0;

enum class PointerEdge { Down, Up, Move };

struct RawPointer {
    PointerEdge edge;
    double window_x, window_y;
};

class InputQueue {
public:
    // Called by backends (between steps).
    void pointer(PointerEdge edge, double window_x, double window_y) {
        pointer_.push_back({edge, window_x, window_y});
    }
    void key_down(int code) { keys_.push_back(code); }
    void typed(const std::string& utf8) { text_ += utf8; }
    void window_size(int width, int height) {
        window_w_ = width;
        window_h_ = height;
    }

    [[nodiscard]] int window_width() const { return window_w_; }
    [[nodiscard]] int window_height() const { return window_h_; }

private:
    friend class Context;
    std::deque<RawPointer> pointer_;
    std::vector<int> keys_;
    std::string text_;
    int window_w_ = 0, window_h_ = 0;
};

// What game code reads about input during a step.
struct InputState {
    bool held = false;               // pointer is down this step
    double x = 0, y = 0;             // pointer position in room coordinates
    double press_x = 0, press_y = 0; // where the current press began
    long long press_step = -1;       // step its press began
    std::vector<int> keys_pressed;   // key edges of this step
    std::string typed_text;          // characters typed this step
    bool enter = false;              // Enter pressed this step
    [[nodiscard]] bool key_pressed(int code) const;
};

} // namespace rt
