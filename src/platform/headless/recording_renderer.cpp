/*
 * Each drawing command is flattened into a DrawCall and goes through add(), which stamps it with
 * the current target and appends it to the frame being built. end_frame() publishes that list as
 * the last finished frame, the one the text queries search, so a test must end the frame before
 * asking what it drew. Surfaces exist only as ids with a size, and the target stack decides which
 * one a call is recorded against.
 */
#include "platform/headless/recording_renderer.h"

#include <algorithm>

namespace platform {

void RecordingRenderer::begin_frame(int width, int height, int) {
    width_ = width;
    height_ = height;
    current_.clear();
    // Emptying the stack keeps a target left pushed in an earlier frame from claiming this frame's
    // calls. The clear colour argument is ignored.
    targets_.clear();
}

void RecordingRenderer::end_frame() {
    ++frames_;
    // Swapping avoids copying the calls and lets the two lists reuse their memory. With recording
    // off, frames still count but the published list is empty.
    last_.swap(current_);
    current_.clear();
}

void RecordingRenderer::add(DrawCall c) {
    if (!recording_) return;
    // The innermost target wins: after pushing 1 and then 2 calls carry 2, after one pop they
    // carry 1, and after another -1.
    c.target = targets_.empty() ? -1 : targets_.back();
    current_.push_back(std::move(c));
}

void RecordingRenderer::sprite(const rt::SpriteCommand& s) {
    DrawCall c;
    c.kind = DrawCall::Kind::Sprite;
    c.sprite = s.sprite;
    c.frame = s.frame;
    c.x = s.x;
    c.y = s.y;
    c.xscale = s.xscale;
    c.yscale = s.yscale;
    c.angle = s.angle;
    c.color = s.tint;
    c.alpha = s.alpha;
    c.part_left = s.part_left;
    c.part_top = s.part_top;
    c.part_width = s.part_width;
    c.part_height = s.part_height;
    add(std::move(c));
}

void RecordingRenderer::text(const rt::TextCommand& t) {
    DrawCall c;
    c.kind = DrawCall::Kind::Text;
    c.font = t.font;
    // The record holds its own copy of the text because it is read after the frame has ended.
    c.text = std::string(t.text);
    c.x = t.x;
    c.y = t.y;
    c.xscale = t.xscale;
    c.yscale = t.yscale;
    c.angle = t.angle;
    c.color = t.color;
    c.alpha = t.alpha;
    add(std::move(c));
}

rt::TextSize RecordingRenderer::measure(rt::FontId font, std::string_view line) {
    if (fonts_) return fonts_->measure(font, line);
    // Without fonts each byte counts as 8 wide, so "abcd" measures 32 by 16 and a two-byte UTF-8
    // character counts as 16.
    return {static_cast<double>(line.size()) * 8.0, 16.0};
}

double RecordingRenderer::line_height(rt::FontId font) {
    return fonts_ ? fonts_->line_height(font) : 16.0;
}

namespace {

// A shape's call: its kind, corners (or centre and radius in x2), outline and colour.
DrawCall shape(DrawCall::Kind kind, double x1, double y1, double x2, double y2, bool outline, int color,
               double alpha) {
    DrawCall c;
    c.kind = kind;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.outline = outline;
    c.color = color;
    c.alpha = alpha;
    return c;
}

} // namespace

void RecordingRenderer::line(double x1, double y1, double x2, double y2, double width, int color,
                             double alpha) {
    DrawCall c = shape(DrawCall::Kind::Line, x1, y1, x2, y2, false, color, alpha);
    // A line's width is kept in xscale, as DrawCall has no field for it.
    c.xscale = width;
    add(std::move(c));
}

void RecordingRenderer::rect(double x1, double y1, double x2, double y2, bool outline, int color,
                             double alpha) {
    add(shape(DrawCall::Kind::Rect, x1, y1, x2, y2, outline, color, alpha));
}

void RecordingRenderer::circle(double x, double y, double r, bool outline, int color, double alpha) {
    add(shape(DrawCall::Kind::Circle, x, y, r, 0, outline, color, alpha));
}

void RecordingRenderer::ellipse(double x1, double y1, double x2, double y2, bool outline, int color,
                                double alpha) {
    add(shape(DrawCall::Kind::Ellipse, x1, y1, x2, y2, outline, color, alpha));
}

void RecordingRenderer::triangles(rt::SpriteId texture, int frame, const std::vector<rt::Vertex>& vertices) {
    DrawCall c;
    c.kind = DrawCall::Kind::Triangles;
    c.sprite = texture;
    c.frame = frame;
    // Only the number of vertices is kept, in x2; their positions are dropped.
    c.x2 = static_cast<double>(vertices.size());
    add(std::move(c));
}

rt::SurfaceId RecordingRenderer::create_surface(int width, int height) {
    const int id = next_surface_++;
    // Sizes are raised to at least 1, so 0 by 20 becomes 1 by 20. Ids are not reused after a
    // surface is freed.
    surfaces_[id] = {std::max(1, width), std::max(1, height)};
    return id;
}

void RecordingRenderer::free_surface(rt::SurfaceId s) {
    surfaces_.erase(s);
}

bool RecordingRenderer::surface_exists(rt::SurfaceId s) const {
    return surfaces_.count(s) != 0;
}

void RecordingRenderer::push_target(rt::SurfaceId s) {
    targets_.push_back(s);
}

void RecordingRenderer::pop_target() {
    // A pop without a matching push is ignored, and drawing stays on the application surface.
    if (!targets_.empty()) targets_.pop_back();
}

void RecordingRenderer::clear(int color, double alpha) {
    // A clear is recorded in order like any other call; it does not remove the calls made before
    // it.
    DrawCall c;
    c.kind = DrawCall::Kind::Clear;
    c.color = color;
    c.alpha = alpha;
    add(std::move(c));
}

void RecordingRenderer::draw_surface(rt::SurfaceId s, double x, double y, double xscale, double yscale,
                                     double part_left, double part_top, double part_width, double part_height,
                                     int tint, double alpha) {
    DrawCall c;
    c.kind = DrawCall::Kind::Surface;
    // The surface id shares the field of sprite ids, so check the kind before reading it.
    c.sprite = s;
    c.x = x;
    c.y = y;
    c.xscale = xscale;
    c.yscale = yscale;
    c.part_left = part_left;
    c.part_top = part_top;
    c.part_width = part_width;
    c.part_height = part_height;
    c.color = tint;
    c.alpha = alpha;
    add(std::move(c));
}

void RecordingRenderer::tiled_through_mask(rt::SpriteId tile, int tile_frame, double tile_x, double tile_y,
                                           rt::SpriteId mask, int mask_frame, double x, double y, int tint,
                                           double alpha) {
    DrawCall c;
    c.kind = DrawCall::Kind::Mask;
    c.sprite = tile;
    c.frame = tile_frame;
    c.part_left = tile_x;
    c.part_top = tile_y;
    // The mask borrows fields this kind does not otherwise use: its sprite id sits in font and its
    // frame in part_width, while part_left and part_top hold the tile's position.
    c.font = mask;
    c.part_width = mask_frame;
    c.x = x;
    c.y = y;
    c.color = tint;
    c.alpha = alpha;
    add(std::move(c));
}

std::vector<std::string> RecordingRenderer::texts() const {
    std::vector<std::string> out;
    // Texts come in drawing order with repeats kept, including those drawn into surfaces.
    for (const auto& c : last_)
        if (c.kind == DrawCall::Kind::Text) out.push_back(c.text);
    return out;
}

bool RecordingRenderer::drew_text(const std::string& text) const {
    return find_text(text) != nullptr;
}

const DrawCall* RecordingRenderer::find_text(const std::string& text) const {
    for (const auto& c : last_)
        if (c.kind == DrawCall::Kind::Text && c.text == text) return &c;
    return nullptr;
}

} // namespace platform
