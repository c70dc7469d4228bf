// The centre gun of an arms package.
//
// It fires in one of two modes, by its owner's `shot` stat: shot mode makes a row of bullets at every
// fire order; beam mode counts the orders as charge and, once charged, releases a beam of fast segments,
// one row a step (the rules in `gun_rules.h`). Its ship is found from the owner at set-up ("self" the
// local ship, a class its slot) and, for a drone's gun, is the drone. It glides between the lanes twice
// as fast as a ship and, 20 steps after a glide, takes its ship's x (or that of `obj_to_x_snap`). It
// removes itself once its ship is gone or a prestige run starts. The premium pods are of a type derived
// from it: they fire the same way from their own offsets and with their own damage.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_arms_universal : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_arms_universal";

    static constexpr int kSnapTimer = 0; // takes the ship's x after a lane glide
    static constexpr int kFireOp = 0;
    static constexpr int kLaneLeftOp = 1;
    static constexpr int kLaneRightOp = 2;
    static constexpr double kFireUp = 90;

    std::string _owner;
    rt::InstanceId _ship = 0;
    double _fire_angle = kFireUp;
    int shots_lvl = 1;
    int drone_arms = 0;
    double charge = 0;
    int beam_firing = 0;
    double distance_remaining = 0;
    double left_lane = 0, right_lane = 0, ship_center = 0;
    int _no_levels = 0;
    rt::Target obj_to_x_snap = rt::kNoone;
    // Charge particles.
    long long particle_frame_base = 0;
    double particle_progress = 0;
    int particle_toggle = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    // kFireOp, the two lane glides and rt::kActionOp (the set-up).
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // To x at once, with no glide left and no charge or beam (a destroyed ship, a respawn).
    void stop_at(double to_x);

protected:
    // The base damage of one munition of this gun: a bullet, or a beam segment when `beam` is set.
    [[nodiscard]] virtual double munition_damage(rt::Context& c, bool beam) const;
    // Where a volley's bullets or a beam's segments leave, from the gun's x.
    [[nodiscard]] virtual std::span<const double> row_offsets() const;
    // A fire order in the owner's mode: a row of bullets, or charge toward a beam.
    void fire(rt::Context& c);
    // Removes the gun when its ship is gone or a prestige run starts; true when it did.
    bool removed_as_orphan(rt::Context& c);
    // The charge particles and the beam's step: one row of segments a step while it runs.
    void charge_step(rt::Context& c);
    [[nodiscard]] double stat(rt::Context& c, std::string_view key) const;
    // The critical level of the gun's next munitions: its carrier's, as it stands.
    [[nodiscard]] virtual double ship_critical(rt::Context& c) const;
    // A row of munitions at `row_offsets()`, each with the gun's owner, `munition_damage` and
    // `ship_critical`, flying in the fire direction at `speed`.
    template <class T>
    std::vector<T*> fire_row(rt::Context& c, double row_y, std::string_view sheet, double speed) const;

private:
    void set_up(rt::Context& c);
    void fire_beam(rt::Context& c, double charge_taps, double sprite_number);
    void emit_beam(rt::Context& c);
    [[nodiscard]] double arms_cell(rt::Context& c, int column) const;
};
