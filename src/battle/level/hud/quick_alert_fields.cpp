/*
 * Makes a quick notice by type name and fills in its text, frame and size.
 */
#include "battle/level/hud/quick_alert_fields.h"

#include "ui/ui_look.h"

QuickAlertFields* show_quick_alert(rt::Context& c, std::string text, int color) {
    rt::Instance* notice = c.world.create(kQuickAlertType, 64, 128);
    // The cast gives null both for a notice that was not made and for one without these fields.
    auto* fields = dynamic_cast<QuickAlertFields*>(notice);
    if (!fields) return nullptr;
    fields->alert_text = std::move(text);
    fields->alert_color = color;
    fields->width = ui::view_width(c) - 128;
    fields->height = 128;
    return fields;
}
