// A one-time tip: "Ok!" closes it, "Don't Show Again" remembers the choice across runs.
//
// The choice is the tip's flag in the help flags, written at once to help.csv in the working
// directory; start-up loads the file again, so a tip acknowledged once stays hidden after a restart.
#pragma once

#include "ui/obj_modal_dialog.h"

class obj_help_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_help_dialog";

    int help_index = -1; // the tip's flag; the opener sets it

    void handle_action(rt::Context& c, const std::string& caller_action) override;
    void build_buttons(rt::Context& c) override;

    [[nodiscard]] std::optional<double> number_field(std::string_view name) const override;
};

// Marks a help tip as acknowledged and saves every flag. An index below 0 marks nothing; one past the
// end pads the flags with 0 up to it. Returns false when the file could not be written (the flag stays
// set for the rest of the run).
bool acknowledge_help_tip(rt::Context& c, int help_index);
