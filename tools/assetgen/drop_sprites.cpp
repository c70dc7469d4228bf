// The drops that removed enemies leave behind, and the generous-mode heart of the powerup texts.
//
// Every drop is a 48 x 48 picture centred on its position. A drop parks on the line between the ranks
// (y 710, or 720 once that step's fall is applied) while the ships sit at 660 and 760, whose boxes
// reach 48 above and below their centres: the drop's box of 20 either side of its centre overlaps a
// ship of either rank in its lane, and its bob is only drawn. The coin is gold, the stardust
// turquoise; the powerups are capsules in their texts' colours with their initial ("All" a star).
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kDropSize = 48;
constexpr double kMid = kDropSize / 2.0;
constexpr int kDropReach = 20; // box half-size around the centre

SpriteDef drop(std::string name, std::function<void(Canvas&)> paint) {
    SpriteDef def{std::move(name), kDropSize, kDropSize, 1, kMid, kMid, 3, {}};
    def.paint = [paint = std::move(paint)](Canvas& c, int) { paint(c); };
    def.box = Bbox{static_cast<int>(kMid) - kDropReach, static_cast<int>(kMid) - kDropReach,
                   static_cast<int>(kMid) + kDropReach - 1, static_cast<int>(kMid) + kDropReach - 1};
    return def;
}

void paint_coin(Canvas& c) {
    const Sdf disc = [](double x, double y) { return sd_circle(x, y, kMid, kMid, 13); };
    const Sdf face = [](double x, double y) { return sd_circle(x, y, kMid, kMid, 9); };
    const Sdf mark = [](double x, double y) { return sd_round_box(x, y, kMid, kMid, 2.2, 5.5, 1.2); };
    paint_glow(c, disc, rgb(kGold, 0.7), 7);
    paint_fill(c, disc, rgb(0xfff0b0), rgb(0xc98a12), kMid - 13, kMid + 13);
    paint_rim(c, disc, rgb(0x6a3e00), 1.2);
    paint_fill(c, face, rgb(0xffd65a), rgb(0xe7a21c), kMid - 9, kMid + 9);
    paint_rim(c, face, rgb(0xa86400, 0.8), 0.9);
    paint_fill(c, mark, rgb(0xfff6d0), rgb(0xffe08a), kMid - 6, kMid + 6);
    paint_gloss(c, disc, kMid - 13, kMid, 0.45);
    const Sdf glint = [](double x, double y) { return sd_sparkle(x, y, kMid + 8, kMid - 8, 6); };
    paint_fill(c, glint, rgb(0xffffff), rgb(0xfff6d0), kMid - 14, kMid - 2);
}

void paint_stardust(Canvas& c) {
    const Sdf star = [](double x, double y) { return sd_sparkle(x, y, kMid, kMid, 17, 0.26); };
    const Sdf core = [](double x, double y) { return sd_circle(x, y, kMid, kMid, 5); };
    const Sdf speck = [](double x, double y) {
        return std::min(sd_circle(x, y, kMid - 11, kMid + 10, 2.2),
                        sd_circle(x, y, kMid + 12, kMid + 9, 1.8));
    };
    paint_glow(c, star, rgb(0x24e5d6, 0.8), 8);
    paint_fill(c, star, rgb(0xc8fff8), rgb(0x1fb8b0), kMid - 17, kMid + 17);
    paint_rim(c, star, rgb(0x05524e), 1.0);
    paint_fill(c, core, rgb(0xffffff), rgb(0xd8fffb), kMid - 5, kMid + 5);
    paint_fill(c, speck, rgb(0xffffff), rgb(0x8afff4), kMid + 6, kMid + 13);
}

// A powerup capsule in its text's colours, with its initial or, for "All", a star.
void paint_powerup(Canvas& c, std::uint32_t colour, std::uint32_t light, std::string_view initial) {
    const Sdf shell = [](double x, double y) { return sd_round_box(x, y, kMid, kMid, 15, 15, 7); };
    paint_glow(c, shell, rgb(colour, 0.75), 6);
    paint_fill(c, shell, rgb(light), rgb(colour), kMid - 15, kMid + 15);
    paint_bevel(c, shell, 2.2, 0.35, 0.35);
    paint_rim(c, shell, rgb(kInk), 1.4);
    if (initial.empty()) {
        const Sdf star = [](double x, double y) { return sd_sparkle(x, y, kMid, kMid, 11, 0.3); };
        paint_caption(c, star, rgb(0xffffff), rgb(0xfff3c4), kMid - 11, kMid + 11, 1.4, 1.5);
    } else {
        Lettering letter(initial, {16, 2.2, 0, 2.2});
        letter.centre_on(kMid, kMid);
        paint_caption(
            c, [&](double x, double y) { return letter.sdf(x, y); }, rgb(0xffffff), lighten(rgb(light), 0.4),
            kMid - 8, kMid + 8, 1.4, 1.5);
    }
    paint_gloss(c, shell, kMid - 15, kMid - 2, 0.35);
}

// The generous-mode heart, beating: the second frame a little larger and brighter.
SpriteDef heart() {
    constexpr int kSize = 32;
    SpriteDef def{"spr_generous_heart", kSize, kSize, 2, kSize / 2.0, kSize / 2.0, 3, {}};
    def.paint = [](Canvas& c, int frame) {
        const double s = frame == 0 ? 1.0 : 1.14;
        const double m = kSize / 2.0;
        const Sdf shape = [=](double x, double y) {
            const double u = (x - m) / s;
            const double v = (y - m) / s;
            const double lobes = std::min(sd_circle(u, v, -4.6, -3.2, 5.6), sd_circle(u, v, 4.6, -3.2, 5.6));
            const double point = sd_polygon(u, v, {{-9.9, -1.4}, {9.9, -1.4}, {0, 10.5}});
            return std::min(lobes, point) * s;
        };
        const double top = m - 9 * s;
        const double bottom = m + 11 * s;
        paint_glow(c, shape, rgb(kMagenta, frame == 0 ? 0.55 : 0.8), 4);
        paint_fill(c, shape, rgb(frame == 0 ? 0xff8cc6 : 0xffb0d8), rgb(0xd81b6a), top, bottom);
        paint_rim(c, shape, rgb(0x4a0322), 1.1);
        paint_gloss(c, shape, top, m, 0.5);
    };
    return def;
}

} // namespace

std::vector<SpriteDef> drop_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(drop("spr_gold_coin", paint_coin));
    out.push_back(drop("spr_prestige_drop", paint_stardust));
    out.push_back(drop("spr_gun_drop", [](Canvas& c) { paint_powerup(c, 0xeb0023, 0xff9dac, "A"); }));
    out.push_back(drop("spr_missile_drop", [](Canvas& c) { paint_powerup(c, 0x8668ff, 0xd1bbff, "M"); }));
    out.push_back(drop("spr_drone_drop", [](Canvas& c) { paint_powerup(c, 0x00b800, 0xa6ff89, "D"); }));
    out.push_back(drop("spr_fighter_drop", [](Canvas& c) { paint_powerup(c, 0x9e00e0, 0xf877ec, "F"); }));
    out.push_back(drop("spr_gold_drop", [](Canvas& c) { paint_powerup(c, 0xd9a521, 0xfdecb6, ""); }));
    out.push_back(heart());
    return out;
}

} // namespace assetgen
