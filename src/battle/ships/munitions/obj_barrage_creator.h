// The timed barrage: for 30 seconds, a volley of one ship's missiles every 3 steps.
//
// The server grants it (`bhv_mBarrage`); it stands at the centre of the view and draws nothing. Each
// volley shifts sideways by one local random amount from -20 to 20 and goes through the ship's live
// limit like any other volley; a ship without missiles banks nothing and fires nothing.
#pragma once

#include <string>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_barrage_creator : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_barrage_creator";
    static constexpr int kVolleyTimer = 0;
    static constexpr int kEndTimer = 1;

    rt::InstanceId owning_ship = 0;
    std::string owning_class; // "self" or a player class: whose stats

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;

private:
    void volley(rt::Context& c);
};
