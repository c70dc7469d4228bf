// The base of every object type.
//
// An instance has the fields the game's types share (position, sprite and animation, visibility, depth,
// motion, twelve timers) and a virtual handler for every event the runtime delivers. Game types derive
// from their parent type's class and override the handlers they need; a child's handler may call its
// parent's explicitly. Instances are referred to by id across steps, never by pointer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/types.h"

namespace rt {

class Context;
class World;
struct AsyncEvent;

// The action handler: every button and dialog of the game calls this operation of its target with
// itself as the caller, and the target reads the caller's fields to know what was asked.
inline constexpr int kActionOp = 5;

// A half-open area of the room: left <= x < right, top <= y < bottom.
struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool empty() const { return !(right > left && bottom > top); }
    [[nodiscard]] bool contains(double px, double py) const {
        return px >= left && px < right && py >= top && py < bottom;
    }
    [[nodiscard]] bool overlaps(const Area& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// A path: points followed from the instance's position at the start (the first point maps there).
struct Path {
    std::vector<std::pair<double, double>> points;
};

class Instance {
public:
    Instance() = default;
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // --- identity ---------------------------------------------------------------------------------
    [[nodiscard]] InstanceId id() const { return id_; }
    [[nodiscard]] TypeId type() const { return type_; }
    [[nodiscard]] bool alive() const { return alive_; }
    [[nodiscard]] bool is_a(TypeId family) const;
    [[nodiscard]] const std::string& type_name() const;

    // --- handlers ---------------------------------------------------------------------------------
    virtual void on_create(Context&) {}
    virtual void on_destroy(Context&) {}
    virtual void on_step(Context&) {}
    // The default draws the instance's own sprite.
    virtual void on_draw(Context& c);
    virtual void on_timer(Context&, int /*timer*/) {}
    // Numbered operations 0-15. `caller` is the instance that made the call (null when the runtime or a
    // script without an instance called); it set whatever fields the operation reads just before.
    virtual void on_operation(Context&, int /*op*/, Instance* /*caller*/) {}
    virtual void on_key(Context&, int /*code*/) {}
    virtual void on_global_press(Context&, double /*x*/, double /*y*/) {}
    virtual void on_global_hold(Context&, double /*x*/, double /*y*/) {}
    virtual void on_global_release(Context&, double /*x*/, double /*y*/) {}
    virtual void on_global_tap(Context&, double /*x*/, double /*y*/) {}
    // A tap inside this instance's collision box.
    virtual void on_tap(Context&, double /*x*/, double /*y*/) {}
    virtual void on_async(Context&, const AsyncEvent&) {}
    virtual void on_animation_end(Context&) {}
    virtual void on_path_end(Context&) {}
    // A contact with an instance of one of the families in `contact_families`.
    virtual void on_contact(Context&, Instance& /*other*/) {}

    // --- timers: armed with n, a timer fires n steps later; below 1, NaN or infinite switches it off ---
    void set_timer(int timer, double steps);
    // Steps left before the timer fires; 0 when it is off.
    [[nodiscard]] long long timer_left(int timer) const;
    [[nodiscard]] bool timer_armed(int timer) const { return timer_left(timer) > 0; }

    // --- motion: the components are kept in step with speed and direction; a multiple of 90 degrees
    // gives exact components (0 and +-speed), so motion along an axis never drifts off its line ------
    [[nodiscard]] double speed() const { return speed_; }
    [[nodiscard]] double direction() const { return direction_; }
    [[nodiscard]] double hspeed() const { return hspeed_; }
    [[nodiscard]] double vspeed() const { return vspeed_; }
    void set_speed(double s);
    void set_direction(double degrees);
    void set_hspeed(double h);
    void set_vspeed(double v);
    void set_motion(double direction_degrees, double speed_units);
    // Starts moving towards a point at a speed (it keeps going past it, as motion does).
    void move_towards(double tx, double ty, double speed_units);
    void start_path(const Path& path, double path_speed);
    void end_path() { path_.points.clear(); }
    [[nodiscard]] bool on_path() const { return !path_.points.empty(); }

    // --- fields the game reads and writes directly ------------------------------------------------
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double xprevious = 0, yprevious = 0;
    int depth = 0;
    bool visible = true;
    bool persistent = false;
    SpriteId sprite_index = kNone;
    SpriteId mask_index = kNone; // collision box source; kNone: the sprite's own
    double image_index = 0;
    double image_speed = 1; // frames per step
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    int image_blend = 0xFFFFFF;
    // Instances that take async events get them between steps.
    bool takes_async = false;
    // Families whose instances this one reports contacts with.
    std::vector<TypeId> contact_families;

    // The collision box in room coordinates (scaled, not rotated); empty without a sprite or mask.
    [[nodiscard]] Area box(const Assets& assets) const;

private:
    friend class World;
    friend class Context;
    void advance_path();
    void follow_components(); // speed and direction from hspeed and vspeed

    InstanceId id_ = 0;
    TypeId type_ = kNoType;
    bool alive_ = true;
    World* world_ = nullptr;
    std::array<long long, 12> timer_at_{}; // step at which each timer fires; 0 off
    double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
    Path path_;
    std::size_t path_next_ = 0;
    double path_speed_ = 0, path_dx_ = 0, path_dy_ = 0;
};

} // namespace rt
