/*
 * Lays out cosmetics or avatar faces as tiles, and turns a tap on one into a server message plus a
 * local stat change. A build operation clears the old tiles and fills the grid for inventory_mode;
 * item modes read the clothes list in Globals, whose length of -1 means it has not arrived, and
 * on_step then builds later. The creator must set the size, mode and screen id before asking for a
 * build, because columns, contents and the worn mark depend on them. Drawing goes through the base
 * view, which calls draw_nu_inv_item for the tiles.
 */
#include "screens/progression/character/obj_nu_inventory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/drawing.h"
#include "ui/obj_kd_button.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kAvatarSheet = "spr_avatar";
constexpr const char* kHatSheet = "spr_avatar_hat";
constexpr const char* kMaskSheet = "spr_avatar_mask";
constexpr const char* kItemSheet = "spr_cosmetic_items";
constexpr int kNameCol = 0, kIconCol = 1, kLookCol = 2, kSlotCol = 4, kCardCol = 7;
constexpr double kClipInset = 8;
constexpr int kRemoveDepth = -50;
constexpr const char* kTileSheet = "spr_nu_inv_tile"; // 0 a tile, 1 the worn one

const base::Table& items(rt::Context& c) {
    return c.g->equipment_data;
}

// A row of the equipment table that an id may name (row 0 is the header).
bool is_item_row(rt::Context& c, long long id) {
    return id >= 1 && static_cast<std::size_t>(id) < items(c).rows();
}

// Any mode other than hats and masks gives "2". In practice that is paints, since build sends
// faces elsewhere.
const char* slot_of_mode(int mode) {
    return mode == obj_nu_inventory::kHats ? "0" : mode == obj_nu_inventory::kMasks ? "1" : "2";
}

// The look column as a number; -1 for junk.
double look_of(rt::Context& c, long long row) {
    const std::string& t = items(c).at(row, kLookCol);
    return base::is_number(t) ? base::to_number(t) : -1;
}

obj_nucharacter_menu* screen_of(rt::Context& c, rt::InstanceId id) {
    return c.world.find_as<obj_nucharacter_menu>(id);
}

} // namespace

// A tile checks for its grid each step and removes itself once the grid is gone.
void obj_nu_inv_item::on_step(rt::Context& c) {
    if (!c.world.find(grid)) c.world.destroy(this);
}

void obj_nu_inventory::on_create(rt::Context& c) {
    obj_tree_view::on_create(c);
    // Set after the base setup, so nothing done there can replace the renderer.
    draw_script = draw_nu_inv_item;
}

void obj_nu_inventory::on_destroy(rt::Context& c) {
    // Only its own tiles and button: a dialog over the panel outlives the grid.
    clear(c);
}

// Must run before tiles are added again: add_tile takes a tile's place from the size of
// tree_items, so leftover ids would push new tiles down the grid. Zeroing remove_button keeps
// shift from looking up a button that is gone.
void obj_nu_inventory::clear(rt::Context& c) {
    for (rt::InstanceId t : tree_items)
        c.world.destroy(c.world.find(t));
    tree_items.clear();
    c.world.destroy(c.world.find(remove_button));
    remove_button = 0;
}

void obj_nu_inventory::on_step(rt::Context& c) {
    obj_nucharacter_menu* s = screen_of(c, screen);
    // Without its screen the grid has no worn look to show, so it destroys itself; on_destroy then
    // takes the tiles and the button along.
    if (!s) {
        c.world.destroy(this);
        return;
    }
    // Polls for the list. build resets waiting, so this fires once per arrival and not on every
    // step.
    if (waiting && c.g->clothes_inventory_length != -1) build(c);
}

// The character screen sends the build and clear operations. The Remove button comes back here as
// an action operation, told apart by its action text; other operations are ignored.
void obj_nu_inventory::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildNodesOp)
        build(c);
    else if (op == kClearOp)
        clear(c);
    else if (op == rt::kActionOp && caller_text(caller, "action") == "do_remove")
        remove_worn(c);
}

void obj_nu_inventory::build(rt::Context& c) {
    clear(c);
    selected_icon = -1;
    // Reset before the mode is chosen, because build_items sets it again when the list is still
    // absent.
    waiting = false;
    if (inventory_mode == kFaces)
        build_faces(c);
    else
        build_items(c);
}

obj_nu_inv_item* obj_nu_inventory::add_tile(rt::Context& c, long long icon, int quantity, int inv_type,
                                            bool worn) {
    // Tiles fill rows from left to right, so columns_ has to be set before the first call. With 3
    // columns the fifth tile has n = 4 and lands in column 1, row 1, at x + 128, y + 128.
    const auto n = static_cast<long long>(tree_items.size());
    auto* t = c.world.create<obj_nu_inv_item>(x + obj_nu_inv_item::kSize * static_cast<double>(n % columns_),
                                              y + obj_nu_inv_item::kSize * static_cast<double>(n / columns_));
    if (!t) return nullptr;
    t->width = t->height = obj_nu_inv_item::kSize;
    t->icon = icon;
    t->quantity = quantity;
    t->inv_type = inv_type;
    t->grid = id();
    t->current = worn ? 1 : 0;
    tree_items.push_back(t->id());
    return t;
}

long long obj_nu_inventory::columns_for(double count) const {
    // A square-ish grid, but never wider than the frame: on a narrow phone the rest goes in further
    // rows, which the panning reaches, rather than tiles cut at the right edge.
    const auto square = static_cast<long long>(std::ceil(std::sqrt(std::max(0.0, count))));
    const auto fit = static_cast<long long>(std::floor(width / obj_nu_inv_item::kSize));
    // Ten items ask for 4 columns (the root is about 3.2). A width of 612 holds 4 whole tiles, so
    // 4 stand; a width of 400 holds 3. The floor of 1 covers an empty list and a frame narrower
    // than a tile, and keeps add_tile from dividing by zero.
    return std::max<long long>(1, std::min(square, fit));
}

void obj_nu_inventory::build_faces(rt::Context& c) {
    const rt::SpriteInfo* sheet = c.assets.sprite_info(c.assets.sprite(kAvatarSheet));
    // A missing sheet counts as zero frames, so the grid is simply empty. The frame number itself
    // becomes the tile's icon.
    const int count = sheet ? sheet->frames : 0;
    columns_ = columns_for(count);
    const obj_nucharacter_menu* s = screen_of(c, screen);
    const double worn = s ? s->player_avatar : 0;
    for (int k = 0; k < count; ++k)
        add_tile(c, k, 1, 3, worn == k);
}

void obj_nu_inventory::build_items(rt::Context& c) {
    const Globals& g = *c.g;
    const long long length = g.clothes_inventory_length;
    // Leaves before the Remove button is made; on_step calls build again when the length changes
    // from -1.
    if (length == -1) {
        waiting = true;
        return;
    }
    const obj_nucharacter_menu* s = screen_of(c, screen);
    const std::string slot = slot_of_mode(inventory_mode);
    double worn = -1;
    // Ship skins are compared by the start of their group of five: skin 13 becomes 10, so it marks
    // the paint whose look is 10. Without a screen, worn stays -1.
    if (s)
        worn = inventory_mode == kHats    ? s->avatar_hat
               : inventory_mode == kMasks ? s->avatar_mask
                                          : std::floor(s->ship_skin / 5) * 5;
    const long long counted = std::max<long long>(0, length);
    // Columns follow the whole clothes list, not the entries of this slot: a list of 9 with 2 hats
    // still gives 3 columns if the width allows.
    columns_ = columns_for(static_cast<double>(counted));
    // Paints get no Remove button, matching remove_worn, which acts on hats and masks alone. The
    // button is placed from the screen's corner, not the grid's, and is kept outside tree_items.
    if (inventory_mode != kPaints && s) {
        if (auto* b = ui::make_button(c, {.x = s->x + kRemoveLeft,
                                          .y = s->y + kRemoveTop,
                                          .width = kRemoveWidth,
                                          .height = kRemoveHeight,
                                          .the_object = id(),
                                          .action = "do_remove",
                                          .label = "Remove",
                                          .depth = kRemoveDepth}))
            remove_button = b->id();
    }
    bool owned_worn = false;
    // Items and quantities are parallel vectors, so the loop stops at the shortest of the two and
    // the stated length.
    const std::size_t n = std::min({static_cast<std::size_t>(counted), g.clothes_inventory_items.size(),
                                    g.clothes_inventory_quantities.size()});
    for (std::size_t k = 0; k < n; ++k) {
        const long long row = g.clothes_inventory_items[k];
        if (!is_item_row(c, row) || items(c).at(row, kSlotCol) != slot) continue;
        const bool is_worn = look_of(c, row) == worn;
        // Remembers whether the list covers the worn look, which decides if an extra tile is added
        // below. Should two listed rows share that look, both are marked and selected_icon keeps
        // the later one.
        owned_worn = owned_worn || is_worn;
        add_tile(c, row, g.clothes_inventory_quantities[k], 2, is_worn);
        if (is_worn && inventory_mode != kPaints) selected_icon = row;
    }
    // A worn look the list does not hold (a hat even with an empty list).
    const bool may_add = inventory_mode == kHats || counted > 0;
    // A worn value of 0 or below adds no tile.
    if (owned_worn || worn <= 0 || !may_add) return;
    // The look cells are text, so the worn number is formatted once and compared as text.
    const std::string worn_text = base::format_number(worn);
    long long last = -1;
    // There is no early exit, so the last matching row wins: if rows 12 and 40 both match, the
    // tile shows row 40.
    for (std::size_t row = 1; row < items(c).rows(); ++row)
        if (items(c).at(row, kLookCol) == worn_text && items(c).at(row, kSlotCol) == slot)
            last = static_cast<long long>(row);
    if (last < 0) return;
    // Quantity 1 lets the tile react to taps, which skip quantities of 0 or less, and draws no "x"
    // count.
    add_tile(c, last, 1, 2, true);
    if (inventory_mode != kPaints) selected_icon = last;
}

// Used to keep a tap on the screen's Back button from also wearing a tile under it. With no screen
// or no such button the answer is false.
bool obj_nu_inventory::on_back_button(rt::Context& c, double px, double py) const {
    const obj_nucharacter_menu* s = screen_of(c, screen);
    const auto* b = s ? c.world.find_as<obj_kd_button>(s->back_button) : nullptr;
    return b && px >= b->x && px < b->x + b->width && py >= b->y && py < b->y + b->height;
}

void obj_nu_inventory::on_global_tap(rt::Context& c, double px, double py) {
    if (px < x || px > x + width || py < y || py > y + height || on_back_button(c, px, py)) return;
    for_each_item(c, [&](obj_tree_item& node) {
        auto* t = dynamic_cast<obj_nu_inv_item*>(&node);
        if (!t || t->quantity <= 0 || !alive()) return;
        // The right and lower edges are excluded, so a tap on the line between two neighbouring
        // tiles belongs to one of them.
        if (px < t->x || px >= t->x + t->width || py < t->y || py >= t->y + t->height) return;
        wear(c, *t);
    });
}

// Moves the mark first, clearing it from all tiles so that one stays marked, then reports the
// choice to the server and to bhv_sps under the mode's stat name. For faces the icon is the avatar
// number itself; for items it is a table row.
void obj_nu_inventory::wear(rt::Context& c, obj_nu_inv_item& tile) {
    for_each_item(c, [](obj_tree_item& node) { node.current = 0; });
    tile.current = 1;
    selected_icon = tile.icon;
    if (inventory_mode == kFaces) {
        gNetworkInput(c, "sm_changeAvatar," + std::to_string(tile.icon) + "#");
        bhv_sps(c, "avr", static_cast<double>(tile.icon), "setup");
        return;
    }
    // The message carries the row's card cell, while the stat below takes its look cell; the two
    // are not interchangeable.
    gNetworkInput(c, "sm_equip," + items(c).at(tile.icon, kCardCol) + ",0#");
    const std::string& look = items(c).at(tile.icon, kLookCol);
    if (inventory_mode == kHats)
        bhv_sps(c, "a_hat", look, "setup");
    else if (inventory_mode == kMasks)
        bhv_sps(c, "a_msk", look, "setup");
    else
        bhv_sps(c, "sh_sk", base::to_number(look), "setup");
}

// Does nothing for paints and faces. The stat is set to -1, the value that stands for no look
// here.
void obj_nu_inventory::remove_worn(rt::Context& c) {
    if (inventory_mode == kHats) {
        gNetworkInput(c, "sm_rmCos,0#");
        bhv_sps(c, "a_hat", -1.0, "setup");
    } else if (inventory_mode == kMasks) {
        gNetworkInput(c, "sm_rmCos,1#");
        bhv_sps(c, "a_msk", -1.0, "setup");
    }
}

void obj_nu_inventory::shift(rt::Context& c, double dx, double dy) {
    x += dx;
    y += dy;
    // Tiles hold absolute positions, so moving the grid alone would leave them behind; the same
    // goes for the button.
    for_each_item(c, [&](obj_tree_item& node) {
        node.x += dx;
        node.y += dy;
    });
    if (rt::Instance* b = c.world.find(remove_button)) {
        b->x += dx;
        b->y += dy;
    }
}

void obj_nu_inventory::on_draw(rt::Context& c) {
    const rt::SpriteId frame = c.assets.sprite(ui::kPanelWindow);
    const int m = window_sprite_margin(c, frame);
    // The frame reaches kClipInset (8) beyond the grid on every side and is drawn first, so the
    // tiles lie over it.
    draw_sprite_rectangle(c, frame, 0, x - kClipInset, y - kClipInset, x + width + kClipInset,
                          y + height + kClipInset, m, m, m, m);
    draw_canvas(c, nullptr);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle});
    const double cx = x + width / 2;
    // Tested before the empty case, because a waiting grid has no tiles either and would wrongly
    // say there are no items.
    if (waiting) {
        c.draw.text(cx, y + height / 2, "Please Wait...");
        return;
    }
    if (inventory_mode == kFaces) return;
    if (tree_items.empty()) {
        c.draw.text_ext(cx, y + height / 2,
                        "No Items in Inventory. Find cosmetic items in loot crates. You keep collected items "
                        "on prestige.",
                        {.wrap_width = width - 48});
        return;
    }
    // Changes just the vertical alignment and the font; the colour and centring set above still
    // apply.
    c.draw.set_valign(rt::VAlign::Top);
    c.draw.set_font(c.assets.font(ui::kSmallestTextFont));
    c.draw.text(cx, y + height + kClipInset + 2, "Item grant bonus even when not worn.");
}

// Subtracts the view's offset from the tile's own position and draws there. Faces return early
// because their icon is a frame of the avatar sheet and must not be used as a row of the equipment
// table.
void draw_nu_inv_item(rt::Context& c, obj_tree_item& node, int, int selected, double offset_x,
                      double offset_y) {
    auto* t = dynamic_cast<obj_nu_inv_item*>(&node);
    if (!t) return;
    const double left = t->x - offset_x, top = t->y - offset_y, s = obj_nu_inv_item::kSize;
    c.draw.sprite_stretched(c.assets.sprite(kTileSheet), selected ? 1 : 0, left, top, s, s);
    if (t->inv_type == 3) {
        c.draw.sprite_stretched(c.assets.sprite(kAvatarSheet), static_cast<double>(t->icon), left + 8,
                                top + 8, s - 16, s - 16);
        return;
    }
    const base::Table& tb = c.g->equipment_data;
    // In a 128 tile the picture is 96 wide and ends at 104 from the top, leaving a strip for the
    // name, whose lower edge is at 120.
    draw_cosmetic_picture(c, t->icon, left + 16, top + 8, s - 32);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Bottom});
    c.draw.text(left + s / 2, top + s - 8, tb.at(t->icon, kNameCol));
    if (t->quantity > 1) {
        c.draw.set_halign(rt::HAlign::Right);
        c.draw.set_valign(rt::VAlign::Top);
        c.draw.text(left + s - 10, top + 10, "x" + std::to_string(t->quantity));
    }
}

// Tries three sources in turn. The item sheet uses the icon column as its frame; the pilot sheets
// and the ship skins use the look column instead. If a ship paint has no skin sprite, nothing is
// drawn. The cosmetic dialog calls this too, with its own size.
void draw_cosmetic_picture(rt::Context& c, long long row, double left, double top, double size) {
    const base::Table& tb = c.g->equipment_data;
    const std::string& slot = tb.at(row, kSlotCol);
    const double look = base::to_number(tb.at(row, kLookCol));
    if (const rt::SpriteId sheet = c.assets.sprite(kItemSheet); sheet != rt::kNone) {
        c.draw.sprite_stretched(sheet, base::to_number(tb.at(row, kIconCol)), left, top, size, size);
    } else if (slot == "0" || slot == "1") {
        // Until the item sheet is painted, the look itself on the pilot's own sheets.
        c.draw.sprite_stretched(c.assets.sprite(slot == "0" ? kHatSheet : kMaskSheet), look, left, top, size,
                                size);
    } else if (const rt::SpriteId skin = scr_getShipSkinSprite(c, static_cast<long long>(look));
               skin != rt::kNone) {
        // Three quarters of the square with an eighth left free on each side: at size 96 that is a
        // 72 picture inset by 12.
        c.draw.sprite_stretched(skin, 0, left + size / 8, top + size / 8, size * 3 / 4, size * 3 / 4);
    }
}
