// The part of the frame that still waits for the frame's clear.
//
// A frame starts cleared, but the clear is put off until something is drawn that could show it. Opaque
// copies (a backdrop, often laid down in several pieces) replace every pixel they cover, so each one
// takes its rectangle out of the waiting part instead of forcing the clear; when the first other drawing
// arrives only what is left is filled. The part is kept as a few rectangles that do not overlap; past
// `kMostPieces` the caller clears at once rather than keep cutting.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

class ClearRegion {
public:
    static constexpr std::size_t kMostPieces = 16;

    // All of a `w` x `h` frame waits.
    void reset(int w, int h);
    // Nothing waits (the clear was done, or made unneeded).
    void forget() { pieces_.clear(); }
    // Takes `r` out of the waiting part. False, leaving the part as it was, when the cut would leave
    // more than kMostPieces rectangles.
    bool cut(const PixelRect& r);

    [[nodiscard]] bool empty() const { return pieces_.empty(); }
    // Whether all of the frame still waits.
    [[nodiscard]] bool whole() const { return pieces_.size() == 1 && pieces_[0] == frame_; }
    [[nodiscard]] const std::vector<PixelRect>& pieces() const { return pieces_; }

private:
    PixelRect frame_;
    std::vector<PixelRect> pieces_;
    std::vector<PixelRect> next_;
};

} // namespace platform
