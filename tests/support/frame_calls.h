// Questions a test asks of a frame the recording renderer kept: which calls of a kind, of a sprite or of
// a text it holds, and the box a set of sprite parts covers.
//
// The calls come back as pointers into the frame, in drawing order, so they stay valid until the
// renderer finishes its next frame.
#pragma once

#include <string_view>
#include <vector>

#include "platform/headless/recording_renderer.h"
#include "runtime/rooms.h"

namespace test {

using Calls = std::vector<const platform::DrawCall*>;

[[nodiscard]] Calls calls_of_kind(const std::vector<platform::DrawCall>& frame,
                                  platform::DrawCall::Kind kind);
// The parts drawn of one sprite, any frame.
[[nodiscard]] Calls sprite_calls(const std::vector<platform::DrawCall>& frame, rt::SpriteId sprite);
// The texts drawn with exactly this text (a shadow and its text are two).
[[nodiscard]] Calls text_calls(const std::vector<platform::DrawCall>& frame, std::string_view text);

// The area sprite parts cover: right and bottom are exclusive, as x + part width x scale gives them.
// With no parts, left and top stay above right and bottom.
struct Cover {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};
[[nodiscard]] Cover cover_of(const Calls& parts);

// The opacities of the filled rectangles of this colour that cover exactly view 0's camera (the room
// when views are off), in drawing order: the full-view covers of the fades and fly-offs.
[[nodiscard]] std::vector<double> view_cover_alphas(const rt::RoomDef& room,
                                                    const std::vector<platform::DrawCall>& frame, int color);

} // namespace test
