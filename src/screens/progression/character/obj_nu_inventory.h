// The cosmetics grid of the character screen: the player's hats, masks or ship paints, or the avatar
// faces, as 128-unit tiles in a square-ish grid no wider than its frame; a tap on a tile wears it at once.
//
// The grid belongs to the character screen, which makes it for its Change Avatar and Change Ship panels
// and switches its mode. It owns its tiles and, for hats and masks, a Remove button; destroying the grid
// (or clearing it) removes those and nothing else, so a dialog the server opened over the panel stays.
// While the clothes list has not arrived the item modes wait ("Please Wait...") and build once it has.
// A worn hat, mask or paint that the list does not hold still gets a marked tile, so the player sees
// what they wear.
#pragma once

#include <string>
#include <vector>

#include "ui/obj_tree_item.h"
#include "ui/obj_tree_view.h"

class obj_nu_inv_item : public obj_tree_item {
public:
    static constexpr const char* kTypeName = "obj_nu_inv_item";
    static constexpr double kSize = 128;

    long long icon = 0; // the item's row of the equipment table, or the face's picture
    int quantity = 0;
    int inv_type = 2; // 2 a cosmetic item, 3 a face
    rt::InstanceId grid = 0;

    void on_step(rt::Context& c) override;
};

class obj_nu_inventory : public obj_tree_view {
public:
    static constexpr const char* kTypeName = "obj_nu_inventory";
    static constexpr int kClearOp = 1;
    enum Mode { kHats = 0, kMasks = 1, kPaints = 2, kFaces = 3 };
    static constexpr double kRemoveLeft = 56, kRemoveTop = 290, kRemoveWidth = 160, kRemoveHeight = 48;

    int inventory_type = 2;
    int inventory_mode = kFaces;
    long long selected_icon = -1;
    int selling = 0;
    bool waiting = false; // an item mode made before the clothes list arrived
    rt::InstanceId remove_button = 0;
    rt::InstanceId screen = 0; // the character screen that made it

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_global_tap(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

    // Moves the grid with its tiles and Remove button.
    void shift(rt::Context& c, double dx, double dy);

private:
    void clear(rt::Context& c);
    void build(rt::Context& c);
    void build_items(rt::Context& c);
    void build_faces(rt::Context& c);
    obj_nu_inv_item* add_tile(rt::Context& c, long long icon, int quantity, int inv_type, bool worn);
    void wear(rt::Context& c, obj_nu_inv_item& tile);
    void remove_worn(rt::Context& c);
    [[nodiscard]] bool on_back_button(rt::Context& c, double px, double py) const;
    // ceil(sqrt(count)) columns, at least 1 and at most as many whole tiles as the width holds.
    [[nodiscard]] long long columns_for(double count) const;
    long long columns_ = 1;
};

// Draws one tile of the grid (the view's renderer).
void draw_nu_inv_item(rt::Context& c, obj_tree_item& node, int mode, int selected, double offset_x,
                      double offset_y);

// The picture of a cosmetic item (a row of the equipment table) in a size x size square.
void draw_cosmetic_picture(rt::Context& c, long long row, double left, double top, double size);
