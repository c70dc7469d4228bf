/*
 * Keeps a slot panel's strip in step with the player's stats and passes input on to it. Set-up
 * reads the slots before it builds the controls, and a timer then repeats the read while the strip
 * is showing. Operations switch between building, removing and opening the detail, with the
 * mode-specific work left to the child's overrides.
 */
#include "screens/loadout/drones/slot_panel.h"

#include "core/state/stat_readers.h"
#include "ui/caller_fields.h"
#include "ui/ui_look.h"

void SlotPanel::on_create(rt::Context& c) {
    obj_tappable_panel::on_create(c);
    draw_viewport = 0;
    width = ui::view_width(c) - kViewInset;
    height = kStripHeight;
    // The picture must be in place before build_controls, because the strip hands it to each
    // button it makes.
    strip.picture = slot_button_picture();
    read_slots(c);
    fit_window(c);
    build_controls(c);
    set_timer(kRefreshTimer, kRefreshSteps);
}

void SlotPanel::fit_window(rt::Context& c) {
    sz_width = width - 8;
    // During set-up the strip is not built yet, so only the width is stored and on_create builds
    // afterwards. On a later call the controls are rebuilt, so that they are made with the new
    // window width.
    if (strip.built()) build_controls(c);
}

void SlotPanel::on_destroy(rt::Context& c) {
    remove_controls(c);
}

void SlotPanel::read_slots(rt::Context& c) {
    std::array<double, drones::kSlots>& levels = slot_levels();
    std::array<double, drones::kSlots>& types = slot_types();
    for (int j = 0; j < drones::kSlots; ++j) {
        // The slot number is joined to the stat's name: level stat "d_dlvl" and slot 3 read
        // "d_dlvl3".
        const std::string n = std::to_string(j);
        levels[static_cast<std::size_t>(j)] = getPlayerStat(c, std::string(level_stat()) + n, "self");
        types[static_cast<std::size_t>(j)] = getPlayerStat(c, std::string(type_stat()) + n, "self");
    }
}

void SlotPanel::set_candidate(int slot, double id) {
    if (slot >= 0 && slot < drones::kSlots) slot_types()[static_cast<std::size_t>(slot)] = id;
}

void SlotPanel::step_shake(rt::Context& c) {
    if (all_zazz_time <= 0) return;
    --all_zazz_time;
    strip.shake(c, all_zazz_time);
}

void SlotPanel::on_timer(rt::Context& c, int timer) {
    if (timer != kRefreshTimer) return;
    // Set again before the checks below, so the refresh keeps running while the panel is hidden or
    // in another mode. The read is skipped there because it would overwrite a candidate held in
    // slot_types().
    set_timer(kRefreshTimer, kRefreshSteps);
    if (hide == 1 || panel_mode != 0) return;
    read_slots(c);
    for (int j = 0; j < drones::kSlots; ++j)
        if (slot_levels()[static_cast<std::size_t>(j)] == 0) strip.disable(c, j);
}

void SlotPanel::on_global_hold(rt::Context& c, double px, double) {
    strip.hold(c, px, panel_mode == 0 && hide == 0, x);
}

void SlotPanel::on_global_release(rt::Context&, double, double) {
    strip.release();
}

void SlotPanel::remove_controls(rt::Context& c) {
    strip.remove(c);
    for (rt::InstanceId* b : {&ok_button, &my_cancel_button}) {
        // The ids are reset as well, so a second removal does not look up a button that is already
        // gone.
        c.world.destroy(c.world.find(*b));
        *b = -1;
    }
}

void SlotPanel::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case kBuildControlsOp:
        build_controls(c);
        return;
    case kRemoveControlsOp:
        remove_controls(c);
        return;
    case kOpenDetailOp:
        open_detail_view(c);
        return;
    case rt::kActionOp:
        handle_action(c, caller_text(caller, "action"));
        return;
    default:
        return;
    }
}
