/*
 * Offers the two upgrade trees as picture buttons and replaces itself with the chosen screen. A
 * timer set on creation makes the buttons; each reports back through the action operation with its
 * action text, which decides the screen. The ids in `choices` tie the buttons to the chooser's
 * life, so they go when it goes.
 */
#include "screens/progression/prestige/obj_upgrade_menu.h"

#include "runtime/context.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/upgrade_look.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_kd_image_button.h"
#include "ui/ui_look.h"

void obj_upgrade_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    nameplate_sprite = kNameplate;
    set_timer(kButtonsTimer, kButtonsSteps);
}

void obj_upgrade_menu::on_destroy(rt::Context& c) {
    // An entry is still 0 if its button was never made, so this loop also meets ids without an
    // instance.
    for (rt::InstanceId b : choices)
        c.world.destroy(c.world.find(b));
    obj_menu::on_destroy(c);
}

void obj_upgrade_menu::on_timer(rt::Context& c, int timer) {
    if (timer != kButtonsTimer) return;
    // A view 360 wide puts the buttons at 18. With the middle at 640 their tops are 448 and 640,
    // and the first ends at 544, which leaves a gap of 96.
    const double left = (ui::view_width(c) - kButtonWidth) / 2;
    const double middle = y + height / 2;
    const double tops[2] = {middle - kFirstAbove, middle};
    const std::string_view actions[2] = {"prestige", "premium"};
    for (int i = 0; i < 2; ++i) {
        auto* b = ui::make_button<obj_kd_image_button>(c, {.x = left,
                                                           .y = tops[i],
                                                           .width = kButtonWidth,
                                                           .height = kButtonHeight,
                                                           .the_object = id(),
                                                           .action = actions[i],
                                                           .label = " ",
                                                           .picture = ui::kLargeButtonWindow,
                                                           .icon = upgrade_look::kChooserPictures,
                                                           .depth = kButtonDepth});
        if (!b) continue;
        // The index follows the order of `actions`: 0 goes with prestige, 1 with premium.
        b->draw_index = i;
        choices[static_cast<std::size_t>(i)] = b->id();
    }
}

void obj_upgrade_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    obj_menu* screen = nullptr;
    if (action == "prestige")
        screen = c.world.create<obj_prestige_menu>(0, 0);
    else if (action == "premium")
        screen = c.world.create<obj_premium_menu>(0, 0);
    // An unknown action, or a screen that could not be made, leaves the chooser standing.
    if (!screen) return;
    // The title can be set after creation because the tree view reads it anew at each draw.
    screen->menu_title = action == "prestige" ? "Base" : "Mega";
    // This stays the last statement, since no member may be touched once the chooser is destroyed.
    c.world.destroy(this);
}
