/*
 * Lets the player rate the wingmate, moving between two states told apart by choice: at -1 all
 * four category buttons stand, otherwise only the chosen one and the submit button. Presses come
 * back to on_operation as action texts, which lead on to choose, submit or cancel. Building,
 * removal and sliding all work from the stored button ids, where 0 means none, so the ids must
 * match what is on the screen.
 */
#include "screens/progression/social/obj_rate_menu.h"
#include "screens/progression/social/close_cross.h"

#include "battle/level/hud/alert_bar_fields.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/progression/social/rating_dialogs.h"
#include "screens/progression/social/rating_parts.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/drawing.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kFirstInfo =
    "Choose a rating. Remember, if you guess the one most people pick, you win gems!";
// The order is shared: the index is also the button's icon frame, the digit in its action, the
// place of its description and the number sent to the server.
constexpr const char* kNames[] = {"Active", "Generous", "Greedy", "Idle"};
constexpr double kButtonW = 200, kButtonH = 72;
constexpr double kPortraitLeft = 40, kPortraitTop = 100, kPortrait = 64;
constexpr double kButtonsTop = 300;

} // namespace

const char* obj_rate_menu::description(int category) {
    static const char* const kDescriptions[] = {
        "An Active player frequently taps and changes lanes.",
        "A Generous player shares powerups and helps you clear lanes.",
        "A Greedy player tries to take all Powerups and Gold for themselves.",
        "An Idle player rarely changes lanes or taps.",
    };
    return category >= 0 && category < 4 ? kDescriptions[category] : "";
}

void obj_rate_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    height = kHeight;
    nameplate_sprite = kRatePlate;
    // The two branches yield a temporary copy, which the const reference keeps alive to the end of
    // the function.
    const std::string& mate = c.g ? c.g->wingmate_class : std::string();
    wingmate_name = mate.empty() ? "" : getPlayerString(c, "userName", mate);
    info_text = kFirstInfo;
    // Set to the real y before the first step; left at 0, that step would push the controls down
    // by the menu's whole y.
    last_y_ = y;
    own_close = make_close_cross(c, *this, x + width - 14, y + 8, -100);
    build_categories(c);
}

std::vector<rt::InstanceId> obj_rate_menu::controls() const {
    std::vector<rt::InstanceId> out(category_buttons.begin(), category_buttons.end());
    out.push_back(own_close);
    out.push_back(submit_button);
    return out;
}

void obj_rate_menu::remove_controls(rt::Context& c) {
    for (rt::InstanceId b : category_buttons)
        c.world.destroy(c.world.find(b));
    c.world.destroy(c.world.find(submit_button));
    // The ids must go back to 0, because choose makes a submit button only while submit_button is
    // 0; an old id would leave the menu without one after a cancel.
    category_buttons = {};
    submit_button = 0;
}

void obj_rate_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    remove_controls(c);
    c.world.destroy(c.world.find(own_close));
}

void obj_rate_menu::on_step(rt::Context& c) {
    obj_menu::on_step(c);
    // The controls move by the change since the last step and so keep their offsets: from y 100 to
    // 88 each moves by -12. Only vertical movement is followed.
    const double dy = y - last_y_;
    last_y_ = y;
    if (dy == 0) return;
    for (rt::InstanceId b : controls())
        if (rt::Instance* i = c.world.find(b)) i->y += dy;
}

// Fills by columns, 0 and 1 on the left, 2 and 3 on the right, with 16 between them both ways. At
// a width of 540 the columns start at 62 and 278, and the rows at 300 and 388.
void obj_rate_menu::build_categories(rt::Context& c) {
    const double left = width / 2 - kButtonW - 8, right = width / 2 + 8;
    const double places[4][2] = {{left, kButtonsTop},
                                 {left, kButtonsTop + kButtonH + 16},
                                 {right, kButtonsTop},
                                 {right, kButtonsTop + kButtonH + 16}};
    for (int i = 0; i < 4; ++i) {
        auto* b = ui::make_button(c, {.x = x + places[i][0],
                                      .y = y + places[i][1],
                                      .width = kButtonW,
                                      .height = kButtonH,
                                      .the_object = id(),
                                      .action = "confirm_rating" + std::to_string(i),
                                      .label = kNames[i],
                                      .icon = kRatingIcons,
                                      .depth = -100});
        if (!b) continue;
        b->draw_index = i;
        category_buttons[static_cast<std::size_t>(i)] = b->id();
    }
}

void obj_rate_menu::choose(rt::Context& c, int category) {
    // The chosen button stays in place, and pressing it again ends here.
    if (choice == category) return;
    choice = category;
    for (int i = 0; i < 4; ++i)
        if (i != category) {
            c.world.destroy(c.world.find(category_buttons[static_cast<std::size_t>(i)]));
            category_buttons[static_cast<std::size_t>(i)] = 0;
        }
    info_text = description(category);
    // One submit button serves any choice, since submit reads choice when pressed. It ends 40 in
    // from the right and the bottom, so its top is y + 564 - 64 - 40 = y + 460.
    if (submit_button != 0) return;
    if (auto* b = ui::make_button(c, {.x = x + width - 256 - 40,
                                      .y = y + kHeight - 64 - 40,
                                      .width = 256,
                                      .height = 64,
                                      .the_object = id(),
                                      .action = "confirm_rating",
                                      .label = "Submit Rating",
                                      .depth = -100}))
        submit_button = b->id();
}

// Without a wingmate nothing is sent, yet the alert still goes and the result dialog still opens.
// Choice 2 sends "sm_subRate,2".
void obj_rate_menu::submit(rt::Context& c) {
    if (c.g && !c.g->wingmate_class.empty()) gNetworkInput(c, "sm_subRate," + std::to_string(choice));
    call_alert_bars(c, kRemoveRateAlertOp);
    // No member may be used from here on; the last call needs only the context.
    c.world.destroy(this);
    open_rating_result(c, "Getting Info");
}

// Works as a step back: with a category chosen it returns to the four buttons, and with none it
// closes the menus and dialogs. Setting choice to -1 also lets the same category be chosen again.
void obj_rate_menu::cancel(rt::Context& c) {
    if (choice < 0) {
        close_every_dialog(c);
        close_every_menu(c);
        return;
    }
    choice = -1;
    remove_controls(c);
    info_text = kFirstInfo;
    build_categories(c);
}

void obj_rate_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    // The controls are already made in on_create, so the build operations stop here and do not
    // reach the base menu.
    if (op == kBuildFirstOp || op == kBuildSecondOp) return;
    if (op != rt::kActionOp) {
        obj_menu::on_operation(c, op, caller);
        return;
    }
    const std::string action = caller_text(caller, "action");
    if (action == "close") {
        close_every_menu(c);
        close_every_dialog(c);
    } else if (action == "confirm_rating" && choice >= 0) {
        submit(c);
    } else if (action == "cancel_rating") {
        cancel(c);
    } else if (action.size() == 15 && action.starts_with("confirm_rating")) {
        // "confirm_rating" has 14 characters, so the digit stands at index 14: "confirm_rating2"
        // chooses 2. The bare text matches the submit test instead, and a last character outside 0
        // to 3 is ignored.
        const int n = action[14] - '0';
        if (n >= 0 && n < 4) choose(c, n);
    }
}

void obj_rate_menu::on_draw(rt::Context& c) {
    const std::string title = menu_title;
    // The name joins the title only while draw_menu runs; without putting the title back it would
    // grow by the name on each draw.
    menu_title = title + " " + wingmate_name;
    draw_menu(c);
    menu_title = title;
    draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, x + kPortraitLeft - 6,
                          y + kPortraitTop - 6, x + kPortraitLeft + kPortrait + 6,
                          y + kPortraitTop + kPortrait + 6, 15, 15, 15, 15);
    c.draw.sprite(c.assets.sprite("spr_avatar"), 0, x + kPortraitLeft, y + kPortraitTop);
    rt::TextBlockOptions wrap{};
    // The text starts 40 + 64 + 24 = 128 from the left and keeps 40 free on the right: a width of
    // 540 wraps at 372.
    wrap.wrap_width = width - kPortraitLeft * 2 - kPortrait - 24;
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    c.draw.text_ext(x + kPortraitLeft + kPortrait + 24, y + kPortraitTop, info_text, wrap);
    c.draw.reset_state();
}
