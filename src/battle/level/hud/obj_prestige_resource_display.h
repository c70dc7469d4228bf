// The currency display of the prestige and premium screens: stardust and gems large at the top, and on
// the prestige screen the crystals, cores and Megadust under them.
//
// It fills its two texts 10 steps after it is made, and again every 10 steps only while a premium screen
// exists; the prestige screen's node dialogs write the texts themselves to show the balance after the
// picks. The three late currencies are read at every drawing. It is no member of the HUD family: the
// screens make it at (8, 8) and destroy it with themselves.
#pragma once

#include <string>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_prestige_resource_display : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_prestige_resource_display";

    std::string prestige_cur_string;
    std::string premium_cur_string;
    int text_size = 1;    // 1: the small number font (a thousands text), 0: the medium one
    int premium_menu = 0; // 1: only the gems are shown

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;

    void refresh(rt::Context& c);
};
