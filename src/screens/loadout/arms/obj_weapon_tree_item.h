// A weapon's node in the ARMS or MISSILE upgrade tree.
//
// Its tree view fills it in the step it is made: the weapon id, the figure texts the tree dialog shows,
// the picture, whether the player has met the weapon (`dark` when not) and has it equipped (`current`),
// and the connectors towards its next choices. A tap on its box, where the box lies inside the view's
// canvas, opens the tree dialog of a weapon the player has met; a dark node and a tap inside the open
// dialog do nothing, and a tap on another node replaces the open dialog with that weapon's.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "ui/obj_tree_item.h"

class obj_weapon_tree_item : public obj_tree_item {
public:
    static constexpr const char* kTypeName = "obj_weapon_tree_item";
    // The box is drawn this far below the node's position, this size square.
    static constexpr double kBoxDrop = 16;
    static constexpr double kBoxSize = 56;

    double arms_type = 0; // the weapon id (its table row is one more)
    std::string base_damage_string;
    std::string beam; // arms: "Shot" or "Beam"
    double sprite_number = 0;
    std::string critical_chance; // "2taps" or "1.50secs"
    std::string critical_mult;   // "x3"
    int dark = 1;
    int has_top = 0, has_left = 0, has_right = 0, has_side = 0;
    // Which tree made the node, and the view whose canvas it is seen through.
    bool missile_tree = false;
    rt::InstanceId tree_view = 0;

    void on_global_tap(rt::Context& c, double px, double py) override;

    // Whether a point lies on the node's box where the view's canvas shows it.
    [[nodiscard]] bool takes_tap_at(rt::Context& c, double px, double py) const;

private:
    void open_dialog(rt::Context& c);
};
