// The drawing surface the sprite descriptions paint on.
//
// A canvas is a frame at a whole multiple of its final size (the supersampling factor). Descriptions
// paint it with shaders: a shader gets the logical position of a sample and returns the colour to lay
// over it, its alpha already holding the shape's coverage. Shapes come from signed distance functions
// (shapes.h), which makes edges, rims, glows and bevels one idea. `resolve` box-filters the samples down
// to the frame's size and rounds to 8-bit straight RGBA, the form the PNG writer takes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

// A straight (not premultiplied) colour, components 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
    [[nodiscard]] Rgba with_alpha(double alpha) const { return {r, g, b, a * alpha}; }
};

// 0xRRGGBB, opaque.
[[nodiscard]] Rgba rgb(std::uint32_t hex, double alpha = 1.0);
[[nodiscard]] Rgba mix(const Rgba& x, const Rgba& y, double t);
[[nodiscard]] Rgba lighten(const Rgba& c, double t); // towards white
[[nodiscard]] Rgba darken(const Rgba& c, double t);  // towards black
// Lays `top` over `bottom` (both straight).
[[nodiscard]] Rgba over(const Rgba& top, const Rgba& bottom);

// A finished frame: 8-bit straight RGBA, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h)
        : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
    // Copies `src` in with its top-left corner at (x, y), replacing what was there.
    void put(const Image& src, int x, int y);
};

// Where a sample lies: logical coordinates (x, y) and its index in the sample grid (ix, iy).
struct Sample {
    double x = 0, y = 0;
    int ix = 0, iy = 0;
};

using Shader = std::function<Rgba(const Sample&)>;

class Canvas {
public:
    Canvas(int width, int height, int scale);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int scale() const { return scale_; }
    [[nodiscard]] int samples_x() const { return width_ * scale_; }
    [[nodiscard]] int samples_y() const { return height_ * scale_; }

    // Coverage of a sample whose signed distance (logical units, negative inside) is d: a one-sample
    // wide ramp, so edges stay smooth after resolving.
    [[nodiscard]] double aa(double d) const;

    // Composites the shader over every sample (or every sample inside the logical rectangle).
    void paint(const Shader& shader);
    void paint(double left, double top, double right, double bottom, const Shader& shader);

    // Limits every later paint to a logical rectangle until the clip is lifted. Round a layer that
    // gives no colour outside the rectangle it changes nothing but the cost: a small part of a large
    // picture costs only its own samples.
    void clip(double left, double top, double right, double bottom);
    void unclip();

    // Multiplies every sample's alpha by the shader's result (0..1): cut-outs and fades.
    void mask(const std::function<double(const Sample&)>& keep);

    // Box-filtered down to width x height, 8-bit straight RGBA. Fully transparent pixels come out as
    // (0, 0, 0, 0) so that equal pictures always give equal bytes.
    [[nodiscard]] Image resolve() const;

private:
    struct Premul {
        double r = 0, g = 0, b = 0, a = 0;
    };
    int width_;
    int height_;
    int scale_;
    double clip_l_, clip_t_, clip_r_, clip_b_;
    std::vector<Premul> px_;
};

// A signed distance function sampled once on a canvas's grid, for shapes that several layers reuse
// (text outlines): reading it is cheap where computing it is not.
class Field {
public:
    Field(const Canvas& canvas, const std::function<double(double, double)>& sdf);
    [[nodiscard]] double at(const Sample& s) const { return at(s.ix, s.iy); }
    [[nodiscard]] double at(int ix, int iy) const;
    // Bilinear reading at a logical position, so the field can stand in for the function it samples.
    [[nodiscard]] double sample(double x, double y) const;
    [[nodiscard]] std::function<double(double, double)> as_sdf() const {
        return [this](double x, double y) { return sample(x, y); };
    }
    // Gradient direction of the field (points outwards), from neighbouring samples.
    void normal(const Sample& s, double& nx, double& ny) const;

private:
    int w_;
    int h_;
    double step_;
    std::vector<double> d_;
};

} // namespace assetgen
