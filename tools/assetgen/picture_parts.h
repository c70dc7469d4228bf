// Painters that pictures of several families share: the backdrop of the dialog pictures and the gem of
// the currency icons, the glyphs on buttons.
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

} // namespace assetgen
