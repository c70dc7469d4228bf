// The field of the resolution controller that rooms above the core read.
//
// The carrier hangar sizes its camera from the screen's aspect ratio, which the resolution controller
// (core/start) measures; the screens may not include that folder, so the controller inherits this field
// next to its runtime base and the hangar finds it with `dynamic_cast` on the type named here.
#pragma once

inline constexpr const char* kResolutionControllerType = "obj_resolution_controller";

class ResolutionFields {
public:
    virtual ~ResolutionFields() = default;
    double aspect_ratio = 0; // the screen's width over its height; 0 until the views are sized
};
