/*
 * Builds the consent form, draws its portrait and answers its buttons. on_create measures the two
 * paragraphs, adds up the row offsets and only then makes the labels and buttons, each button
 * carrying this instance's id and an action text. A press comes back through on_operation, which
 * picks the branch by that text. Ticking the box sets the toggle's state, and play asks agreed for
 * that same state before it does anything, so the consent is held in one place.
 */
#include "core/screens/obj_compliance_controller.h"

#include <algorithm>
#include <string>

#include "core/common/platform_kind.h"
#include "core/common/utilities.h"
#include "core/start/ad_service.h"
#include "core/state/globals.h"
#include "core/state/work_files.h"
#include "runtime/context.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/obj_kd_label.h"
#include "ui/ui_look.h"

namespace {

constexpr double kMargin = 16;
constexpr double kLineSeparation = 24; // what the labels draw with
constexpr double kPortraitSize = 128;
// Serves as both the button height and part of the row step (42 + 12 = 54), so changing it moves
// everything below the first link.
constexpr double kLinkHeight = 42;
constexpr double kPlayWidth = 142, kPlayHeight = 64;
constexpr double kDisagreeWidth = 128;

constexpr const char* kLinkWindow = "spr_link_window";
constexpr const char* kPortrait = "spr_ace_pilot_normal";
constexpr const char* kBoxEmpty = "spr_check_box_empty";
constexpr const char* kBoxTicked = "spr_check_box_ticked";
constexpr const char* kTitleFont = "fnt_title_consent";
constexpr const char* kTextFont = "fnt_text";
constexpr const char* kMenuFont = "fnt_menu";

// The height a label's text takes when wrapped at `width`.
double text_block_height(rt::Context& c, rt::FontId font, std::string_view text, double width) {
    // text_height takes no font argument, so the font has to be set before measuring. It stays set
    // afterwards.
    c.draw.set_font(font);
    rt::TextBlockOptions opt;
    opt.separation = kLineSeparation;
    opt.wrap_width = width;
    return c.draw.text_height(text, opt);
}

// Gives null when the instance cannot be made. on_create ignores the result, so a missing label
// leaves its space empty and the rest of the form in place.
obj_kd_label* make_label(rt::Context& c, double x, double y, const char* text, rt::FontId font,
                         double width) {
    auto* l = c.world.create<obj_kd_label>(x, y);
    if (!l) return nullptr;
    l->text = text;
    l->font = font;
    l->color = rt::c_white;
    l->width = width;
    return l;
}

// A button in the link look: a pale plate with a black label that turns white while pressed.
ui::ButtonFields link(rt::InstanceId target, double x, double y, double width, const char* label,
                      const char* action) {
    return {.x = x,
            .y = y,
            .width = width,
            .height = kLinkHeight,
            .the_object = target,
            .action = action,
            .label = label,
            .picture = kLinkWindow,
            .font = kMenuFont,
            .draw_color = rt::c_black,
            .alt_color = rt::c_white,
            .prenet = 1};
}

} // namespace

// Offsets are first counted from 0 and `top` is added only when an element is placed, because the
// centring needs the total height and that depends on how the paragraphs wrap.
void obj_compliance_controller::on_create(rt::Context& c) {
    const double w = ui::view_width(c);
    const double h = c.g->view_height;
    const rt::FontId title_font = c.assets.font(kTitleFont);
    const rt::FontId text_font = c.assets.font(kTextFont);

    // The form is laid out from the top, then centred as a whole, so it reads the same on a narrow phone
    // (where the paragraphs wrap to more lines) and on a wide one.
    const double text_x = kMargin + kPortraitSize + kMargin;
    // This width and font must match those given to the explanation's label below, or the measured
    // height will not fit the text drawn. The same holds for the confirmation.
    const double explanation_h = text_block_height(c, text_font, kExplanation, w - 2 * kMargin);
    // text_x is 16 + 128 + 16 = 160, so on a view 480 wide this paragraph wraps at 320.
    const double confirmation_h = text_block_height(c, text_font, kConfirmation, w - text_x);
    const double title_y = 0;
    const double explanation_y = title_y + 64;
    const double portrait_row_y = explanation_y + explanation_h + 24;
    // The portrait and the confirmation share a row, so the taller of the two decides where the
    // links begin: a paragraph 96 high still leaves the portrait its 128.
    const double links_y = portrait_row_y + std::max(kPortraitSize, confirmation_h) + 28;
    const double link_step = kLinkHeight + 12;
    // Three steps for the three link-style rows: licence, privacy and the agreement box.
    const double play_y = links_y + 3 * link_step + 16;
    const double disagree_y = play_y + kPlayHeight + 20;
    const double total = disagree_y + kLinkHeight;
    // Half the spare height, but at least 24: a view of 800 with a form of 700 starts at 50, while
    // a form of 760 would give 20 and starts at 24.
    const double top = std::max(24.0, (h - total) / 2);

    make_label(c, kMargin, top + title_y, kTitle, title_font, w - 2 * kMargin);
    make_label(c, kMargin, top + explanation_y, kExplanation, text_font, w - 2 * kMargin);
    // The portrait is not an instance of its own, so its place is kept in the fields for on_draw.
    portrait_x = kMargin;
    portrait_y = top + portrait_row_y;
    make_label(c, text_x, top + portrait_row_y, kConfirmation, text_font, w - text_x);

    const double link_w = w - 2 * kMargin;
    const rt::InstanceId me = id();
    ui::make_button(c, link(me, kMargin, top + links_y, link_w, kLicenseLink, "viewlicense"));
    ui::make_button(c, link(me, kMargin, top + links_y + link_step, link_w, kPrivacyLink, "viewprivacy"));
    // The agreement box is an ordinary link button with an icon; its tick is only a picture, and
    // the state behind it is kept in the "Play" toggle.
    ui::ButtonFields agree = link(me, kMargin, top + links_y + 2 * link_step, link_w, kAgreeBox, "agree");
    agree.icon = kBoxEmpty;
    if (auto* b = ui::make_button(c, agree)) agree_button = b->id();

    // "Play" starts pressed-looking with a white label and turns into a normal button with a black one
    // once the box is ticked: the toggle shows frame `button_state` of the button window.
    if (auto* p = ui::make_button<obj_kd_button_toggle>(c, {.x = w / 2 - kPlayWidth / 2,
                                                            .y = top + play_y,
                                                            .width = kPlayWidth,
                                                            .height = kPlayHeight,
                                                            .the_object = me,
                                                            .action = "play",
                                                            .label = kPlay,
                                                            .draw_color = rt::c_black,
                                                            .alt_color = rt::c_white,
                                                            .prenet = 1})) {
        // agreed takes 0 as consent, so setting 1 here makes the form open without it.
        p->button_state = 1;
        play_button = p->id();
    }
    ui::make_button(
        c, link(me, w / 2 - kDisagreeWidth / 2, top + disagree_y, kDisagreeWidth, kDisagree, "disagree"));
}

void obj_compliance_controller::on_draw(rt::Context& c) {
    c.draw.sprite(c.assets.sprite(kPortrait), 0, portrait_x, portrait_y);
}

// A toggle that was never made or no longer exists counts as not agreed, so play then refuses to
// go on.
bool obj_compliance_controller::agreed(rt::Context& c) const {
    const auto* p = c.world.find_as<obj_kd_button_toggle>(play_button);
    return p && p->button_state == 0;
}

void obj_compliance_controller::toggle_agreement(rt::Context& c, rt::Instance* caller) {
    // Worked out once before the loop, since the loop changes the very state that agreed reads.
    // Every toggle then gets the same value.
    const bool tick = !agreed(c);
    c.world.for_each(obj_kd_button_toggle::kTypeName, [&](rt::Instance& i) {
        if (auto* t = dynamic_cast<obj_kd_button_toggle*>(&i)) t->button_state = tick ? 0 : 1;
    });
    // The caller is the pressed box itself. A null caller or one of another type fails the cast,
    // and then only the state changes, not the picture.
    if (auto* b = dynamic_cast<obj_kd_button*>(caller))
        b->draw_icon = c.assets.sprite(tick ? kBoxTicked : kBoxEmpty);
}

void obj_compliance_controller::play(rt::Context& c) {
    // The check stands here, so a "play" action that arrives with the box empty leaves a trace and
    // nothing else.
    if (!agreed(c)) {
        trace(c, "check the box");
        return;
    }
    // The room changes after this step, so the marker is on disk before the title shows.
    c.goto_room("room_start");
    // A failed write is only traced: the room change already asked for stands, and the ad service
    // is still started.
    if (!c.files.write_work(kConsentFile, "ok")) trace(c, "could not write the consent marker");
    // Reached only after the agreed check above, so this screen does not start advertising before
    // the player has consented.
    start_ad_service(c);
}

void obj_compliance_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    // Other operations are ignored, and so is an action text that matches none of the branches
    // below.
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    if (action == "viewlicense") {
        c.platform.browser->open_url(c.settings.get("license_url"));
    } else if (action == "viewprivacy") {
        c.platform.browser->open_url(c.settings.get("privacy_url"));
    } else if (action == "agree") {
        toggle_agreement(c, caller);
    } else if (action == "play") {
        play(c);
    } else if (action == "disagree") {
        // iOS does not let an app quit itself: the screen stays until the player agrees.
        if (platform_kind(c) != PlatformKind::Ios) c.end_program(0);
    }
}
