// Painters that pictures of several families share: the backdrop of the dialog pictures and the gem of
// the currency icons, the glyphs on buttons, the pilot's hats and masks.
#pragma once

#include <cstdint>

#include "assetgen/canvas.h"
#include "assetgen/style.h"

namespace assetgen {

// What every dialog picture sits on: deep space, lit from behind the subject in its accent colour, with
// faint scan lines and a few stars. It fills the whole frame, since the picture frame drawn over it is
// hollow, and it varies smoothly, so a picture stretched into a wider box still reads.
void paint_picture_backdrop(Canvas& c, const Rgba& accent);

// A symbol filled with `fill`, with a dark outline and a soft glow of `glow` colour reaching `reach`
// pixels beyond it: the glyphs on buttons.
void paint_symbol(Canvas& c, const Sdf& sdf, const Rgba& fill, const Rgba& glow, double outline = 1.4,
                  double reach = 5.0);

// A slot frame of the DRONE and FIGHTER strips, 110 x 148: a window lit in `accent` when open, dark with a
// padlock when closed.
void paint_slot_frame(Canvas& c, bool open, std::uint32_t accent);

// The faceted magenta gem of the currency icons, centred in a square frame of half-size m.
void paint_currency_gem(Canvas& c, double m);

// Where a picture drawn in the 64-unit square of the pilot pictures goes on a canvas: scaled by
// `scale`, its top left at (left, top). The default is the pilot pictures' own place.
struct Placement {
    double scale = 1, left = 0, top = 0;
    [[nodiscard]] Sdf of(const Sdf& sdf) const;
    [[nodiscard]] double y(double v) const { return top + scale * v; }
};

// The hat and the mask of a look (hats 8 and 9 are the gold crowns), as the pilot wears them: the hat
// and mask sheets paint them in place, the cosmetic item icons larger on a plate of their own.
void paint_hat_look(Canvas& c, int look, const Placement& at);
void paint_mask_look(Canvas& c, int look, const Placement& at);

} // namespace assetgen
