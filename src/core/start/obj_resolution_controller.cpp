/*
 * Runs the boot sequence on three timers, all set at creation and due in order: views, then global
 * state, then the first screen. The order matters, because setGlobals reads the width that view
 * sizing stored, and the room definitions must be sized before one of them is entered. The stored
 * width and height remain in use afterwards: each camera request copies them onto view 0 of the
 * current room.
 */
#include "core/start/obj_resolution_controller.h"

#include <cmath>
#include <string>

#include "base/whole.h"
#include "core/common/platform_kind.h"
#include "core/common/utilities.h"
#include "core/start/set_globals.h"
#include "core/state/globals.h"
#include "core/state/work_files.h"

// The negated tests also turn NaN away, giving 0. A 1125 x 2436 screen gives 428.57, rounded to
// 429 and raised to 430, while 768 x 1024 gives 696 directly.
int view_width_for(double width, double height) {
    if (!(width > 0) || !(height > 0)) return 0;
    int w = base::to_int(std::round(obj_resolution_controller::kViewHeight * (width / height)));
    if (w % 2 != 0) ++w;
    return w;
}

void obj_resolution_controller::on_create(rt::Context& c) {
    // Later rooms call this instance to size their cameras, so it has to survive leaving the boot
    // room.
    persistent = true;
    if (platform_kind(c) == PlatformKind::Desktop) {
        // The desktop window opens portrait; a --screen size stands in for a resized window.
        const auto [w, h] = screen_setting(c);
        c.window().set_size(w > 0 ? w : kDesktopWidth, h > 0 ? h : kDesktopHeight);
    }
    ideal_height = 0;
    ideal_width = 0;
    aspect_ratio = 0;
    set_timer(kSizeViewsTimer, kSizeViewsSteps);
    set_timer(kStartGlobalsTimer, kStartGlobalsSteps);
    set_timer(kFirstRoomTimer, kFirstRoomSteps);
}

void obj_resolution_controller::size_views(rt::Context& c) {
    ideal_height = kViewHeight;
    const bool desktop = platform_kind(c) == PlatformKind::Desktop;
    double w = desktop ? c.window().width() : c.window().display_width();
    double h = desktop ? c.window().height() : c.window().display_height();
    // One bad dimension replaces both, so the ratio never mixes a real side with a default one; it
    // is then 0.75 and the view 696 wide.
    if (!(w > 0) || !(h > 0)) {
        // A minimised window or a display that reports nothing: size as the desktop window would be.
        trace(c, "no screen size at step " + std::to_string(c.step_number()) + " (" + std::to_string(w) +
                     " x " + std::to_string(h) + "); using " + std::to_string(kDesktopWidth) + " x " +
                     std::to_string(kDesktopHeight));
        w = kDesktopWidth;
        h = kDesktopHeight;
    }
    aspect_ratio = w / h;
    ideal_width = view_width_for(w, h);

    const std::string& boot = c.room_name();
    const int iw = base::to_int(ideal_width), ih = base::to_int(ideal_height);
    for (rt::RoomDef* room : c.rooms.all()) {
        if (room->name == boot) continue;
        if (room->name == "room_start") room->width = iw;
        rt::View& v = room->views[0];
        v.visible = true;
        v.port_x = 0;
        v.port_y = 0;
        if (room->name == "lvl_carrier") {
            v.port_w = kCarrierPortWidth;
            v.port_h = base::to_int(kCarrierPortWidth * aspect_ratio);
        } else {
            v.port_w = iw;
            v.port_h = ih;
        }
        room->views_enabled = true;
    }
    c.set_surface_size(iw, ih);
    c.window().set_size(iw, ih);
    trace(c, "view sized to " + std::to_string(iw) + " x " + std::to_string(ih));
}

void obj_resolution_controller::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kSizeViewsTimer:
        size_views(c);
        break;
    case kStartGlobalsTimer:
        if (platform_kind(c) == PlatformKind::Desktop) c.window().center();
        setGlobals(c);
        break;
    case kFirstRoomTimer:
        c.goto_room(c.files.work_exists(kConsentFile) ? "room_start" : "gdpr_room");
        break;
    default:
        break;
    }
}

void obj_resolution_controller::on_operation(rt::Context& c, int op, rt::Instance*) {
    // Until size_views has run both values are 0, so a room must not ask for its camera before
    // then.
    if (op != kSizeCameraOp) return;
    rt::View& v = c.view(0);
    v.cam_w = ideal_width;
    v.cam_h = ideal_height;
}

void obj_resolution_controller::on_draw(rt::Context& c) {
    if (c.settings.get("display_name") != "Tap Brevix Test Local") return;
    c.draw.set_color(rt::c_white);
    c.draw.set_alpha(1);
    c.draw.rect(83, 0, 292, 30, true);
}
