// The ship base: everything that flies in a level as a player's ship.
//
// The local player's ship, the partners' ships in their class slots, the AI fighter and, as descendant
// types, the four ship classes, the X-type's second form and the evangel bits are all of this type.
// Every client flies every ship of its game itself: the local ship answers the player's drag and taps
// at once and reports them; a partner's ship moves on the server's lane commands and fires on its relayed
// taps, while its auto-fire runs here from that player's stats. A ship fires through its arms package
// (`_arms_pkg`), glides between the three lanes and the two ranks (exact x, see `input/lane_rules.h`),
// drags with the pointer (the local ship only), and, with auto-fire mode 3 or as an AI ship, picks its
// lane on its own.
//
// The numbered operations are those of `core/state/ship_ops.h`. The shields, the missile launcher and
// the premium missile pods run on their own timers from the owner's stats (`ship_weapons.cpp`);
// operations 6 and 8 make and remake its drones (`drones/drone_making.h`).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/ships/input/lane_rules.h"
#include "battle/ships/input/second_form_ship.h"
#include "battle/ships/munitions/missile_launch.h"
#include "battle/ships/player_base.h"
#include "battle/ships/ship_rules.h"
#include "core/state/ship_fields.h"

class obj_ship_base : public player_base, public LaneShip, public ArmsBonusShip, public SecondFormShip {
public:
    static constexpr const char* kTypeName = "obj_ship_base";

    // Timers.
    static constexpr int kMissileTimer = 0;      // the missile launcher
    static constexpr int kAutopilotTimer = 2;    // autopilot and AI lane choice
    static constexpr int kInvulnerableTimer = 3; // ends the invulnerability after a respawn
    static constexpr int kFlickerTimer = 4;      // engine flicker
    static constexpr int kAutoFireTimer = 7;
    static constexpr int kHousekeepingTimer = 8;
    static constexpr int kSecondLeftTimer = 9;   // second lane of a two-lane move to the left
    static constexpr int kSecondRightTimer = 10; // and to the right
    static constexpr int kShieldTimer = 11;      // shield regeneration check
    static constexpr int kShieldFirstSteps = 5;
    static constexpr int kMissileFirstSteps = 30;
    static constexpr int kMissileIdleSteps = 30;
    static constexpr int kShieldCheckSteps = 30;
    static constexpr int kShieldFlashSteps = 30;
    static constexpr double kParkX = 400, kParkY = 1060; // operation 4: below the view
    static constexpr int kMissileAllowed = 50;

    // --- fields, with their values at creation ---------------------------------------------------
    int is_player_ship = 0; // the four classes: their packages may carry premium arms
    int indestructible = 0; // the 30 steps after a respawn
    double v_distance_remaining = 0;
    int dragging_already = 0;
    int start_lane = -1;
    int draw_lane = -1;
    double move_burst_progress = 0;
    double current_shields = 0;
    int shield_impact = 0;
    int shield_frame = 0;
    double shield_cycle = 0;
    int shield_fragment = 0;
    int current_missiles = 0;
    int missile_allowed = kMissileAllowed;
    double missile_overflow_damage = 0;
    int missile_lvl = 0;
    // Launch offsets by missile level 1 to 4 (index 0 unused).
    std::array<std::vector<double>, 5> x_pos{};
    double draw_missiles = 0;
    std::array<rt::InstanceId, 8> my_drone{}; // by drone slot; 0 none
    rt::Target _parent_ship = rt::kUnset;     // a second form's or bit's ship
    std::string player_name;
    int is_fighter = 0;
    double fighter_type = 0;
    double fighter_level = 0; // an automatic ship's drones fire 2 + this many shots a burst
    double flyin_y = 0;
    double hunter_frame = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_key(rt::Context& c, int code) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;

    [[nodiscard]] LaneXs lanes() const { return {left_lane, ship_center, right_lane}; }
    [[nodiscard]] bool is_local_ship(const rt::Context& c) const;
    // Missiles per volley, 1 to 4 (a level above 4 flies the four-missile row); 0 before the set-up.
    [[nodiscard]] int missile_slots() const;
    // The launch offset of volley slot `slot` from the ship's x.
    [[nodiscard]] double missile_offset(int slot) const;

protected:
    // The picture set-up and housekeeping give the ship: the owner's skin for the base type; none keeps
    // the picture it has (the ship classes keep their class pictures).
    [[nodiscard]] virtual rt::SpriteId own_picture(rt::Context& c) const;
    // The skin picture of the owner's `sh_sk` + `sh_lvl`.
    [[nodiscard]] rt::SpriteId skin_picture(rt::Context& c) const;
    // Reports a lane step of the ship's own (a drag, the second step of a two-lane move): "mv".
    virtual void report_lane(rt::Context& c, int lane);
    // The ship's picture with its shields and pods, and the lane burst and highlight, without the name
    // label.
    void draw_ship(rt::Context& c);
    // The owner's name over a ship that is not the local one (nor the AI fighter).
    void draw_name_label(rt::Context& c);
    void draw_lane_marks(rt::Context& c);
    void draw_shields(rt::Context& c);
    // The arms package 14 above the ship; `premium`: it may carry premium pods; `guns_follow`: its guns
    // take their x from this ship after a glide.
    void make_arms_package(rt::Context& c, bool premium, bool guns_follow);
    void arm_fire_timers(const FireTimers& timers);
    // Arms auto-fire (and the autopilot) by the owner's `a_f`, as the set-up does or, with
    // `at_set_up` false, as the housekeeping timer does.
    void arm_fire_timers(rt::Context& c, bool at_set_up);
    // The set-up's reading of the owner's stats: generous mode, the missile level and the fire timers.
    void read_owner_settings(rt::Context& c);
    // One volley of `missile_slots()` missiles from the ship's x, counted against `counter`'s limit,
    // each dealing the plain damage times `multiplier`; what the limit refuses goes into `counter`'s
    // overflow bank, with the overflow text when `overflow_text` is set.
    void launch_volley(rt::Context& c, obj_ship_base& counter, double multiplier, bool overflow_text);
    // The order of volley slot `slot`'s missile: from the ship's x plus the slot's launch offset (also
    // its wrap offset), for the owner, first moving along `direction` at `speed`, turning upward after
    // `climb_steps` (0: never).
    [[nodiscard]] MissileOrder volley_order(int slot, double damage, double direction, double speed,
                                            double climb_steps) const;
    [[nodiscard]] double stat(rt::Context& c, std::string_view key) const;

private:
    void set_up(rt::Context& c);
    void show_own_picture(rt::Context& c);
    void housekeeping(rt::Context& c);
    void auto_fire(rt::Context& c);
    void shield_check(rt::Context& c);
    void missile_launcher(rt::Context& c);
    void launch_pods(rt::Context& c);
    void roll_barrage(rt::Context& c);
    void draw_pods(rt::Context& c);
    void fire(rt::Context& c);
    void lane_glide(rt::Context& c, int op);
    void destroyed_op(rt::Context& c);
    void respawn(rt::Context& c);
    void movement(rt::Context& c);
    void autopilot(rt::Context& c);
    void drag_hold(rt::Context& c, double px, double py);
};

// Whether any ship of the family is still flying (not destroyed): the all-ships-lost test.
[[nodiscard]] bool any_ship_flying(rt::Context& c);

// Whether a menu screen or a modal dialog is open: drags stand still and cannot start.
[[nodiscard]] bool drag_blocked(rt::Context& c);
// Whether a checkpoint screen is showing.
[[nodiscard]] bool checkpoint_showing(rt::Context& c);
