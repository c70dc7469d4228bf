// The alert bar's kinds and operations, for the level code and the neighbours that add and remove alerts.
//
// The bar removes every alert of the type in its `remove_type` when its operation 14 runs; callers set
// the type just before the call. The bar's field rides on this mixin, so a caller that may not include
// the bar reaches it all the same (an alert bar without the mixin still gets the call, and removes
// nothing).
#pragma once

#include "runtime/context.h"

class AlertBarFields {
public:
    virtual ~AlertBarFields() = default;
    double remove_type = 8;
};

inline constexpr const char* kAlertBarTypeName = "obj_alert_display";

// The bar's operations (called on every live bar; with no bar nothing happens).
inline constexpr int kAddPrestigeAlertOp = 0;
inline constexpr int kAddJoinAlertOp = 1;
inline constexpr int kRemoveJoinAlertOp = 2;
inline constexpr int kAddRateAlertOp = 3;
inline constexpr int kRemoveRateAlertOp = 4;
inline constexpr int kAddCharacterAlertOp = 5;
inline constexpr int kAddAdAlertOp = 6;
inline constexpr int kAddGrindAlertOp = 7;
inline constexpr int kAddReturnAlertOp = 8;
inline constexpr int kAddStarterAlertOp = 9;
inline constexpr int kAddFighterAlertOp = 10;
inline constexpr int kRemoveFighterAlertOp = 11;
inline constexpr int kAddChatAlertOp = 12;
inline constexpr int kRemoveChatAlertOp = 13;
inline constexpr int kRemoveAlertOp = 14;
inline constexpr int kAddMorePowerupsAlertOp = 15;

// The kinds of alert, at most one of each on a bar.
inline constexpr int kPrestigeAlertKind = 1;
inline constexpr int kJoinAlertKind = 2;
inline constexpr int kRateAlertKind = 3;
inline constexpr int kCharacterAlertKind = 4;
inline constexpr int kAdAlertKind = 5;
inline constexpr int kStoreOfferAlertKind = 6;
inline constexpr int kFighterAlertKind = 7;
inline constexpr int kChatAlertKind = 8;
inline constexpr int kMorePowerupsAlertKind = 9;
inline constexpr int kGrindAlertKind = 10;
inline constexpr int kReturnAlertKind = 11;
inline constexpr int kStarterAlertKind = 12;

// Every alert bar removes its alerts of that type.
void remove_alerts(rt::Context& c, int type);
// Runs one of the bar's operations on every live bar.
void call_alert_bars(rt::Context& c, int op);
