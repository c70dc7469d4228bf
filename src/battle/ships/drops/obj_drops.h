// The seven drops: the gold coin, stardust, and the five powerups (arms, missile, drone, fighter and
// "All", which gives all four).
//
// A coin adds its value times the gold multiplier to the gold at once and reports it as "i_g,"; the
// others report "sm_incStat" messages, which also raise the own stats at once. Each plays its pick-up
// sound and leaves a floating text where it was caught: the amount for coins and stardust, the
// powerup's name otherwise.
#pragma once

#include "battle/ships/drops/obj_loot_base.h"

class obj_gold_new : public obj_loot_base {
public:
    static constexpr const char* kTypeName = "obj_gold_new";

protected:
    [[nodiscard]] const char* picture() const override { return "spr_gold_coin"; }
    void credit(rt::Context& c, const player_base& toucher) override;
};

class obj_prestige_drop : public obj_loot_base {
public:
    static constexpr const char* kTypeName = "obj_prestige_drop";

protected:
    [[nodiscard]] const char* picture() const override { return "spr_prestige_drop"; }
    void credit(rt::Context& c, const player_base& toucher) override;
};

class obj_gun_drop : public obj_loot_base {
public:
    static constexpr const char* kTypeName = "obj_gun_drop";

protected:
    [[nodiscard]] const char* picture() const override { return "spr_gun_drop"; }
    void credit(rt::Context& c, const player_base& toucher) override;
};

class obj_missile_drop : public obj_loot_base {
public:
    static constexpr const char* kTypeName = "obj_missile_drop";

protected:
    [[nodiscard]] const char* picture() const override { return "spr_missile_drop"; }
    void credit(rt::Context& c, const player_base& toucher) override;
};

class obj_drone_drop : public obj_loot_base {
public:
    static constexpr const char* kTypeName = "obj_drone_drop";

protected:
    [[nodiscard]] const char* picture() const override { return "spr_drone_drop"; }
    void credit(rt::Context& c, const player_base& toucher) override;
};

class obj_fighter_drop : public obj_loot_base {
public:
    static constexpr const char* kTypeName = "obj_fighter_drop";

protected:
    [[nodiscard]] const char* picture() const override { return "spr_fighter_drop"; }
    void credit(rt::Context& c, const player_base& toucher) override;
};

class obj_gold_drop : public obj_loot_base {
public:
    static constexpr const char* kTypeName = "obj_gold_drop";

protected:
    [[nodiscard]] const char* picture() const override { return "spr_gold_drop"; }
    void credit(rt::Context& c, const player_base& toucher) override;
};
