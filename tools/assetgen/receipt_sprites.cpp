// The pictures of the purchase receipt's thank-you box, one frame for each pack of the items table (by
// its picture column): the delivered parcel in the pack's colour, its ribbon and a green seal that says
// the purchase went through. The wide sheet, for the packs that bring two things at once (the Ultimate
// Pack and the Gold Ship with its crate), shows two parcels side by side under one seal.
#include "assetgen/generator.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kFrames = 12;
constexpr int kHeight = 64;
constexpr int kNarrow = 64;
constexpr int kWide = 128;

// The colour of each pack's parcel, by frame.
constexpr std::array<std::uint32_t, kFrames> kAccents = {kOrange, kCyan,    kRed,  kGold,  kPurple, kGold,
                                                         kGreen,  kMagenta, kCyan, kSteel, kOrange, kPurple};

// A parcel centred on (cx, cy), half-size h: the box, its lid's band and the ribbon across both.
void paint_parcel(Canvas& c, double cx, double cy, double h, const Rgba& accent) {
    const Sdf box = [=](double x, double y) { return sd_round_box(x, y, cx, cy + 2, h, h - 2, 3); };
    const Sdf lid = [=](double x, double y) { return sd_round_box(x, y, cx, cy - h + 3, h + 2, 4, 2); };
    const Sdf ribbon = [=](double x, double y) {
        return std::min(sd_round_box(x, y, cx, cy, 2.5, h + 2, 1), sd_round_box(x, y, cx, cy + 2, h, 2.5, 1));
    };
    paint_glow(c, box, accent.with_alpha(0.55), 4);
    paint_fill(c, box, lighten(accent, 0.15), darken(accent, 0.45), cy - h, cy + h);
    paint_rim(c, box, rgb(kInk), 1.2);
    paint_fill(c, lid, lighten(accent, 0.35), darken(accent, 0.2), cy - h - 1, cy - h + 7);
    paint_rim(c, lid, rgb(kInk), 1.2);
    paint_fill(c, ribbon, rgb(kIce), rgb(kCyanGlow), cy - h, cy + h);
}

// The seal of a purchase that went through: a green disc with a check mark, at (cx, cy).
void paint_seal(Canvas& c, double cx, double cy) {
    const Sdf disc = [=](double x, double y) { return sd_circle(x, y, cx, cy, 9); };
    const Sdf check = [=](double x, double y) {
        return std::min(sd_segment(x, y, {cx - 4.5, cy}, {cx - 1, cy + 4}),
                        sd_segment(x, y, {cx - 1, cy + 4}, {cx + 5, cy - 4})) -
               1.6;
    };
    paint_glow(c, disc, rgb(kGreen, 0.6), 3);
    paint_fill(c, disc, lighten(rgb(kGreen), 0.3), darken(rgb(kGreen), 0.35), cy - 9, cy + 9);
    paint_rim(c, disc, rgb(kInk), 1.2);
    paint_fill(c, check, rgb(0xffffff), rgb(kIce), cy - 5, cy + 5);
}

SpriteDef receipt_sheet() {
    return {"spr_receipt", kNarrow, kHeight, kFrames, 0, 0, 3, [](Canvas& c, int f) {
                const Rgba accent = rgb(kAccents[static_cast<std::size_t>(f)]);
                paint_picture_backdrop(c, accent);
                paint_parcel(c, 30, 32, 15, accent);
                paint_seal(c, 49, 48);
            }};
}

SpriteDef wide_receipt_sheet() {
    return {"spr_receipt_wide", kWide, kHeight, kFrames, 0, 0, 3, [](Canvas& c, int f) {
                const Rgba accent = rgb(kAccents[static_cast<std::size_t>(f)]);
                const Rgba second = rgb(kAccents[static_cast<std::size_t>((f + 3) % kFrames)]);
                paint_picture_backdrop(c, accent);
                paint_parcel(c, 40, 32, 15, accent);
                paint_parcel(c, 84, 34, 13, second);
                paint_seal(c, 111, 48);
            }};
}

} // namespace

std::vector<SpriteDef> receipt_sprites() {
    return {receipt_sheet(), wide_receipt_sheet()};
}

} // namespace assetgen
