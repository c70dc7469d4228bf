// The base of the seven drops that removed enemies leave behind.
//
// A drop rises, falls toward the ships and parks between the ranks (loot_rules.h). When any ship or
// drone touches it, it is credited to the local player, whichever ship or drone it was, because every
// client makes the drops of the enemies removed on its own screen; then it is gone. A ship still flying
// in catches nothing: the drop waits for a later touch. Each drop type says what it credits.
#pragma once

#include "battle/ships/drops/loot_rules.h"
#include "runtime/instance.h"

class player_base;

class obj_loot_base : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_loot_base";

    double gold_val = 0; // coins and stardust: the value its maker gives
    int slow = 0;        // 1: falls at a steady 10 (dead boss modules' drops)
    double acceleration = 0;
    int blinking = 0; // the blink timer (0) starts it; nothing arms that timer yet
    int blink_count = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_contact(rt::Context& c, rt::Instance& other) override;

    [[nodiscard]] double bob() const { return motion_.bob; }

protected:
    // The drop's picture; the bare base has none, so nothing touches it.
    [[nodiscard]] virtual const char* picture() const { return ""; }
    // What the catch gives the local player: the stats, the messages, the sound and the text.
    virtual void credit(rt::Context&, const player_base&) {}

private:
    DropMotion motion_;
};
