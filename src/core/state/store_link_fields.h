// The fields of the store link that the core reads, and the name it is made by.
//
// The monetization controller (in `store/`) is the client's link to the platform store and the rewarded
// ads. The core makes it (the title screen, once a run) and asks whether an ad is on screen (the
// connection's data time-out waits for the ad to end), and the level's gem grant ends a pending purchase,
// but neither may include a store class. So the controller inherits these fields next to its runtime
// base and takes its type name from here, and the others find it through `store_link`.
#pragma once

#include "runtime/world.h"

inline constexpr const char* kStoreLinkType = "obj_monetization_controller";

class StoreLinkFields {
public:
    virtual ~StoreLinkFields() = default;
    int viewing_ad = 0;       // 1 while a rewarded ad is on screen
    int pending_purchase = 0; // 1 from the store's consume callback until the server grants the goods
};

// The live store link's fields, or null when there is none.
[[nodiscard]] inline StoreLinkFields* store_link(const rt::World& world) {
    return dynamic_cast<StoreLinkFields*>(world.first(kStoreLinkType));
}
