// The three renderers of the SHOP's rows: Gems, Bundles and Boosts.
//
// The tab panel calls one every frame for each row, with the row's table index (0-based: the table row is
// index + 1), its top-left corner, its state, width and height. Every row has the same layout: a title
// plate centred on its top edge, the picture in an icon frame at the left, the description to the right of
// it, and along the bottom the amounts and the buy-button picture, which lies exactly on the row's buy
// area. The price is read from `costs` every frame, so a price the store reports shows at once.
#pragma once

#include "runtime/context.h"

using StoreRenderer = void (*)(rt::Context& c, int index, double x, double y, int state, double width,
                               double height);

void gfx_storeDrawGems(rt::Context& c, int index, double x, double y, int state, double width, double height);
void gfx_storeDrawItems(rt::Context& c, int index, double x, double y, int state, double width,
                        double height);
void gfx_storeDrawBoosts(rt::Context& c, int index, double x, double y, int state, double width,
                         double height);
