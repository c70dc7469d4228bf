// The loot crate dialog: the crate the server granted grows, opens, the item grows out of it and its name,
// rarity and kind are revealed; closing the dialog reports "sm_gotLootBox" once.
//
// Exactly one counter advances a step: the crate grows (steps 1 to 30), opens (31 to 49), the item grows
// (50 to 79), then at step 80 the reveal, once. The buttons come at step 30, so the player may close the
// dialog before the reveal. An id that is no whole number naming a row of its kind's table shows no
// picture, no name and no description; the crate title stays and the rarity and kind words still show.
// The dialog changes nothing locally.
#pragma once

#include <string>

#include "runtime/context.h"
#include "runtime/scripts.h"
#include "ui/obj_modal_dialog.h"

class obj_lootbox_open : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_lootbox_open";
    static constexpr int kButtonsSteps = 30;
    static constexpr int kGrowSteps = 30, kOpenSteps = 20;
    static constexpr int kButtonDepth = -180, kCloseDepth = -380;

    std::string item_type;
    double item_xref = 0;
    std::string rarity_string;
    std::string crate_sprite = "spr_lootcrate";
    int animation_frame = 0, lootcrate_frame = 1, item_frame = 0;
    double lootbox_scale = 0.5, item_scale = 0.5;
    std::string rarity_print_string, desc_string;
    bool revealed = false;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;
    void build_buttons(rt::Context& c) override;

    // The crate and item scale of a counter: (300 (counter / 30)^3 + 50) / 100.
    [[nodiscard]] static double scale_of(int counter);

private:
    void reveal(rt::Context& c);
    void draw_item(rt::Context& c, double cx, double cy);
};

// Server command: kind ("f", "d", "h"), id, rarity ("c", "u", "r"), gold flag ("true" for a gold crate).
void bhv_getLoot(rt::Context& c, const rt::ScriptArgs& a);
