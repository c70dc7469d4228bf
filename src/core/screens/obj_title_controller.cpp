#include "core/screens/obj_title_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number.h"
#include "core/common/utilities.h"
#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "core/state/store_link_fields.h"
#include "runtime/context.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr double kBobHeight = 16;
constexpr double kBobSpeed = 0.1;
// The logo is drawn at its own size on views at least this wide, and scaled down to fit narrower ones.
constexpr double kLogoFitWidth = 501;

constexpr double kConnectWidth = 226, kConnectHeight = 86;
constexpr int kConnectDepth = -180;

// The loading bar: frame and caption at its top-left corner; the fill starts inside the frame's left cap
// and a full download (`load_units` chunks) reaches 301 units from the bar's left edge.
constexpr double kBarHalfWidth = 164;
constexpr double kFillLeft = 26, kFillTop = 4, kFillBottom = 38;
constexpr double kFillFull = 301;
constexpr double kFillMargin = 9;

constexpr const char* kLogo = "spr_logotype";
constexpr const char* kLogoShadow = "spr_logotype_shadow";
constexpr const char* kConnectPicture = "spr_connect_button";
constexpr const char* kBarFrame = "spr_new_progress_bar";
constexpr const char* kBarCaption = "spr_loading_caption";
constexpr const char* kBarFill = "spr_loading_fill";

} // namespace

std::string test_identity_key(int key_code) {
    if (key_code < 'A' || key_code > 'G') return "";
    return std::string("test_identity_") + static_cast<char>(key_code - 'A' + 'a');
}

void obj_title_controller::on_create(rt::Context& c) {
    bob_y = 0;
    starting = 0;
    button_pressed = 0;
    // The bar shows no fill until this connection's first chunk arrives.
    c.g->loading_number = "";

    // The store link lives for the whole run: only the first title screen (or the first after it was
    // lost) makes one.
    if (!c.world.find(c.g->iap_handler)) {
        if (rt::Instance* m = c.world.create(kStoreLinkType, 0, 0)) c.g->iap_handler = m->id();
    }

    const double w = ui::view_width(c);
    // No label: the picture is shown at its own size.
    if (auto* b = ui::make_button(c, {.x = w / 2 - kConnectWidth / 2,
                                      .y = 68 + 0.7 * c.g->view_height,
                                      .width = kConnectWidth,
                                      .height = kConnectHeight,
                                      .the_object = id(),
                                      .action = "connect",
                                      .picture = kConnectPicture,
                                      .depth = kConnectDepth,
                                      .startup_button = 1}))
        connect_button = b->id();
    set_timer(kConnectTimer, kConnectSteps);
}

void obj_title_controller::connect(rt::Context& c) {
    button_pressed = 1;
    if (starting != 0) return;
    starting = 1;
    // One connection at a time: a second controller would open a second sign-in.
    if (network_controller(c)) {
        trace(c, "a connection is already open");
        return;
    }
    c.world.create<obj_network_controller>(0, 0);
}

void obj_title_controller::remove_connect_button(rt::Context& c) {
    if (rt::Instance* b = c.world.find(connect_button)) c.world.destroy(b);
}

void obj_title_controller::on_timer(rt::Context& c, int timer) {
    if (timer != kConnectTimer) return;
    remove_connect_button(c);
    connect(c);
}

void obj_title_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case kConnectOp:
        connect(c);
        break;
    case rt::kActionOp:
        remove_connect_button(c);
        button_pressed = 1;
        if (caller_text(caller, "action") == "connect") connect(c);
        break;
    default:
        break;
    }
}

void obj_title_controller::on_key(rt::Context& c, int code) {
    const std::string key = test_identity_key(code);
    if (key.empty()) return;
    // Before the network controller exists this identity takes the place of user_info.dat for the run;
    // afterwards the tunnel sends it from its next request on.
    c.g->ident = c.settings.get(key);
    connect(c);
}

void obj_title_controller::on_step(rt::Context& c) {
    c.g->title_sequence += kBobSpeed;
    if (c.g->title_sequence > std::numbers::pi) c.g->title_sequence = 0;
    bob_y = kBobHeight * std::sin(c.g->title_sequence);
}

void obj_title_controller::draw_loading_bar(rt::Context& c, double left, double top) {
    if (button_pressed == 1) {
        c.draw.sprite(c.assets.sprite(kBarFrame), 0, left, top);
        c.draw.sprite(c.assets.sprite(kBarCaption), 0, left, top);
    }
    const std::string& chunk = c.g->loading_number;
    if (chunk.empty() || !base::is_number(chunk) || c.g->load_units <= 0) return;
    // A chunk past the last one keeps the fill inside its frame; one so early that the fill would be
    // narrower than its two rounded ends shows none yet.
    const double reach = kFillFull * base::to_number(chunk) / c.g->load_units;
    const double x1 = left + kFillLeft;
    const double x2 = left + std::min(reach, kFillFull);
    if (x2 - x1 + 1 < 2 * kFillMargin) return;
    draw_sprite_rectangle(c, c.assets.sprite(kBarFill), 0, x1, top + kFillTop, x2, top + kFillBottom,
                          kFillMargin, kFillMargin, kFillMargin, kFillMargin);
}

void obj_title_controller::on_draw(rt::Context& c) {
    const double w = ui::view_width(c);
    const double h = c.g->view_height;
    c.draw.set_font(c.assets.font(ui::kSmallTextFont));
    c.draw.set_color(rt::c_white);
    c.draw.set_alpha(1);

    if (!c.g->reason.empty()) {
        c.draw.set_halign(rt::HAlign::Left);
        c.draw.set_valign(rt::VAlign::Top);
        rt::TextBlockOptions opt;
        opt.separation = 24;
        opt.wrap_width = w - 32;
        c.draw.text_ext(16, 256, c.g->reason, opt);
    } else {
        const double scale = w < kLogoFitWidth ? w / kLogoFitWidth : 1;
        const double room_h = c.room().height;
        c.draw.sprite_ext(c.assets.sprite(kLogoShadow), 0, w / 2, 0.621 * room_h - 155, scale, scale, 0,
                          rt::c_white, 1);
        c.draw.sprite_ext(c.assets.sprite(kLogo), 0, w / 2, 0.621 * room_h - 185 + bob_y, scale, scale, 0,
                          rt::c_white, 1);
    }

    c.draw.set_halign(rt::HAlign::Right);
    c.draw.set_valign(rt::VAlign::Top);
    c.draw.text(w, 8, "Version:");
    c.draw.text(w, 64, "Open Beta");
    if (const obj_network_controller* n = network_controller(c))
        c.draw.text(w, 92, n->network_mode == 0 ? "Sockets Mode" : "HTTP Mode");
    c.draw.set_font(c.assets.font(ui::kSmallNumberFont));
    c.draw.text(w, 32, c.g->game_version);

    c.draw.set_halign(rt::HAlign::Left);
    draw_loading_bar(c, w / 2 - kBarHalfWidth, 0.6 * h);
}
