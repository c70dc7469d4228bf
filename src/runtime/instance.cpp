/*
 * Gives instances their timers, motion, path following and collision box. Speed and direction are
 * held beside the horizontal and vertical components, and whichever pair is set, the other is
 * recomputed at once. Timers are stored as absolute world steps, so without a world they stay off.
 * Path movement writes the position directly and leaves speed and direction alone.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>

#include "base/whole.h"
#include "runtime/context.h"
#include "runtime/geometry.h"
#include "runtime/world.h"

namespace rt {

bool Instance::is_a(TypeId family) const {
    return world_ && world_->types().is_a(type_, family);
}

const std::string& Instance::type_name() const {
    static const std::string none; // immutable
    return world_ && world_->types().valid(type_) ? world_->types().info(type_).name : none;
}

void Instance::on_draw(Context& c) {
    c.draw.sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                      image_alpha);
}

void Instance::set_timer(int timer, double steps) {
    if (timer < 0 || timer >= static_cast<int>(timer_at_.size())) return;
    auto& slot = timer_at_[static_cast<std::size_t>(timer)];
    // Infinity means "never", which is the same as off; a timer armed for 2^62 steps would only look busy.
    const long long n = std::isfinite(steps) ? base::to_whole(steps) : 0;
    // At step 100, 5 steps give 105, and timer_left then answers 2 at step 103. Switching off only
    // clears the slot; the world is not told.
    const long long at = n >= 1 && world_ ? world_->step() + n : 0;
    // Arming a timer again for the step it is already armed for changes nothing, not even the schedule.
    if (at == slot) return;
    slot = at;
    if (slot != 0) world_->schedule_timer(id_, timer, slot);
}

long long Instance::timer_left(int timer) const {
    if (timer < 0 || timer >= static_cast<int>(timer_at_.size()) || !world_) return 0;
    const long long at = timer_at_[static_cast<std::size_t>(timer)];
    return at == 0 ? 0 : std::max<long long>(0, at - world_->step());
}

namespace {
double finite_or_zero(double v) {
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

void Instance::set_speed(double s) {
    // The sign is kept here, whereas follow_components derives a speed that is never negative.
    speed_ = finite_or_zero(s);
    const Components c = lengthdir(speed_, direction_);
    hspeed_ = c.x;
    vspeed_ = c.y;
}

void Instance::set_direction(double degrees) {
    set_motion(degrees, speed_);
}

void Instance::set_motion(double direction_degrees, double speed_units) {
    // Direction goes first, because set_speed computes the components from it.
    direction_ = wrap_direction(direction_degrees);
    set_speed(speed_units);
}

void Instance::set_hspeed(double h) {
    hspeed_ = finite_or_zero(h);
    follow_components();
}

void Instance::set_vspeed(double v) {
    vspeed_ = finite_or_zero(v);
    follow_components();
}

void Instance::follow_components() {
    speed_ = std::hypot(hspeed_, vspeed_);
    // Without speed the direction is kept for a later one.
    if (speed_ > 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Instance::move_towards(double tx, double ty, double speed_units) {
    // At the target there is no heading to compute, so the old direction stays.
    if (tx == x && ty == y) {
        set_speed(0);
        return;
    }
    set_motion(point_direction(x, y, tx, ty), speed_units);
}

void Instance::start_path(const Path& path, double path_speed) {
    path_ = path;
    path_next_ = 1;
    path_speed_ = finite_or_zero(path_speed);
    if (path_.points.empty()) return;
    // With a first point of (10, 10) and the instance at (50, 40), the offset is (40, 30).
    path_dx_ = x - path_.points.front().first;
    path_dy_ = y - path_.points.front().second;
}

void Instance::advance_path() {
    double budget = std::abs(path_speed_);
    while (budget > 0 && path_next_ < path_.points.size()) {
        const double tx = path_.points[path_next_].first + path_dx_;
        const double ty = path_.points[path_next_].second + path_dy_;
        const double dist = std::hypot(tx - x, ty - y);
        // A budget of 5 with the point 3 away lands on it and spends the other 2 towards the next.
        // Repeated points cost nothing, and the else branch cannot divide by zero, since dist
        // exceeds a positive budget there.
        if (dist <= budget) {
            x = tx;
            y = ty;
            budget -= dist;
            ++path_next_;
        } else {
            x += (tx - x) / dist * budget;
            y += (ty - y) / dist * budget;
            budget = 0;
        }
    }
}

Area Instance::box(const Assets& assets) const {
    const SpriteInfo* s = assets.sprite_info(mask_index != kNone ? mask_index : sprite_index);
    if (!s || s->bbox.empty()) return {};
    const double l = (s->bbox.left - s->origin_x) * image_xscale;
    // The last pixel is inclusive, hence the 1. Pixels 0 to 15 with origin 8 and scale -1 give l =
    // 8 and r = -8, so the corners are sorted below.
    const double r = (s->bbox.right + 1 - s->origin_x) * image_xscale;
    const double t = (s->bbox.top - s->origin_y) * image_yscale;
    const double b = (s->bbox.bottom + 1 - s->origin_y) * image_yscale;
    // Right and bottom are exclusive here: a box holds x <= px < right.
    return {x + std::min(l, r), y + std::min(t, b), x + std::max(l, r), y + std::max(t, b)};
}

} // namespace rt
