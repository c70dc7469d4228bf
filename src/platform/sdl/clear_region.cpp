#include "platform/sdl/clear_region.h"

#include <algorithm>

namespace platform {

void ClearRegion::reset(int w, int h) {
    frame_ = {0, 0, w, h};
    pieces_.clear();
    if (w > 0 && h > 0) pieces_.push_back(frame_);
}

bool ClearRegion::cut(const PixelRect& r) {
    if (r.w <= 0 || r.h <= 0) return true;
    next_.clear();
    for (const PixelRect& p : pieces_) {
        const int l = std::max(p.x, r.x), t = std::max(p.y, r.y);
        const int rr = std::min(p.x + p.w, r.x + r.w), b = std::min(p.y + p.h, r.y + r.h);
        if (rr <= l || b <= t) {
            next_.push_back(p);
            continue;
        }
        // What is left of the piece: the full-width bands above and below the cut, then the two sides
        // beside it.
        if (t > p.y) next_.push_back({p.x, p.y, p.w, t - p.y});
        if (b < p.y + p.h) next_.push_back({p.x, b, p.w, p.y + p.h - b});
        if (l > p.x) next_.push_back({p.x, t, l - p.x, b - t});
        if (rr < p.x + p.w) next_.push_back({rr, t, p.x + p.w - rr, b - t});
    }
    if (next_.size() > kMostPieces) return false;
    pieces_.swap(next_);
    return true;
}

} // namespace platform
