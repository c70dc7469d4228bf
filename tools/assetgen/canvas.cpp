/*
 * Straight colours go in and come out, but the canvas itself holds premultiplied samples, a scale
 * x scale block for one final pixel. Painting runs a shader at sample centres and composites the
 * result over what is there, so layers have to be painted back to front. Masking scales what has
 * been painted so far and leaves later layers alone. Resolving averages the blocks and divides the
 * alpha out again without changing the canvas. A field stores a distance function on the same
 * grid, so the indices a shader receives can read it directly.
 */
#include "assetgen/canvas.h"

#include "assetgen/dmath.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Rgba rgb(std::uint32_t hex, double alpha) {
    return {static_cast<double>((hex >> 16) & 0xFFu) / 255.0, static_cast<double>((hex >> 8) & 0xFFu) / 255.0,
            static_cast<double>(hex & 0xFFu) / 255.0, alpha};
}

Rgba mix(const Rgba& x, const Rgba& y, double t) {
    return {dm::mix(x.r, y.r, t), dm::mix(x.g, y.g, t), dm::mix(x.b, y.b, t), dm::mix(x.a, y.a, t)};
}

Rgba lighten(const Rgba& c, double t) {
    return {dm::mix(c.r, 1, t), dm::mix(c.g, 1, t), dm::mix(c.b, 1, t), c.a};
}
Rgba darken(const Rgba& c, double t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}

// The bottom colour is weighted by what the top lets through, then the sum is divided by the joint
// alpha to make it straight again. Two layers of alpha 0.5 give 0.75, with two thirds of the
// colour from the top.
Rgba over(const Rgba& top, const Rgba& bottom) {
    const double a = top.a + bottom.a * (1 - top.a);
    // Two fully transparent colours would otherwise divide by zero below.
    if (a <= 0) return {};
    const auto ch = [&](double t, double b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {ch(top.r, bottom.r), ch(top.g, bottom.g), ch(top.b, bottom.b), a};
}

void Image::put(const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        const int ty = y + row;
        // Rows and columns that fall outside are dropped one by one, so x and y may be negative or
        // src may overhang.
        if (ty < 0 || ty >= height) continue;
        for (int col = 0; col < src.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= width) continue;
            const auto s = (static_cast<std::size_t>(row) * static_cast<std::size_t>(src.width) +
                            static_cast<std::size_t>(col)) *
                           4;
            const auto d = (static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(tx)) *
                           4;
            std::copy_n(src.rgba.begin() + static_cast<std::ptrdiff_t>(s), 4,
                        rgba.begin() + static_cast<std::ptrdiff_t>(d));
        }
    }
}

// Sizes below 1 are raised to 1. px_ is sized through samples_x() and samples_y(), which read
// width_, height_ and scale_, so those members must stay declared before it.
Canvas::Canvas(int width, int height, int scale)
    : width_(std::max(1, width)), height_(std::max(1, height)), scale_(std::max(1, scale)), clip_l_(0),
      clip_t_(0), clip_r_(width_), clip_b_(height_),
      px_(static_cast<std::size_t>(samples_x()) * static_cast<std::size_t>(samples_y())) {}

// At scale 3 the ramp runs from 1 at d = -1/6 to 0 at d = 1/6, with 0.5 exactly on the edge.
double Canvas::aa(double d) const {
    return dm::clamp01(0.5 - d * scale_);
}

void Canvas::paint(const Shader& shader) {
    paint(0, 0, width_, height_, shader);
}

// A new clip replaces the previous one instead of intersecting with it, so clips don't nest.
void Canvas::clip(double left, double top, double right, double bottom) {
    clip_l_ = left;
    clip_t_ = top;
    clip_r_ = right;
    clip_b_ = bottom;
}

void Canvas::unclip() {
    clip(0, 0, width_, height_);
}

void Canvas::paint(double left, double top, double right, double bottom, const Shader& shader) {
    left = std::max(left, clip_l_);
    top = std::max(top, clip_t_);
    right = std::min(right, clip_r_);
    bottom = std::min(bottom, clip_b_);
    const double s = scale_;
    // Bounds round outwards: at scale 2, 1.3 to 2.6 covers samples 2 to 5. Border samples may have
    // centres just outside the rectangle, so a precise edge must come from the shader's alpha.
    const int x0 = std::max(0, static_cast<int>(std::floor(left * s)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top * s)));
    const int x1 = std::min(samples_x(), static_cast<int>(std::ceil(right * s)));
    const int y1 = std::min(samples_y(), static_cast<int>(std::ceil(bottom * s)));
    for (int iy = y0; iy < y1; ++iy) {
        for (int ix = x0; ix < x1; ++ix) {
            const Sample smp{(ix + 0.5) / s, (iy + 0.5) / s, ix, iy};
            const Rgba c = shader(smp);
            const double a = dm::clamp01(c.a);
            if (a <= 0) continue;
            Premul& p = px_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(samples_x()) +
                            static_cast<std::size_t>(ix)];
            // Clamping the colour before multiplying by alpha keeps each premultiplied channel no
            // larger than p.a, which lets resolve() divide back into 0..1.
            p.r = dm::clamp01(c.r) * a + p.r * (1 - a);
            p.g = dm::clamp01(c.g) * a + p.g * (1 - a);
            p.b = dm::clamp01(c.b) * a + p.b * (1 - a);
            p.a = a + p.a * (1 - a);
        }
    }
}

void Canvas::mask(const std::function<double(const Sample&)>& keep) {
    const double s = scale_;
    for (int iy = 0; iy < samples_y(); ++iy) {
        for (int ix = 0; ix < samples_x(); ++ix) {
            // The clip rectangle is not consulted here: a mask reaches the whole canvas.
            const double k = dm::clamp01(keep({(ix + 0.5) / s, (iy + 0.5) / s, ix, iy}));
            Premul& p = px_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(samples_x()) +
                            static_cast<std::size_t>(ix)];
            // Scaling all four premultiplied channels by one factor fades the sample without
            // shifting its colour.
            p.r *= k;
            p.g *= k;
            p.b *= k;
            p.a *= k;
        }
    }
}

Image Canvas::resolve() const {
    Image out(width_, height_);
    const double n = static_cast<double>(scale_) * scale_;
    const auto to8 = [](double v) {
        return static_cast<std::uint8_t>(std::floor(dm::clamp01(v) * 255.0 + 0.5));
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Premul sum;
            for (int sy = 0; sy < scale_; ++sy) {
                for (int sx = 0; sx < scale_; ++sx) {
                    const Premul& p = px_[static_cast<std::size_t>(y * scale_ + sy) *
                                              static_cast<std::size_t>(samples_x()) +
                                          static_cast<std::size_t>(x * scale_ + sx)];
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            }
            const std::uint8_t a8 = to8(sum.a / n);
            // An average alpha under 1/510 rounds to 0. Skipping it leaves the zeros from the
            // Image constructor and also avoids dividing by a zero sum.a.
            if (a8 == 0) continue;
            const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)) *
                           4;
            // Colour is divided by the summed alpha, not by n, so empty samples don't darken
            // edges. At scale 2, one opaque red sample out of four gives red 255 with alpha 64.
            out.rgba[i + 0] = to8(sum.r / sum.a);
            out.rgba[i + 1] = to8(sum.g / sum.a);
            out.rgba[i + 2] = to8(sum.b / sum.a);
            out.rgba[i + 3] = a8;
        }
    }
    return out;
}

// Distances are taken at the same sample centres that paint() uses. The canvas is needed just for
// its dimensions and is not kept.
Field::Field(const Canvas& canvas, const std::function<double(double, double)>& sdf)
    : w_(canvas.samples_x()), h_(canvas.samples_y()), step_(1.0 / canvas.scale()),
      d_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_)) {
    for (int iy = 0; iy < h_; ++iy)
        for (int ix = 0; ix < w_; ++ix)
            d_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(ix)] =
                sdf((ix + 0.5) * step_, (iy + 0.5) * step_);
}

double Field::at(int ix, int iy) const {
    // Indices past the border read the nearest edge sample, so sample() and normal() can ask for
    // neighbours without checking.
    ix = std::clamp(ix, 0, w_ - 1);
    iy = std::clamp(iy, 0, h_ - 1);
    return d_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(ix)];
}

double Field::sample(double x, double y) const {
    // This inverts the sample-centre formula: with a step of 0.5, x = 0.75 gives index 1 exactly,
    // and x = 0.5 lies halfway between samples 0 and 1.
    const double fx = x / step_ - 0.5;
    const double fy = y / step_ - 0.5;
    const double x0 = std::floor(fx);
    const double y0 = std::floor(fy);
    const double tx = fx - x0;
    const double ty = fy - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    // On a sample itself the blend below gives that sample exactly: skip it.
    if (tx == 0 && ty == 0) return at(ix, iy);
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

void Field::normal(const Sample& s, double& nx, double& ny) const {
    // The differences are not divided by the sample spacing, since normalising cancels it. On the
    // border the clamped index makes the difference one-sided.
    const double gx = at(s.ix + 1, s.iy) - at(s.ix - 1, s.iy);
    const double gy = at(s.ix, s.iy + 1) - at(s.ix, s.iy - 1);
    const double len = std::sqrt(gx * gx + gy * gy);
    // Where the field is flat there is no direction, so callers get a zero vector and must not
    // count on unit length.
    if (len <= 1e-12) {
        nx = 0;
        ny = 0;
        return;
    }
    nx = gx / len;
    ny = gy / len;
}

} // namespace assetgen
