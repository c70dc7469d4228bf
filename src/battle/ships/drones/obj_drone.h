// A drone: a small craft that flies with a ship, one per filled drone slot of the ship's owner, at the
// drone rank below the ships, and fires bursts through its own guns (arms packages in drone mode).
//
// The ship makes its drones (`drone_making.h`) and sets `my_ship`, the owner and the slot right after
// making each. From then on the drone lives while its ship and all its guns exist. Each step it drifts
// and bobs round its lane, places its guns and glides towards a lane it chose; a drop falling exactly in
// its lane holds it (glide and lane choice) until it has caught the drop.
//
// Firing: the local ship's drones and an automatic ship's drones fire on their own fire timer; a human
// partner's drones fire only when the server says so (`s_dC`, `s_df`, which also make them jump to a
// lane). A new burst adds its shots to what is left of a running one.
//
// Lane choice, every 30 steps, only for the local ship's and automatic ships' drones: seek mode holds a
// lane that has an enemy and no ship, else moves towards the leftmost such lane, else towards the owner;
// owner mode follows the owner, wingmate mode the wingmate. Every enemy death puts every drone back in
// seek mode (operation 4); 150 steps later a drone whose ship stands on an enemy's lane follows it.
#pragma once

#include <string_view>
#include <vector>

#include "battle/ships/arms/drone_fields.h"
#include "battle/ships/player_base.h"

class obj_drone : public player_base, public DroneFields {
public:
    static constexpr const char* kTypeName = "obj_drone";
    static constexpr const char* kSprite = "spr_kd_drones";

    // Timers.
    static constexpr int kFireTimer = 0;
    static constexpr int kBurstTimer = 1;
    static constexpr int kLaneTimer = 2;
    static constexpr int kModeCheckTimer = 3;
    static constexpr int kWingmateTimer = 4;
    static constexpr int kFlickerTimer = 5;
    static constexpr int kLaneSteps = 30;
    static constexpr int kModeCheckSteps = 150;
    static constexpr int kFlickerSteps = 2;

    // Operations.
    static constexpr int kLaneLeftOp = 1;
    static constexpr int kLaneRightOp = 2;
    static constexpr int kBurstOp = 3;
    static constexpr int kSeekOp = 4;

    // --- fields, with their values at creation ---------------------------------------------------
    rt::InstanceId my_ship = 0;
    std::vector<rt::InstanceId> arms; // its guns: arms packages in drone mode
    double distance_remaining = 0;
    double ship_center = 0, left_lane = 0, right_lane = 0;
    int drone_mode = 0; // 0 seek, 1 follow the owner, 2 follow the wingmate
    double shot_remaining = 0;
    int shot_interval = 1;
    double _x_cycle = 0, _y_cycle = 0;
    double x_drift = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // Makes its guns for a burst of `burst` shots, each set up for the owner; arms the fire timer when
    // at least one was made.
    void make_guns(rt::Context& c, double burst);
    // Drawn 1.66 times as big in slots 5 to 7.
    [[nodiscard]] double draw_scale() const;
    // The lane number of the drone's x: 1, 2, 3 when exactly on a lane, else 0.
    [[nodiscard]] int own_lane() const;

private:
    void fire_timer(rt::Context& c);
    void start_burst(rt::Context& c);
    void burst_tick(rt::Context& c);
    void choose_lane(rt::Context& c);
    void mode_check(rt::Context& c);
    void lane_move(rt::Context& c, int op);
    void place_guns(rt::Context& c);
    [[nodiscard]] bool ship_is_auto(rt::Context& c) const;
    [[nodiscard]] double slot_type(rt::Context& c) const;
    [[nodiscard]] double type_cell(rt::Context& c, int column) const;
    [[nodiscard]] double stat(rt::Context& c, std::string_view key) const;
};
