// The X-type's second form: a half-transparent copy of the X-type that flies at the rear rank beside
// it, fires with it and flies on for 300 steps after the X-type is destroyed.
//
// It is a ship of the family (every all-ships-lost test counts it) with the base creation, movement,
// engine flicker, shield check, auto-fire, lane glides, fire, destruction and respawn; everything else
// is its own. Its set-up gives it a package of its own (never premium arms, its guns taking x from the
// form), no drones and no pods; its launcher counts against its X-type's live missiles and banks its
// overflow there, without a text. It is never the local ship, so it glides to the rear rank, and boss
// shots pass it harmlessly. Only the local X-type's form can be dragged: it stands still while held and
// moves when let go, one lane at once and, across two lanes, a second 15 steps later, each step sent as
// "mve" (the partners replay it with the relayed `mve`). Its end (timer 5, armed when its X-type is
// destroyed) destroys it and then runs the all-ships-lost test: in a boss fight the boss's own loss
// check, without a boss "sm_resetBoss" when no ship is left flying. It is drawn also while destroyed.
#pragma once

#include "battle/ships/obj_ship_base.h"

class obj_xtype_eform : public obj_ship_base {
public:
    static constexpr const char* kTypeName = "obj_xtype_eform";
    static constexpr const char* kPicture = "spr_xtype";
    static constexpr int kEndTimer = 5;
    static constexpr int kSecondStepSteps = 15;
    static constexpr double kAlpha = 0.5;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;

    // Its X-type, while it exists.
    [[nodiscard]] obj_ship_base* parent_ship(rt::Context& c) const;

protected:
    void report_lane(rt::Context& c, int lane) override;

private:
    void set_up_form(rt::Context& c);
    void housekeeping(rt::Context& c);
    void launcher(rt::Context& c);
    void end(rt::Context& c);
};
