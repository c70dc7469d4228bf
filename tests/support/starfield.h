// A sky for the screenshot tests: a fade from black to a deep blue toward the ships, two soft glows of
// gas and three layers of stars, the same on every run. The level's scenery comes with the level rooms;
// until a scene stands in one, its screenshots bring this sky. It is drawn behind everything.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/sdl/image_file.h"
#include "runtime/context.h"
#include "runtime/instance.h"

namespace test {

class SdlTestClient;

class Starfield : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_starfield";

    // Places the stars and the glows over a view of that size.
    void scatter(double width, double height);
    // Painted once into a surface of its own, which every later frame copies.
    void on_draw(rt::Context& c) override;

private:
    void paint(rt::Context& c);

    struct Star {
        double x, y, r, alpha;
        int color;
    };
    struct Glow {
        double x, y, r;
        int color;
    };
    double width_ = 0, height_ = 0;
    std::vector<Star> stars_;
    std::vector<Glow> glows_;
    rt::SurfaceId sky_ = rt::kNone;
};

// Declares and builds the sky's type, behind every other depth (the registry is finalized after).
void add_starfield_type(rt::Context& c);
// Starts the client, parks it in the quiet room and spreads the sky over a view of that height: the
// stage of the battle's screenshot scenes.
void park_under_the_stars(SdlTestClient& s, double view_height);
// Runs a server command as the dispatcher does once it has cut a line; a name that no command has fails
// the test.
void scene_command(rt::Context& c, const std::vector<std::string>& fields);

// One stat of a scene, sent as the server sends it ("bhv_sps", key, value, owner).
struct SceneStat {
    const char* owner;
    const char* key;
    const char* value;
};
void send_scene_stats(rt::Context& c, std::span<const SceneStat> stats);

// Bright pixels (channel sum above 300) in the 17 x 17 square round a point: a craft's picture over the
// night sky, which has no such pixels but its stars.
[[nodiscard]] int bright_pixels_round(const platform::Image& frame, double cx, double cy);

} // namespace test
