// The renderers of the prestige and premium tree nodes and of their connectors.
//
// A node is drawn at its position minus the offsets (mode 0) or at the canvas origin (any other mode); an
// odd shake count moves it 4 right. Its frame (locked, available, owned or picked, each tree its own
// colours) is centred 27 right of and below that point, with the icon in it at scale 2 (premium 1; a
// picked prestige node's icon pulses) and the name on a plate 60 to 96 below; a locked prestige node shows
// "?????" and no icon. A connector runs 12 wide from the node's centre moved by the offsets to its
// prerequisite's, coloured by the node's own status.
#pragma once

#include "runtime/context.h"

class obj_tree_item;

void gfx_prestigeTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int shake, double offset_x,
                              double offset_y);
void gfx_premiumTreeItemDraw(rt::Context& c, obj_tree_item& node, int mode, int shake, double offset_x,
                             double offset_y);
void gfx_prestigeTreeItemPathDraw(rt::Context& c, obj_tree_item& node, int mode, int shake, double offset_x,
                                  double offset_y);
void gfx_premiumTreeItemPathDraw(rt::Context& c, obj_tree_item& node, int mode, int shake, double offset_x,
                                 double offset_y);

// The frame of a node: 0 locked, 1 available, 2 owned or picked.
[[nodiscard]] int node_frame(bool open, int status);
