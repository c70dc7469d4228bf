// Painters that pictures of several families share: the backdrop of the dialog pictures and the gem of
// the currency icons.
#pragma once

#include "assetgen/canvas.h"

namespace assetgen {

// What every dialog picture sits on: deep space, lit from behind the subject in its accent colour, with
// faint scan lines and a few stars. It fills the whole frame, since the picture frame drawn over it is
// hollow, and it varies smoothly, so a picture stretched into a wider box still reads.
void paint_picture_backdrop(Canvas& c, const Rgba& accent);

// The faceted magenta gem of the currency icons, centred in a square frame of half-size m.
void paint_currency_gem(Canvas& c, double m);

} // namespace assetgen
