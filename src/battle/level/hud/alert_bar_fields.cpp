#include "battle/level/hud/alert_bar_fields.h"

#include "battle/level/commands/level_formulas.h"

void remove_alerts(rt::Context& c, int type) {
    c.world.for_each(kAlertBarType, [&](rt::Instance& bar) {
        if (auto* fields = dynamic_cast<AlertBarFields*>(&bar)) fields->remove_type = type;
        c.world.call(bar.id(), kRemoveAlertOp);
    });
}
