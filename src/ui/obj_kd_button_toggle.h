// A two-state button (the SHOP's tabs, the consent room's Play button, the carrier's check boxes).
//
// Its look follows `button_state` every step: frame and icon frame both equal the state, so the press
// itself never changes what it shows; only its target's handler sets the state.
#pragma once

#include "ui/obj_kd_button.h"

class obj_kd_button_toggle : public obj_kd_button {
public:
    static constexpr const char* kTypeName = "obj_kd_button_toggle";

    int button_state = 0;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] std::optional<double> number_field(std::string_view name) const override;

private:
    void follow_state();
};
