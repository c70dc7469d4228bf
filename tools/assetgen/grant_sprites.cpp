// The pictures of the server's grants and of cross attacks: the spinning coin and the gem that circle
// into the view's centre when gold or gems are granted (the granted powerups use the HUD's icons), the
// cross-attack badge an enemy wears, one frame a level, and the picture of the cross-attack help box.
//
// The coin turns half a revolution over its seven frames; a coin looks the same from either side, so the
// loop never jumps. The badge is a dark shield with two crossing shots, cyan (our own) and magenta (the
// partner's); its rim warms from cyan to red as the level rises, and from level 2 on it carries the
// damage multiple.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kCoinSize = 32;
constexpr int kCoinFrames = 7;
constexpr int kGemSize = 32;
constexpr int kBadgeSize = 36;
constexpr int kBadgeLevels = 5;
constexpr int kPictureSize = 64;

// One frame of the coin's turn: the edge shows as a darker band beside the narrowing face.
SpriteDef spinning_coin() {
    return {"spr_grant_coin",
            kCoinSize,
            kCoinSize,
            kCoinFrames,
            kCoinSize / 2.0,
            kCoinSize / 2.0,
            4,
            [](Canvas& c, int f) {
                constexpr double m = kCoinSize / 2.0, r = 12;
                const double turn = f * dm::kPi / kCoinFrames;
                const double squash = std::fabs(dm::cos(turn));
                const double rx = std::max(r * squash, 1.5);
                const double edge = 2.6 * std::fabs(dm::sin(turn));
                const double side = dm::cos(turn) >= 0 ? 1 : -1;
                const Sdf rim = [=](double x, double y) {
                    return sd_ellipse(x, y, m - side * edge / 2, m, rx + edge / 2, r);
                };
                const Sdf face = [=](double x, double y) {
                    return sd_ellipse(x, y, m + side * edge / 2, m, rx, r);
                };
                paint_glow(c, rim, rgb(kGold, 0.65), 4);
                paint_fill(c, rim, rgb(0xc98a12), rgb(0x6a3e00), m - r, m + r);
                paint_fill(c, face, rgb(0xfff0b0), rgb(0xc98a12), m - r, m + r);
                paint_rim(c, face, rgb(0x8a5204), 1.0);
                const double inner = std::max(rx * 0.68, 0.8);
                const Sdf well = [=](double x, double y) {
                    return sd_ellipse(x, y, m + side * edge / 2, m, inner, r * 0.68);
                };
                paint_fill(c, well, rgb(0xffd65a), rgb(0xe7a21c), m - r * 0.68, m + r * 0.68);
                const Sdf mark = [=](double x, double y) {
                    return sd_round_box(x, y, m + side * edge / 2, m, std::max(2.0 * squash, 0.6), 4.5, 1);
                };
                paint_fill(c, mark, rgb(0xfff6d0), rgb(0xffe08a), m - 5, m + 5);
                paint_gloss(c, face, m - r, m, 0.45);
                if (squash > 0.6) {
                    const Sdf glint = [=](double x, double y) {
                        return sd_sparkle(x, y, m + rx * 0.6, m - r * 0.62, 4.5 * squash);
                    };
                    paint_fill(c, glint, rgb(0xffffff), rgb(0xfff6d0), m - r, m);
                }
            }};
}

// The granted gem: the currency gem with a glint.
SpriteDef granted_gem() {
    return {"spr_grant_gem", kGemSize, kGemSize, 1, kGemSize / 2.0, kGemSize / 2.0, 4, [](Canvas& c, int) {
                constexpr double m = kGemSize / 2.0;
                paint_currency_gem(c, m);
                const Sdf glint = [](double x, double y) { return sd_sparkle(x, y, m + 7, m - 8, 5, 0.2); };
                paint_glow(c, glint, rgb(kIce, 0.7), 2);
                paint_fill(c, glint, rgb(0xffffff), rgb(0xffd0ec), m - 13, m - 3);
            }};
}

// The two crossing shots of the cross-attack emblem, centred on (cx, cy), reaching `reach` either side.
void paint_crossed_shots(Canvas& c, double cx, double cy, double reach, double width) {
    const std::array<std::uint32_t, 2> colours = {kCyan, kMagenta};
    for (int k = 0; k < 2; ++k) {
        const double lean = k == 0 ? 1 : -1;
        const Sdf shot = [=](double x, double y) {
            return sd_segment(x, y, {cx - lean * reach, cy + reach}, {cx + lean * reach, cy - reach}) - width;
        };
        const Sdf tip = [=](double x, double y) {
            return sd_circle(x, y, cx + lean * reach, cy - reach, width * 1.6);
        };
        const std::uint32_t colour = colours[static_cast<std::size_t>(k)];
        paint_glow(c, shot, rgb(colour, 0.7), width * 1.5);
        paint_fill(c, shot, lighten(rgb(colour), 0.5), rgb(colour), cy - reach, cy + reach);
        paint_glow(c, tip, rgb(colour, 0.9), width * 1.4);
        paint_fill(c, tip, rgb(0xffffff), lighten(rgb(colour), 0.6), cy - reach - width * 1.6,
                   cy - reach + width * 1.6);
    }
}

// The badge of one level: frame f shows level f + 1.
SpriteDef cross_attack_badge() {
    return {"spr_cross_attack_icon", kBadgeSize, kBadgeSize, kBadgeLevels, 0, 0, 4, [](Canvas& c, int f) {
                static constexpr std::array<std::uint32_t, kBadgeLevels> rims = {kCyan, kGreen, kGold,
                                                                                 kOrange, kRed};
                const Rgba rim = rgb(rims[static_cast<std::size_t>(f)]);
                const Sdf shield = [](double x, double y) {
                    return sd_polygon(x, y, {{5, 4}, {31, 4}, {31, 19}, {18, 33}, {5, 19}});
                };
                paint_glow(c, shield, rim.with_alpha(0.45 + 0.1 * f), 2.5);
                paint_fill(c, shield, rgb(kPanelLight), rgb(kSpaceDeep), 4, 33);
                paint_rim(c, shield, rim, 1.8);
                paint_crossed_shots(c, 18, f == 0 ? 17 : 14, f == 0 ? 8 : 6.5, 1.5);
                if (f == 0) return;
                Lettering multiple("X" + std::to_string(f + 1), {9, 2.4, 0, 2});
                multiple.centre_on(18, 25);
                paint_caption(
                    c, [&](double x, double y) { return multiple.sdf(x, y); }, rgb(0xffffff),
                    lighten(rim, 0.3), 20, 30, 1.3, 1);
            }};
}

// The help box's picture: frame 0 one ship's shots on an enemy, frame 1 two ships' shots crossing on it
// in a burst, which the help box shows.
SpriteDef cross_attack_picture() {
    return {"spr_cross_attack_picture", kPictureSize, kPictureSize, 2, 0, 0, 3, [](Canvas& c, int f) {
                paint_picture_backdrop(c, rgb(f == 1 ? kMagenta : kCyan));
                const Sdf enemy = [](double x, double y) {
                    return sd_polygon(x, y, {{32, 12}, {44, 20}, {32, 28}, {20, 20}});
                };
                paint_glow(c, enemy, rgb(kRed, 0.6), 2.5);
                paint_fill(c, enemy, rgb(0xff8a96), rgb(0x8a1020), 12, 28);
                paint_rim(c, enemy, rgb(kInk), 1.2);
                const std::array<double, 2> ships = {12, 52};
                for (int k = 0; k < (f == 1 ? 2 : 1); ++k) {
                    const double sx = ships[static_cast<std::size_t>(k)];
                    const std::uint32_t colour = k == 0 ? kCyan : kMagenta;
                    const Sdf beam = [=](double x, double y) {
                        return sd_segment(x, y, {sx, 46}, {32, 22}) - 1.3;
                    };
                    paint_glow(c, beam, rgb(colour, 0.8), 2.5);
                    paint_fill(c, beam, rgb(0xffffff), lighten(rgb(colour), 0.4), 22, 46);
                    const Sdf ship = [=](double x, double y) {
                        return sd_polygon(x, y, {{sx, 44}, {sx + 7, 57}, {sx, 54}, {sx - 7, 57}});
                    };
                    paint_glow(c, ship, rgb(colour, 0.6), 2);
                    paint_fill(c, ship, lighten(rgb(colour), 0.4), darken(rgb(colour), 0.5), 44, 57);
                    paint_rim(c, ship, rgb(kInk), 1);
                }
                if (f != 1) return;
                const Sdf burst = [](double x, double y) { return sd_sparkle(x, y, 32, 21, 11, 0.25); };
                paint_glow(c, burst, rgb(kGold, 0.9), 4);
                paint_fill(c, burst, rgb(0xffffff), rgb(0xfff0b0), 10, 32);
                Lettering multiple("X5", {11, 2.4, 0.1, 2});
                multiple.centre_on(50, 12);
                paint_caption(
                    c, [&](double x, double y) { return multiple.sdf(x, y); }, rgb(0xffffff), rgb(kGold), 6,
                    18, 1.4, 1.2);
            }};
}

} // namespace

std::vector<SpriteDef> grant_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(spinning_coin());
    out.push_back(granted_gem());
    out.push_back(cross_attack_badge());
    out.push_back(cross_attack_picture());
    return out;
}

} // namespace assetgen
