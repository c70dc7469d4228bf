// The menu screen that rises from the bottom of the view over the running level.
//
// Opening one closes every dialog and the screen that was open. It slides up `open_speed` units a step
// from where it was made (usually y 576) to `final_y` (256), carrying its close button, and once there
// runs its own kBuildFirstOp and kBuildSecondOp, in which derived screens build their contents, and starts
// the layout timer of every tappable panel so the panels lay themselves out. It draws a background of a left
// and a right piece (so any view width is covered), a title plate and its title, and keeps a pulsing
// highlight colour that its cards and renderers read. Menu screens are closed by destroying every `obj_menu`.
#pragma once

#include "core/state/menu_fields.h"
#include "ui/obj_gui_basis.h"

class obj_menu : public obj_gui_basis, public MenuTitleFields {
public:
    static constexpr const char* kTypeName = "obj_menu";
    static constexpr double kOpeningY = 576;
    // Operations the screen runs on itself once it has arrived, in which derived screens build their
    // contents (the first and the second part).
    static constexpr int kBuildFirstOp = 2;
    static constexpr int kBuildSecondOp = 3;
    // A purchase went through: every screen open shows its after-purchase view.
    static constexpr int kAfterPurchaseOp = 6;

    double width = 0, height = 768;
    double final_y = 256;
    double open_speed = 32;
    int extended = 0;  // 1 once arrived and built
    int menu_mode = 0; // what the contents show; read by panels and renderers
    int nameplate_sprite = 0;
    rt::SpriteId bg_fixed = rt::kNone, bg_slider = rt::kNone;
    int menu_frame = 0;
    double fade_remaining = 0; // opacity of a white flash over the screen
    int or_base = 0;
    double color_merge = 0;
    int or_color = 0; // the pulsing highlight colour
    int inventory_sequence = -1;
    rt::InstanceId close_button = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

protected:
    void draw_menu(rt::Context& c);
};

// Closes every open menu screen (dialogs stay).
void close_every_menu(rt::Context& c);
// Whether a menu screen is open (a screen that is not a bare screen base).
[[nodiscard]] bool any_menu_open(rt::Context& c);
