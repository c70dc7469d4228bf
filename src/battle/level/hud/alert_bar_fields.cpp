/*
 * Sends operations to the alert bars by type name; a removal first stores its kind in each bar.
 */
#include "battle/level/hud/alert_bar_fields.h"

void remove_alerts(rt::Context& c, int type) {
    c.world.for_each(kAlertBarTypeName, [&](rt::Instance& bar) {
        if (auto* fields = dynamic_cast<AlertBarFields*>(&bar)) fields->remove_type = type;
        c.world.call(bar.id(), kRemoveAlertOp);
    });
}

void call_alert_bars(rt::Context& c, int op) {
    c.world.call(kAlertBarTypeName, op);
}
