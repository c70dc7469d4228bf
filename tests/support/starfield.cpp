/*
 * Builds a repeatable night sky and sets up screenshot scenes in front of it. Scattering only
 * records the view size, stars and glows; the first draw paints them into a surface, and later
 * draws copy that surface. The type must therefore be registered and the registry finalized before
 * an instance is created, and the instance scattered before its first draw. The remaining helpers
 * feed server commands to a scene and measure the frame that results.
 */
#include "support/starfield.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/random.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "runtime/geometry.h"
#include "support/sdl_test_client.h"

namespace test {

void Starfield::scatter(double width, double height) {
    width_ = width;
    height_ = height;
    // The fixed seed makes the sequence repeat, and braces evaluate left to right, so each star
    // draws its x, y and alpha in that order. Reordering these calls changes the whole picture.
    base::Random random(11);
    const int tints[] = {rt::c_white, rt::make_color(0xBD, 0xE6, 0xF5), rt::make_color(0xFF, 0xE8, 0xC8)};
    for (int i = 0; i < 170; ++i) {
        // Layers 0, 1 and 2 give radii 0.6, 1.1 and 1.6, with alpha starting at 0.3, 0.55 and 0.8,
        // so larger stars are also brighter.
        const double layer = static_cast<double>(i % 3);
        stars_.push_back({random.uniform(0, width), random.uniform(0, height), 0.6 + 0.5 * layer,
                          0.3 + 0.25 * layer + random.uniform(0, 0.2), tints[i % 3]});
    }
    glows_ = {{0.82 * width, 0.3 * height, 0.55 * width, rt::make_color(0x6A, 0x3C, 0xB4)},
              {0.12 * width, 0.66 * height, 0.5 * width, rt::make_color(0x1E, 0x78, 0xA0)}};
}

void Starfield::on_draw(rt::Context& c) {
    // Once the surface exists, a further scatter() no longer changes what is shown.
    if (sky_ == rt::kNone) {
        sky_ = c.draw.create_surface(static_cast<int>(width_), static_cast<int>(height_));
        c.draw.push_target(sky_);
        paint(c);
        c.draw.pop_target();
    }
    c.draw.surface(sky_, 0, 0);
}

void Starfield::paint(rt::Context& c) {
    const double w = width_, h = height_;
    const int top = rt::make_color(0x03, 0x04, 0x10), bottom = rt::make_color(0x1C, 0x26, 0x5C);
    const std::vector<rt::Vertex> sky = {{0, 0, 0, 0, top, 1},    {w, 0, 0, 0, top, 1},
                                         {0, h, 0, 0, bottom, 1}, {w, 0, 0, 0, top, 1},
                                         {w, h, 0, 0, bottom, 1}, {0, h, 0, 0, bottom, 1}};
    c.draw.triangles(rt::kNone, 0, sky);
    // Each glow is a fan of triangles, full at its heart and clear at its rim.
    constexpr int kSides = 48;
    for (const Glow& glow : glows_) {
        std::vector<rt::Vertex> fan;
        for (int k = 0; k < kSides; ++k) {
            // The product with 360.0 comes first, so the division is not an integer one. Sides are
            // 7.5 degrees wide, and the last ends at 360, closing the fan.
            const rt::Components a = rt::lengthdir(glow.r, 360.0 * k / kSides);
            const rt::Components b = rt::lengthdir(glow.r, 360.0 * (k + 1) / kSides);
            fan.push_back({glow.x, glow.y, 0, 0, glow.color, 0.32});
            fan.push_back({glow.x + a.x, glow.y + a.y, 0, 0, glow.color, 0});
            fan.push_back({glow.x + b.x, glow.y + b.y, 0, 0, glow.color, 0});
        }
        c.draw.triangles(rt::kNone, 0, fan);
    }
    for (const Star& s : stars_) {
        c.draw.set_color(s.color);
        c.draw.set_alpha(s.alpha);
        c.draw.circle(s.x, s.y, s.r, false);
    }
    c.draw.set_alpha(1);
    c.draw.set_color(rt::c_white);
}

void add_starfield_type(rt::Context& c) {
    c.types.declare(Starfield::kTypeName, {}, 10000);
    c.types.define<Starfield>();
}

void park_under_the_stars(SdlTestClient& s, double view_height) {
    rt::Context& c = s.c();
    s.start();
    s.run_until(7);
    c.goto_room("no_internet");
    c.step();
    add_starfield_type(c);
    EXPECT_TRUE(c.types.finalize().empty());
    // Scattered before any further step, so the first draw already has a size and stars.
    c.world.create<Starfield>(0, 0)->scatter(c.g->view_width, view_height);
}

void scene_command(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}

void send_scene_stats(rt::Context& c, std::span<const SceneStat> stats) {
    // A stat lists its owner first, but the command takes it last.
    for (const auto& [owner, key, value] : stats)
        scene_command(c, {"bhv_sps", key, value, owner});
}

int bright_pixels_round(const platform::Image& frame, double cx, double cy) {
    int n = 0;
    for (int y = static_cast<int>(cy) - 8; y <= static_cast<int>(cy) + 8; ++y)
        for (int x = static_cast<int>(cx) - 8; x <= static_cast<int>(cx) + 8; ++x) {
            const std::uint32_t p = frame.at(x, y);
            // The sum ignores the top byte. The sky's bottom colour gives 28 + 38 + 92 = 158, well
            // under the threshold.
            n += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 300 ? 1 : 0;
        }
    return n;
}

} // namespace test
