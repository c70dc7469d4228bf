/*
 * Filters a recorded frame's draw calls and measures what they cover. The filters keep pointers
 * rather than copies, and their result feeds the measuring functions.
 */
#include "support/frame_calls.h"

#include <algorithm>

namespace test {

using platform::DrawCall;

Calls calls_of_kind(const std::vector<DrawCall>& frame, DrawCall::Kind kind) {
    Calls out;
    for (const DrawCall& call : frame)
        if (call.kind == kind) out.push_back(&call);
    return out;
}

Calls sprite_calls(const std::vector<DrawCall>& frame, rt::SpriteId sprite) {
    Calls out;
    for (const DrawCall& call : frame)
        if (call.kind == DrawCall::Kind::Sprite && call.sprite == sprite) out.push_back(&call);
    return out;
}

Calls text_calls(const std::vector<DrawCall>& frame, std::string_view text) {
    Calls out;
    for (const DrawCall& call : frame)
        if (call.kind == DrawCall::Kind::Text && call.text == text) out.push_back(&call);
    return out;
}

// The box starts inside out and grows with each part. A part at x 10, 16 wide and drawn at scale
// 2, moves the right edge to 10 + 16 x 2 = 42.
Cover cover_of(const Calls& parts) {
    Cover k;
    for (const DrawCall* call : parts) {
        k.left = std::min(k.left, call->x);
        k.top = std::min(k.top, call->y);
        k.right = std::max(k.right, call->x + call->part_width * call->xscale);
        k.bottom = std::max(k.bottom, call->y + call->part_height * call->yscale);
    }
    return k;
}

std::vector<double> view_cover_alphas(const rt::RoomDef& room, const std::vector<DrawCall>& frame,
                                      int color) {
    const rt::View& v = room.views[0];
    // A view that is switched off or invisible falls back to the room's own size.
    const bool view = room.views_enabled && v.visible;
    const double left = view ? v.cam_x : 0, top = view ? v.cam_y : 0;
    const double right = view ? v.cam_x + v.cam_w : room.width,
                 bottom = view ? v.cam_y + v.cam_h : room.height;
    std::vector<double> alphas;
    for (const DrawCall* rect : calls_of_kind(frame, DrawCall::Kind::Rect)) {
        if (rect->outline || rect->color != color) continue;
        // The match is exact: a camera at (0, 100) of 480 by 800 needs a rectangle from (0, 100)
        // to (480, 900), and one pixel less leaves it out.
        if (rect->x == left && rect->y == top && rect->x2 == right && rect->y2 == bottom)
            alphas.push_back(rect->alpha);
    }
    return alphas;
}

} // namespace test
