/*
 * Builds the tip's two buttons and turns their action texts into either a plain close or a stored
 * flag followed by a close. The flags live in the shared globals, so acknowledge_help_tip works
 * without a dialog too.
 */
#include "ui/obj_help_dialog.h"

#include "core/common/utilities.h"
#include "core/state/data_tables.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "ui/button_fields.h"
#include "ui/ui_look.h"

namespace {
// No tip index comes anywhere near this; a wild one must not grow the flags without bound.
constexpr int kMaxHelpFlags = 1024;
} // namespace

bool acknowledge_help_tip(rt::Context& c, int help_index) {
    // The highest index accepted is 1023. A refused index also returns false, with no trace line.
    if (help_index < 0 || help_index >= kMaxHelpFlags) return false;
    auto& flags = c.g->help_prefs_array;
    // With 3 flags and index 5 the list grows to 6, and entries 3 and 4 become 0, meaning not
    // acknowledged.
    if (flags.size() <= static_cast<std::size_t>(help_index))
        flags.resize(static_cast<std::size_t>(help_index) + 1, 0);
    flags[static_cast<std::size_t>(help_index)] = 1;
    if (csv_save(c.files, "help", flags)) return true;
    trace(c, "help flags not saved");
    return false;
}

void obj_help_dialog::build_buttons(rt::Context& c) {
    auto make = [&](double top, double button_width, const char* label, const char* button_action) {
        const obj_kd_button* b = ui::make_button(c, {.x = x + 16,
                                                     .y = top,
                                                     .width = button_width,
                                                     .height = 64,
                                                     .the_object = id(),
                                                     .action = button_action,
                                                     .label = label,
                                                     .picture = ui::kButtonWindow,
                                                     .draw_style = 6,
                                                     .depth = -180});
        return b ? b->id() : 0;
    };
    // The labels and actions cross over: "Ok!" sends "close", while "Don't Show Again" sends "ok",
    // the action that stores the flag. The tops are 70 apart, which leaves 6 pixels between
    // buttons 64 high.
    ok_button = make(y + height - 144, 128, "Ok!", "close");
    cancel_button = make(y + height - 74, 256, "Don't Show Again", "ok");
}

void obj_help_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "ok") {
        // The result is ignored, so the dialog closes even when saving fails.
        acknowledge_help_tip(c, help_index);
        close_every_dialog(c);
        return;
    }
    if (caller_action == "close") close_every_dialog(c);
}

namespace {
constexpr std::array kFields = {TB_CALLER_FIELD(obj_help_dialog, help_index)};
} // namespace

std::optional<double> obj_help_dialog::number_field(std::string_view name) const {
    if (auto v = ui::number_in(kFields, *this, name)) return v;
    return obj_modal_dialog::number_field(name);
}
