// The item stats of the older character screen: a dialog listing what the worn cosmetics and the
// prestige upgrades add to the pilot, built once as it opens.
//
// The bonus lines measure the critical chance and multiple above what the equipped arms give on their
// own; arms the table does not know count a base of 0. Lines marked with "*" are the ones only rare
// items give.
#pragma once

#include <string>

#include "ui/obj_modal_dialog.h"

class obj_stats_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_stats_dialog";

    void on_draw(rt::Context& c) override;
    void build_buttons(rt::Context& c) override;
};

// The fifteen lines of the item stats, joined by line breaks.
[[nodiscard]] std::string scr_getStatsString(rt::Context& c);

// Opens the item stats at (16, 160), the view width - 32 by 480.
obj_stats_dialog* open_stats_dialog(rt::Context& c);
