// The renderers of the older FIGHTER screen's rows and of its confirmation's top row.
//
// A row passes its renderer the slot's fighter type (-1 no slot, 0 no fighter), the corner to draw at,
// the gold price text, the slot level (one more while the screen shows its confirmation), the two shake
// offsets, the damage text and the slot. The areas the row takes presses in (the join area and the Upgrade
// area) are read from the row, and the slot's fuel and cargo from the hangar records. A type that names no
// table row draws no name and no picture.
#pragma once

#include <string>

#include "runtime/context.h"
#include "ui/obj_scrollable_panel.h"

void gfx_fighterDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left, double top,
                     const std::string& cost_string, double level, double gold_shake, double powerup_shake,
                     const std::string& damage_string, double slot);
void gfx_fighterConfirmDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left,
                            double top, const std::string& cost_string, double level, double gold_shake,
                            double powerup_shake, const std::string& damage_string, double slot);

// The join button's word for a slot: "Leave" for the flying fighter's slot ("Boss" while a boss other
// than the mini boss is in the level, which refuses it), "Join" otherwise.
[[nodiscard]] std::string fighter_join_word(rt::Context& c, double slot);
// The row's title: the fighter's name, a blank and the level label ("Kestrel  Mk II": the labels begin
// with a blank of their own); "" for a type with no row.
[[nodiscard]] std::string fighter_row_title(rt::Context& c, double type, double level);
