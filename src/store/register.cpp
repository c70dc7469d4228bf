#include "store/register.h"

#include "store/declarations.h"
#include "store/obj_monetization_controller.h"
#include "store/purchase_results.h"
#include "store/store_alert_actions.h"

void register_store(rt::Context& c) {
    declare_store_types(c.types);
    c.types.define<obj_monetization_controller>();
    register_store_alerts(c);
    register_purchase_results(c);
}
