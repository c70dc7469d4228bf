/*
 * Lays out one product offer on top of the modal base and answers its two buttons. The base still
 * does its own creation and timers, while build_buttons, handle_action and on_draw take over the
 * buttons, their actions and the look. Positions are worked out from x, y, width and height: the
 * pictures hang from the top edge, the price line and the buy button from the bottom edge. Drawing
 * and buttons share no layout constants, so a change to one must be matched in the other.
 */
#include "store/obj_purchase_dialog.h"

#include "core/net/net_senders.h"
#include "store/store_look.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr double kFrameLeftOut = 100; // the frame leaves the bottom free for the buttons
constexpr int kButtonDepth = -380;
constexpr int kBuyFrame = 1; // the buy picture with its label; frame 0 is the rows' price plate

// An empty text and exactly "+0" count as no amount. Any other text is shown, a plain "0"
// included.
bool shows_amount(const std::string& text) {
    return !text.empty() && text != "+0";
}

} // namespace

void obj_purchase_dialog::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    set_timer(kSeenTimer, kSeenSteps);
    // The two sides are drawn independently and may match. on_draw checks each frame before using
    // it.
    for (int& frame : showroom)
        frame = static_cast<int>(c.random.irandom(kShowroomFrames));
}

void obj_purchase_dialog::on_timer(rt::Context& c, int timer) {
    // This timer number is answered here and never reaches the base; the others must be passed on,
    // or the base would lose its timed work.
    if (timer == kSeenTimer) {
        gNetworkInput(c, "wm_lookedPD," + dialog_id + "#");
        return;
    }
    obj_modal_dialog::on_timer(c, timer);
}

void obj_purchase_dialog::build_buttons(rt::Context& c) {
    // Inside the top right corner: the dialog is as wide as the view.
    if (uncancelable != 1) build_corner_close(c, x + width - 60, y + 8);
    // The buy button's id goes into the inherited cancel_button field. If no button could be made,
    // the field keeps its old value.
    if (nokay != 1) {
        if (auto* b = ui::make_button(c, {.x = x + width / 2 + 64,
                                          .y = y + height - 150,
                                          .width = 100,
                                          .height = 36,
                                          .the_object = id(),
                                          .action = "ok",
                                          .label = "",
                                          .picture = store_look::kBuyButton,
                                          .draw_style = kBuyFrame,
                                          .depth = kButtonDepth}))
            cancel_button = b->id();
    }
}

void obj_purchase_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "close") {
        // Copied first, because closing every dialog ends this one too and its fields must not be
        // read afterwards. The script runs last, so that a dialog it opens is not closed with the
        // others.
        const rt::Script then = close_script;
        close_every_dialog(c);
        if (then) then(c, {});
        return;
    }
    if (caller_action != "ok") return;
    // Here the call comes before the closing, since the target reads its action from this dialog
    // as the caller.
    c.world.call(ok_target(), rt::kActionOp, this);
    close_every_dialog(c);
}

void obj_purchase_dialog::on_draw(rt::Context& c) {
    using namespace store_look;
    const double mid = x + width / 2;
    c.draw.set_alpha(1);
    // Right and bottom edges are inclusive, hence the 1 taken off: with x 0 and width 480 the
    // frame ends at 479.
    draw_sprite_rectangle(c, c.assets.sprite(ui::kDialogWindow), 0, x, y, x + width - 1,
                          y + height - kFrameLeftOut - 1, 38, 38, 38, 38);
    const rt::SpriteId room = c.assets.sprite(kShowroom);
    if (store_frame_drawable(c, room, showroom[0]))
        c.draw.sprite_ext(room, showroom[0], x + 12, y + 100, 1, 1, 0, rt::c_white, 1);
    // The horizontal scale of -1 mirrors the picture about its origin, giving both sides the same
    // inset of 12.
    if (store_frame_drawable(c, room, showroom[1]))
        c.draw.sprite_ext(room, showroom[1], x + width - 12, y + 100, -1, 1, 0, rt::c_white, 1);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top});
    // Measured only after the font is set, as the width depends on it. A title 100 wide gets a
    // plate reaching 66 to each side of the middle.
    const double title_w = c.draw.text_width(title_string);
    draw_sprite_rectangle(c, c.assets.sprite(ui::kNamePlate), 0, mid - title_w / 2 - 16, y + 31,
                          mid + title_w / 2 + 16, y + 70, 18, 18, 18, 18);
    c.draw.text(mid, y + 35, title_string);
    if (const rt::SpriteInfo* info = c.assets.sprite_info(product_sprite);
        info && store_frame_drawable(c, product_sprite, product_frame)) {
        // The picture is drawn at double size, so its plain width is half the drawn width. A 64 by
        // 48 picture starts at mid - 64 and y + 120, covers 128 by 96, and is centred on y + 168.
        const double left = mid - info->width, top = y + 168 - info->height;
        c.draw.sprite_stretched(product_sprite, product_frame, left, top, info->width * 2.0,
                                info->height * 2.0);
        draw_sprite_rectangle(c, c.assets.sprite(kPictureFrame), 0, left - 6, top - 6,
                              left + info->width * 2.0 + 5, top + info->height * 2.0 + 5, 24, 24, 24, 24);
    }
    draw_sprite_rectangle(c, c.assets.sprite(ui::kPanelWindow), 0, x + 10, y + 309, x + width - 11,
                          y + height - 154, 12, 12, 12, 12);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont), .halign = rt::HAlign::Left});
    draw_text_outline_ext(c, x + 16, y + 317, body_string, 2, rt::c_black, 24, width - 32);
    // The middle of the buy button: its top is 150 above the bottom edge and it is 36 high, so 150
    // - 18 = 132.
    const double line = y + height - 132;
    c.draw.set_text_style(
        {.font = c.assets.font(kMediumFont), .halign = rt::HAlign::Center, .valign = rt::VAlign::Middle});
    draw_text_outline(c, mid - 136, line, cost_string, 2, rt::c_black);
    // The amounts sit between the price and the buy button, centred in the gap.
    c.draw.set_text_style(
        {.font = c.assets.font(kPriceFont), .halign = rt::HAlign::Left, .valign = rt::VAlign::Middle});
    const bool gems = shows_amount(gems_string), shields = shows_amount(shields_string);
    const double gems_w = gems ? 28 + c.draw.text_width(gems_string) : 0;
    const double shields_w = shields ? 26 + c.draw.text_width(shields_string) : 0;
    const double gap = gems && shields ? 10 : 0;
    // With gems text 20 wide and shields text 14 wide the parts take 48, 10 and 40, together 98.
    // The group starts at mid - 69, the shields at mid - 11, and the whole is centred on mid - 20.
    // An absent amount takes no room.
    double left = mid - 20 - (gems_w + gap + shields_w) / 2;
    if (gems) {
        c.draw.sprite_ext(c.assets.sprite(kGemsIcon), 0, left, line - 12, 0.5, 0.5, 0, rt::c_white, 1);
        draw_text_outline(c, left + 28, line, gems_string, 2, rt::c_black);
        left += gems_w + gap;
    }
    if (shields) {
        const rt::SpriteId bit = c.assets.sprite(kShieldBitIcon);
        const rt::SpriteInfo* info = c.assets.sprite_info(bit);
        // Sprites are placed by their origin, so the scaled origin is added back to put the icon's
        // top left corner at `left`.
        const double ox = info ? info->origin_x * 0.8 : 0, oy = info ? info->origin_y * 0.8 : 0;
        c.draw.sprite_ext(bit, 0, left + ox, line - 12 + oy, 0.8, 0.8, 0, rt::c_white, 1);
        draw_text_outline(c, left + 26, line, shields_string, 2, rt::c_black);
    }
}
