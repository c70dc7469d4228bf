// One row of a vertical list (the older DRONE and FIGHTER screens).
//
// The rows of a list form a scroll group that follows the held pointer as one, exactly (no momentum);
// on release the owning screen's timers (kOwnerMoveUpTimer, kOwnerMoveDownTimer) pull the group back when it
// went too far. Each row is clipped at the list's top edge, and its content is drawn by the renderer the row
// names. A row takes a press only inside its tap area, and not below the inventory panel's top edge while one
// is open.
#pragma once

#include <string>
#include <vector>

#include "ui/obj_tappable_panel.h"

class obj_scrollable_panel;

// Draws a row's content at (left, top), in the row's own context (it may read the row's width, height
// and powerup_cost).
using RowRenderer = void (*)(rt::Context& c, obj_scrollable_panel& row, double item_type, double left,
                             double top, const std::string& cost_string, double level, double gold_shake,
                             double powerup_shake, const std::string& damage_string, double slot);

class obj_scrollable_panel : public obj_tappable_panel {
public:
    static constexpr const char* kTypeName = "obj_scrollable_panel";
    // Operation: give the row a hit area of its own size.
    static constexpr int kHitAreaOp = 5;
    // The owner's timers that pull the group back after a release: every row up, every row down.
    static constexpr int kOwnerMoveUpTimer = 0;
    static constexpr int kOwnerMoveDownTimer = 1;

    std::vector<rt::InstanceId>
        my_scroll_group;                 // the rows that move together, this one included, in list order
    rt::Target parent_menu = rt::kNoone; // owner whose two timers pull the group back
    int scrollable = 1;
    double y_start = 0; // clip line: the part of the row above it is hidden
    // The row's renderer; the drone rows name gfx_droneDraw, the other lists theirs. Without one a row
    // draws its frame only.
    RowRenderer gfx_script = nullptr;
    double item_type = 0;
    std::string cost_string;
    double level = 0;
    std::string damage_string;
    double slot = 0;
    double powerup_cost = 0;
    std::string powerup_text; // shown instead of powerup_cost when set ("?" once no price is listed)
    double zazz_time = 0;     // shake countdown of a refused purchase
    int zazz_gold = 0, zazz_powerups = 0;
    int or_color = 0xFFFFFF;
    double color_merge = 0;
    double button_left = 0, button_right = 0, button_top = 0, button_bottom = 0; // tap area, from the corner
    int dragging = 0;
    double drag_offsetY = 0;

    void on_step(rt::Context& c) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;
    // Frees the row's hit area.
    void on_destroy(rt::Context& c) override;

    // The renderer's level and shake arguments as this draw passes them.
    [[nodiscard]] double shown_level(rt::Context& c) const;
    [[nodiscard]] double gold_shake() const;
    [[nodiscard]] double powerup_shake() const;

protected:
    void draw_content(rt::Context& c, double left, double top);

private:
    // The live rows of the group, in list order.
    [[nodiscard]] std::vector<obj_scrollable_panel*> group_rows(rt::Context& c) const;
    rt::SpriteId hit_area_ = rt::kNone; // a run-time sprite the row owns
};
