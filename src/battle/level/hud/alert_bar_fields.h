// The alert bar's removal of one kind of alert, for the level code that asks for it.
//
// The bar removes every alert of the type in its `remove_type` when its operation 14 runs; callers set
// the type just before the call. The bar's field rides on this mixin, so a caller reaches it before the
// bar has a class of its own (an alert bar without the mixin still gets the call, and removes nothing).
#pragma once

#include "runtime/context.h"

class AlertBarFields {
public:
    virtual ~AlertBarFields() = default;
    double remove_type = 8;
};

inline constexpr int kRemoveAlertOp = 14;
inline constexpr int kPrestigeAlertKind = 1;
inline constexpr int kCharacterAlertKind = 4;

// Every alert bar removes its alerts of that type.
void remove_alerts(rt::Context& c, int type);
