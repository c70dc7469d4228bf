// Rooms: named set-up functions with view settings, a size, background layers and placed instances.
//
// A room's definition can be changed before it is entered and keeps the change for later entries (view
// sizing at start-up relies on that). On entry the runtime copies the definition into the live room;
// changes to the live room (camera, layer offsets) end with it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/types.h"

namespace rt {

class Context;

struct View {
    bool visible = false;
    // Camera: the part of the room shown, real-valued.
    double cam_x = 0, cam_y = 0, cam_w = 0, cam_h = 0;
    // Port: where on the application surface it is shown.
    int port_x = 0, port_y = 0, port_w = 0, port_h = 0;
    InstanceId follow = 0; // instance the camera centres on, 0 for none
};

struct Layer {
    std::string name;
    SpriteId sprite = kNone; // kNone: a plain colour
    int color = 0;
    bool tile_x = false, tile_y = false;
    bool stretch = false;
    double x = 0, y = 0;           // offset
    double hspeed = 0, vspeed = 0; // scroll per step
    double alpha = 1;
    bool visible = true;
    int depth = 0;
};

class Instance;

struct PlacedInstance {
    std::string type;
    double x = 0, y = 0;
    // Runs right after the instance's own set-up, before the next placed instance is made: the room's
    // own values for it (a button's label and action, a ship's look). Not run when the set-up destroyed it.
    std::function<void(Context&, Instance&)> create = nullptr;
};

struct RoomDef {
    std::string name;
    int width = 0, height = 0;
    bool views_enabled = false;
    std::array<View, 8> views{};
    std::vector<Layer> layers;
    std::vector<PlacedInstance> instances;
    int background_color = 0;
    // The pointer is mapped through view 0's camera stretched over the whole surface, as the drawing
    // shows it, instead of through the port (a room whose port differs from what is drawn).
    bool pointer_as_drawn = false;
    std::function<void(Context&)> setup; // runs after the placed instances are made
};

class RoomRegistry {
public:
    // Declares a room (or returns the existing definition).
    RoomDef& declare(std::string_view name);
    [[nodiscard]] RoomDef* find(std::string_view name);
    [[nodiscard]] const RoomDef* find(std::string_view name) const;
    [[nodiscard]] std::vector<RoomDef*> all();

private:
    std::vector<std::unique_ptr<RoomDef>> rooms_;
    std::unordered_map<std::string, RoomDef*> by_name_;
};

} // namespace rt
