/*
 * Draws the planet map and keeps it on the screen it belongs to. Creation starts timer 0, whose
 * firing places the award markers of the current view and puts up the scan notice; a view change
 * clears the awards and starts the same timer again. The band shown is copied from the caller of
 * that operation, and new markers take their columns from one shared pool.
 */
#include "screens/progression/social/obj_map.h"

#include <numeric>

#include "runtime/context.h"
#include "screens/progression/social/map_overlays.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kScreen = "obj_social_menu";
constexpr const char* kMapPicture = "spr_space_map";
constexpr const char* kStation = "spr_map_station";
constexpr const char* kPlanets = "spr_map_planets";
constexpr double kFallbackHeight = 460;
constexpr int kFirstScanSteps = 10;

struct ViewLook {
    const char* title;
    double station_scale, station_alpha; // 0: no station
    int planets;                         // frame of the planets picture, -1 none
};

// Any view but "0", "1" and "2" gets the last look, whose scale 0 and frame -1 make on_draw leave
// out both the station and the planets.
ViewLook look_of(const std::string& view) {
    if (view == "0") return {"Level 0-99", 0.4, 0.35, 0};
    if (view == "1") return {"Level 100-259", 0.65, 0.5, 1};
    if (view == "2") return {"Level 260-419", 1, 1, -1};
    return {"Level ???", 0, 0, -1};
}

} // namespace

double map_picture_height(rt::Context& c) {
    const rt::SpriteInfo* info = c.assets.sprite_info(c.assets.sprite(kMapPicture));
    return info ? info->height : kFallbackHeight;
}

double map_width(rt::Context& c) {
    return ui::view_width(c) - 2 * obj_map::kLeft;
}

obj_map* the_map(rt::Context& c) {
    return c.world.first_as<obj_map>();
}

// The tests run upwards, so each needs only its upper bound: 259 fails the first and passes the
// second, giving "1". A negative level lands in "0".
std::string view_for_level(int level) {
    if (level < 100) return "0";
    if (level < 260) return "1";
    if (level < 420) return "2";
    return "3";
}

void obj_map::on_create(rt::Context&) {
    depth = kDepth;
    map_mode = map_mode_init;
    map_locations.clear();
    active_item = 0;
    // The creator sets current_view only after creation, so the awards have to wait for the timer
    // and cannot be placed here.
    set_timer(0, kFirstScanSteps);
}

void obj_map::on_destroy(rt::Context& c) {
    on_operation(c, kRemoveAwardsOp, nullptr);
    remove_map_notices(c);
    map_locations.clear();
}

void obj_map::on_step(rt::Context& c) {
    rt::Instance* screen = c.world.first(kScreen);
    if (!screen) {
        c.world.destroy(this);
        return;
    }
    // Written anew each step from the screen's place, so moving the map by itself has no lasting
    // effect.
    x = screen->x + kLeft;
    y = screen->y + kTop;
}

void obj_map::on_timer(rt::Context& c, int timer) {
    if (timer != 0) return;
    place_awards(c);
    show_map_notice(c, obj_space_wait_dialog::kScanning);
}

void obj_map::place_awards(rt::Context& c) {
    place_map_awards(c, current_view, x, y);
}

void obj_map::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kRemoveAwardsOp) {
        c.world.destroy_all<obj_map_award>();
        return;
    }
    if (op == kTakeViewOp) {
        // A null caller, or one without the view fields, makes the cast null and leaves the band
        // as it was; the awards are still cleared and scanned again.
        if (auto* from = dynamic_cast<MapViewFields*>(caller)) current_view = from->current_view;
        map_mode = map_mode_init;
        c.world.destroy_all<obj_map_award>();
        set_timer(0, 1);
    }
}

// The pool refills only when empty, so twelve draws from a full one give twelve different columns
// and the thirteenth is the first that can repeat. The bound handed to irandom is the last index,
// 11 while all 12 columns are free.
int obj_map::take_column(rt::Context& c) {
    if (map_locations.empty()) {
        map_locations.resize(kColumns);
        std::iota(map_locations.begin(), map_locations.end(), 0);
    }
    const auto index =
        static_cast<std::size_t>(c.random.irandom(static_cast<long long>(map_locations.size()) - 1));
    const int column = map_locations[index];
    map_locations.erase(map_locations.begin() + static_cast<std::ptrdiff_t>(index));
    return column;
}

void obj_map::on_draw(rt::Context& c) {
    const double w = map_width(c), h = map_picture_height(c);
    c.draw.set_alpha(1);
    c.draw.sprite_stretched(c.assets.sprite(kMapPicture), 0, x, y, w, h);
    const ViewLook look = look_of(current_view);
    // The planets cover the map from 45% to 95% of its height: with the fallback height of 460,
    // from y + 207 to y + 437.
    if (look.planets >= 0)
        c.draw.sprite_stretched(c.assets.sprite(kPlanets), look.planets, x, y + h * 0.45, w, h * 0.5);
    if (look.station_scale > 0)
        c.draw.sprite_ext(c.assets.sprite(kStation), 0, x + w * 0.72, y + h * 0.3, look.station_scale,
                          look.station_scale, 0, rt::c_white, look.station_alpha);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::make_color(0xBD, 0xFF, 0xFB),
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top});
    c.draw.text(x + w / 2, y + 10, look.title);
    c.draw.reset_state();
}
