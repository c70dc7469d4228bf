/*
 * Runs the screen as a set of views that replace one another, with menu_mode telling on_draw which
 * divider, if any, belongs to the current one. Button presses arrive in on_operation with the
 * button as caller, and its action text picks the case. Opening the tree or the details goes back
 * through on_operation instead of straight to a method, so a derived screen's override gets the
 * operation first. The buttons and the tree are separate instances held by id, so changing the
 * view means destroying the old ones and storing the new ids.
 */
#include "ui/obj_branching_menu.h"

#include "runtime/context.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_tappable_panel.h"
#include "ui/obj_tree_view.h"
#include "ui/ui_look.h"

namespace {

void destroy_id(rt::Context& c, rt::InstanceId id) {
    c.world.destroy(c.world.find(id));
}

// Rebuilds a weapon screen from scratch: it rises again and starts with its cards.
void reopen(rt::Context& c, const char* type, const char* title) {
    c.world.destroy_all(type);
    // The title is written after creation, so it replaces whatever on_create put there.
    if (auto* menu = c.world.create_as<obj_menu>(type, 0, obj_menu::kOpeningY)) menu->menu_title = title;
}

} // namespace

void obj_branching_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    menu_mode = 0;
    draw_or = 0;
    no_buttons = 0;
    const double vw = ui::view_width(c);
    if (auto* b = ui::make_button(c, {.x = vw / 2 - 95,
                                      .y = y + 535,
                                      .width = 192,
                                      .height = 54,
                                      .the_object = id(),
                                      .action = "tree",
                                      .label = "SEE ALL",
                                      .picture = ui::kLargeButtonWindow,
                                      .font = ui::kBackButtonFont,
                                      .icon = ui::kTreeIcon,
                                      .depth = -80}))
        tree_button = b->id();
    if (auto* b = ui::make_button(c, {.x = vw / 2 - 115,
                                      .y = y + 475,
                                      .width = 232,
                                      .height = 54,
                                      .the_object = id(),
                                      .action = "help",
                                      .label = "",
                                      .picture = ui::kDetailsButton,
                                      .depth = -180}))
        help_button = b->id();
    back_button = 0;
    tree_view = 0;
}

void obj_branching_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    // Panels and buttons are instances of their own and do not go away just because the screen
    // does.
    c.world.destroy_all<obj_tappable_panel>();
    destroy_id(c, tree_button);
    destroy_id(c, back_button);
    destroy_id(c, help_button);
    destroy_id(c, tree_view);
}

void obj_branching_menu::on_step(rt::Context& c) {
    obj_menu::on_step(c);
    // alive() is asked after the base step, in case the screen ended there. Once y has reached
    // final_y the followers stop too.
    if (!alive() || !(y > final_y)) return;
    // Everything of the screen rises with it but the cards' last step, which the screen builds after.
    c.world.for_each(obj_tappable_panel::kTypeName, [&](rt::Instance& panel) { panel.y -= open_speed; });
    for (rt::InstanceId b : {tree_button, help_button})
        if (rt::Instance* button = c.world.find(b)) button->y -= open_speed;
}

void obj_branching_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kOpenTreeOp) {
        open_tree(c);
        return;
    }
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    if (action == "tree")
        show_tree(c);
    else if (action == "close")
        go_back(c, caller);
    else if (action == "help" && !c.world.find(tree_view))
        // The tree lies over the help button; a press on the tree (a pan included) must not reach it.
        show_details(c);
}

void obj_branching_menu::show_tree(rt::Context& c) {
    // open_tree overwrites back_button, so the old button must go while its id is still known.
    destroy_id(c, back_button);
    on_operation(c, kOpenTreeOp, nullptr);
}

// A title other than ARMS or MISSILE reopens nothing; then only the pressed button disappears.
void obj_branching_menu::go_back(rt::Context& c, rt::Instance* caller) {
    const std::string to = caller_text(caller, "going_back_to");
    if (to == "ARMS")
        reopen(c, "obj_arms_menu", "ARMS");
    else if (to == "MISSILE")
        reopen(c, "obj_missile_menu", "MISSILE");
    if (caller) c.world.destroy(caller);
}

rt::InstanceId obj_branching_menu::make_back_button(rt::Context& c, double top) {
    // Half of the 146 width is 73, which centres the button: in a view 800 wide it runs from 327
    // to 473.
    const obj_kd_button* b = ui::make_button(c, {.x = ui::view_width(c) / 2 - 73,
                                                 .y = top,
                                                 .width = 146,
                                                 .height = 54,
                                                 .the_object = id(),
                                                 .action = "close",
                                                 .label = "",
                                                 .picture = ui::kBackButton,
                                                 .font = ui::kBackButtonFont,
                                                 .depth = -480,
                                                 .going_back_to = back_title()});
    return b ? b->id() : 0;
}

// The two fixed titles must match the strings go_back compares with, since the button carries this
// text back as going_back_to.
std::string obj_branching_menu::back_title() const {
    // By the screen's type, whatever title the server gave it, so every back button reopens it.
    if (menu_type == "arms") return "ARMS";
    if (menu_type == "missile") return "MISSILE";
    return menu_title;
}

void obj_branching_menu::show_details(rt::Context& c) {
    destroy_id(c, back_button);
    c.world.destroy_all("obj_arms_upgrade_panel");
    c.world.destroy_all("obj_missile_upgrade_panel");
    destroy_id(c, tree_button);
    destroy_id(c, help_button);
    // The derived screen builds its two details panels in these calls, after the cards have been
    // cleared away.
    on_operation(c, kDetailsFirstOp, nullptr);
    on_operation(c, kDetailsSecondOp, nullptr);
    menu_mode = 2;
    draw_or = 0;
    back_button = make_back_button(c, height + 28);
}

void obj_branching_menu::open_tree(rt::Context& c) {
    c.world.destroy_all<obj_tappable_panel>();
    const char* type = menu_type == "arms"      ? "obj_arms_tree_view"
                       : menu_type == "missile" ? "obj_missile_tree_view"
                                                : nullptr;
    if (type) {
        // The tree starts 50 right of the screen's x and is 100 narrower than the view, so with x
        // at 0 a view 800 wide gets a tree from 50 to 750.
        rt::Instance* made = c.world.create(type, x + 50, y + 84);
        if (auto* view = dynamic_cast<obj_tree_view*>(made)) {
            view->width = ui::view_width(c) - 100;
            view->height = 544;
            view->draw_style = menu_type == "arms" ? 2 : 4;
        }
        if (made) {
            tree_view = made->id();
            // Building comes last, when the view already has its size and style. With tree_view
            // set, the help action is ignored for as long as the tree exists.
            made->on_operation(c, obj_tree_view::kBuildNodesOp, nullptr);
        }
    }
    // A menu_type other than arms or missile makes no view, but still enters mode 4 and gets a
    // back button.
    menu_mode = 4;
    back_button = make_back_button(c, height + 52);
    destroy_id(c, tree_button);
}

void obj_branching_menu::on_draw(rt::Context& c) {
    draw_menu(c);
    // The cards show their divider only when draw_or is 1, the confirm view always does, and modes
    // 2 and 4 have none.
    if (menu_mode == 0 && draw_or == 1)
        c.draw.sprite(c.assets.sprite(ui::kDividerOr), 0, x + width / 2, y + 294);
    if (menu_mode == 1) c.draw.sprite(c.assets.sprite(ui::kDividerVertical), 0, x + width / 2, y + 285);
}
