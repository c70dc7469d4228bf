/*
 * Turns the game's drawing calls into backend commands, filling in the current colour, alpha, font
 * and alignment where a call does not give its own. Sprite calls first look the id up in the asset
 * table, so removed sprites draw nothing, and bring the frame into range before the backend sees
 * it. Text is split into lines and measured once, then kept in a small cache that measuring and
 * drawing share. The state lasts from call to call until something sets it again.
 */
#include "runtime/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/whole.h"

namespace rt {

// Each channel is mixed on its own, so nothing carries over between packed channels. With t 0.25,
// 200 towards 100 gives 175; t outside 0 to 1 is clamped.
int merge_color(int a, int b, double t) {
    if (!(t > 0)) t = 0; // NaN too
    if (t > 1) t = 1;
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return make_color(mix(color_red(a), color_red(b)), mix(color_green(a), color_green(b)),
                      mix(color_blue(a), color_blue(b)));
}

void Draw::reset_state() {
    color_ = c_white;
    alpha_ = 1;
    font_ = kNone;
    halign_ = HAlign::Left;
    valign_ = VAlign::Top;
}

// Fields left unset keep the current state, so styles can be layered.
void Draw::set_text_style(const TextStyle& s) {
    if (s.font) font_ = *s.font;
    if (s.color) color_ = *s.color;
    if (s.halign) halign_ = *s.halign;
    if (s.valign) valign_ = *s.valign;
    if (s.alpha) alpha_ = *s.alpha;
}

int Draw::frame_of(SpriteId s, double frame) const {
    const SpriteInfo* info = assets_->sprite_info(s);
    if (!info) return 0;
    return static_cast<int>(base::wrap_frame(base::to_whole(frame), info->frames));
}

void Draw::sprite(SpriteId s, double frame, double x, double y) {
    // The current alpha applies but the current colour does not: the tint is plain white.
    sprite_ext(s, frame, x, y, 1, 1, 0, c_white, alpha_);
}

void Draw::sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                      double angle, int tint, double alpha) {
    if (!assets_->sprite_info(s)) return;
    SpriteCommand c;
    c.sprite = s;
    c.frame = frame_of(s, frame);
    c.x = x;
    c.y = y;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.tint = tint;
    c.alpha = alpha;
    backend_->sprite(c);
}

void Draw::sprite_part(SpriteId s, double frame, double left, double top, double width, double height,
                       double x, double y, double xscale, double yscale, int tint, double alpha) {
    const SpriteInfo* info = assets_->sprite_info(s);
    if (!info) return;
    // Clip the part to the frame so no backend reads outside it.
    const double l = std::max(0.0, left), t = std::max(0.0, top);
    const double r = std::min<double>(info->width, left + width),
                 b = std::min<double>(info->height, top + height);
    // Also rejects parts wholly outside the frame and parts of zero or negative size.
    if (!(r > l) || !(b > t)) return;
    SpriteCommand c;
    c.sprite = s;
    c.frame = frame_of(s, frame);
    // Moves the target by what was clipped off, so the remaining pixels stay in place. With left
    // -4, width 10, xscale 2 and x 50, the part becomes 6 wide and starts at 58.
    c.x = x + (l - left) * xscale;
    c.y = y + (t - top) * yscale;
    c.xscale = xscale;
    c.yscale = yscale;
    c.tint = tint;
    c.alpha = alpha;
    c.part_left = l;
    c.part_top = t;
    c.part_width = r - l;
    c.part_height = b - t;
    backend_->sprite(c);
}

void Draw::sprite_stretched(SpriteId s, double frame, double x, double y, double width, double height,
                            int tint, double alpha) {
    const SpriteInfo* info = assets_->sprite_info(s);
    if (!info || info->width <= 0 || info->height <= 0) return;
    // Scales the full frame to the wanted size, such as 12.5 for 64 pixels across 800. The test
    // above keeps the division from hitting zero.
    sprite_part(s, frame, 0, 0, info->width, info->height, x, y, width / info->width, height / info->height,
                tint, alpha);
}

// Splits at newlines first, then wraps each paragraph if asked. There is always at least one line:
// empty text gives one empty line, and a trailing newline adds another.
TextLayout Draw::lay_out(std::string_view text, double wrap_width) {
    ++layout_count_;
    TextLayout out;
    std::vector<std::string>& lines = out.lines;
    std::size_t start = 0;
    while (true) {
        const auto nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // A negative width turns wrapping off. Zero does not, and then puts each visible word on
        // its own line.
        if (wrap_width < 0) {
            lines.emplace_back(para);
        } else {
            // Greedy wrapping at spaces; a single word wider than the width stays on its own line.
            std::string current;
            std::size_t i = 0;
            bool any = false;
            // The bound includes size() so that an empty paragraph, or the empty word after a
            // trailing space, still gets its turn.
            while (i <= para.size()) {
                const auto sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                // The flag any tells the first word from an empty line so far, which keeps leading
                // spaces: " a" comes out unchanged.
                std::string candidate =
                    current.empty() && !any ? std::string(word) : current + " " + std::string(word);
                // Measures the whole candidate line, not the sum of its words. With words 60, 30
                // and 50 wide, spaces of 5 and a limit of 100, the first two make 95 and stay
                // together, and the third starts a new line without its space.
                if (any && backend_->measure(font_, candidate).width > wrap_width) {
                    lines.push_back(current);
                    current = std::string(word);
                } else {
                    current = std::move(candidate);
                }
                any = true;
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            lines.push_back(current);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    out.widths.reserve(lines.size());
    // One width per line at the same index, measured without scale; callers multiply by xscale
    // themselves.
    for (const auto& l : lines)
        out.widths.push_back(backend_->measure(font_, l).width);
    return out;
}

// Returns the layout from a least-recently-used cache, making it on a miss. The reference is good
// only until a later layout call, which may evict the entry or overwrite uncached_.
const TextLayout& Draw::layout(std::string_view text, double wrap_width) {
    // Long texts skip the cache so they cannot fill it; only the latest one is held.
    if (text.size() > kLongestKeptText) {
        uncached_ = lay_out(text, wrap_width);
        return uncached_;
    }
    // The key: the font, the width's bytes, then the text.
    std::string key(sizeof font_ + sizeof wrap_width, '\0');
    std::memcpy(key.data(), &font_, sizeof font_);
    std::memcpy(key.data() + sizeof font_, &wrap_width, sizeof wrap_width);
    key.append(text);
    if (auto it = kept_index_.find(key); it != kept_index_.end()) {
        // Moves the entry to the front as the most recently used. Splicing keeps list iterators
        // valid, so the index needs no update.
        kept_.splice(kept_.begin(), kept_, it->second);
        return it->second->layout;
    }
    if (kept_.size() >= kLayoutsKept) {
        // The index entry goes first, since its key is read from the list entry that is then
        // dropped.
        kept_index_.erase(kept_.back().key);
        kept_.pop_back();
    }
    kept_.push_front({std::move(key), lay_out(text, wrap_width)});
    kept_index_.emplace(kept_.front().key, kept_.begin());
    return kept_.front().layout;
}

std::vector<std::string> Draw::layout_lines(std::string_view text, double wrap_width) {
    return layout(text, wrap_width).lines;
}

double Draw::text_width(std::string_view text, const TextBlockOptions& opt) {
    double w = 0;
    for (const double line : layout(text, opt.wrap_width).widths)
        w = std::max(w, line);
    // Scaling comes after wrapping, so a wrap width of 200 with xscale 0.5 gives lines about 100
    // wide on screen.
    return w * opt.xscale;
}

double Draw::text_height(std::string_view text, const TextBlockOptions& opt) {
    const std::size_t count = layout(text, opt.wrap_width).lines.size();
    const double sep = opt.separation < 0 ? backend_->line_height(font_) : opt.separation;
    if (count == 0) return 0;
    // Separation counts between line tops, and the last line adds its full height: 3 lines,
    // separation 20 and line height 24 give 64. A negative separation means the font's line
    // height.
    return (sep * static_cast<double>(count - 1) + backend_->line_height(font_)) * opt.yscale;
}

void Draw::text(double x, double y, std::string_view text) {
    text_colored(x, y, text, {}, color_, alpha_);
}

void Draw::text_ext(double x, double y, std::string_view text, const TextBlockOptions& opt) {
    text_colored(x, y, text, opt, color_, alpha_);
}

void Draw::text_colored(double x, double y, std::string_view text, const TextBlockOptions& opt, int color,
                        double alpha) {
    const TextLayout& laid = layout(text, opt.wrap_width);
    const std::vector<std::string>& lines = laid.lines;
    const double lh = backend_->line_height(font_);
    const double sep = opt.separation < 0 ? lh : opt.separation;
    const double block_h = lines.empty() ? 0 : sep * static_cast<double>(lines.size() - 1) + lh;
    double top = y;
    // Moves the whole block up by half or all of its scaled height: a block of 64 at y 100 starts
    // at 68 for Middle and 36 for Bottom.
    if (valign_ == VAlign::Middle) top = y - block_h * opt.yscale / 2;
    if (valign_ == VAlign::Bottom) top = y - block_h * opt.yscale;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double w = laid.widths[i] * opt.xscale;
        double left = x;
        // Each line is aligned by its own width, so centred lines of different lengths share the
        // middle x.
        if (halign_ == HAlign::Center) left = x - w / 2;
        if (halign_ == HAlign::Right) left = x - w;
        TextCommand c;
        c.font = font_;
        c.text = lines[i];
        c.x = left;
        c.y = top + sep * static_cast<double>(i) * opt.yscale;
        c.xscale = opt.xscale;
        c.yscale = opt.yscale;
        c.angle = opt.angle;
        // All lines turn around the given point instead of their own corners, so a rotated block
        // keeps its shape.
        c.pivot_x = x;
        c.pivot_y = y;
        c.color = color;
        c.alpha = alpha;
        backend_->text(c);
    }
}

void Draw::line(double x1, double y1, double x2, double y2, double width) {
    backend_->line(x1, y1, x2, y2, width, color_, alpha_);
}
void Draw::rect(double x1, double y1, double x2, double y2, bool outline) {
    backend_->rect(x1, y1, x2, y2, outline, color_, alpha_);
}
void Draw::rect_colored(double x1, double y1, double x2, double y2, bool outline, int color, double alpha) {
    backend_->rect(x1, y1, x2, y2, outline, color, alpha);
}
void Draw::circle(double x, double y, double r, bool outline) {
    backend_->circle(x, y, r, outline, color_, alpha_);
}
void Draw::ellipse(double x1, double y1, double x2, double y2, bool outline) {
    backend_->ellipse(x1, y1, x2, y2, outline, color_, alpha_);
}
void Draw::triangles(SpriteId texture, double frame, const std::vector<Vertex>& vertices) {
    if (texture != kNone && !assets_->sprite_info(texture)) return; // a texture that is gone draws nothing
    backend_->triangles(texture, texture == kNone ? 0 : frame_of(texture, frame), vertices);
}

void Draw::push_target(SurfaceId s) {
    // The depth count lets the draw phase see and undo targets a handler left pushed.
    ++target_depth_;
    backend_->push_target(s);
}

void Draw::pop_target() {
    if (target_depth_ == 0) return; // unbalanced pops are ignored rather than leaving the frame
    --target_depth_;
    backend_->pop_target();
}

SpriteId Draw::sprite_from_surface(SurfaceId s, int x, int y, int width, int height, double origin_x,
                                   double origin_y) {
    SpriteInfo info;
    info.name = "";
    // A negative size becomes 0, which makes bbox.right or bbox.bottom -1 and so an empty box that
    // touches nothing.
    info.width = std::max(0, width);
    info.height = std::max(0, height);
    info.origin_x = origin_x;
    info.origin_y = origin_y;
    info.bbox = {0, 0, static_cast<double>(info.width - 1), static_cast<double>(info.height - 1)};
    // Registered before baking because the backend needs the id. The file name stays empty, which
    // is how free_sprite() recognises run-time sprites.
    const SpriteId id = assets_->add_sprite(std::move(info));
    backend_->bake_sprite(s, x, y, width, height, id);
    return id;
}

void Draw::free_sprite(SpriteId s) {
    const SpriteInfo* info = assets_->sprite_info(s);
    // Sprites loaded from a file are left alone, as are ids already freed, so a second call does
    // nothing.
    if (!info || !info->file.empty()) return;
    backend_->free_sprite(s);
    // Comes last, so the id still resolves while the backend releases its image; info must not be
    // used after this.
    assets_->remove_sprite(s);
}

void Draw::tiled_through_mask(SpriteId tile, double tile_frame, double tile_x, double tile_y, SpriteId mask,
                              double mask_frame, double x, double y) {
    // Both sprites must exist or nothing is drawn. Unlike sprite(), this passes on the current
    // colour as well as the alpha.
    if (!assets_->sprite_info(tile) || !assets_->sprite_info(mask)) return;
    backend_->tiled_through_mask(tile, frame_of(tile, tile_frame), tile_x, tile_y, mask,
                                 frame_of(mask, mask_frame), x, y, color_, alpha_);
}

} // namespace rt
