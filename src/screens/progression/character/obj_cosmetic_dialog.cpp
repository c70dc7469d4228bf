/*
 * Shows one entry of the clothes inventory in a modal dialog and turns its button presses into
 * equip messages. open_cosmetic_dialog copies the entry's row id, index and slot stat into the new
 * dialog; names, rarity and description are then looked up in equipment_data by that row id.
 * Buttons carry an action word that comes back through handle_action, which closes the dialog or
 * calls wear. Wearing also edits the shared clothes list in Globals, so its length and its two
 * vectors have to stay in step.
 */
#include "screens/progression/character/obj_cosmetic_dialog.h"

#include <algorithm>

#include "base/number.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr int kNameCol = 0, kRarityCol = 3, kSlotCol = 4, kDescriptionCol = 5, kCardCol = 7;

// Row 0 is the header, so a table of 5 rows accepts ids 1 to 4. Testing id >= 1 first keeps a
// negative id from turning into a huge size_t.
bool is_item_row(rt::Context& c, long long id) {
    return id >= 1 && static_cast<std::size_t>(id) < c.g->equipment_data.rows();
}

} // namespace

std::string cosmetic_item_type(const std::string& slot) {
    if (slot == "0") return "a_hat";
    if (slot == "1") return "a_msk";
    return "sh_lvl";
}

std::string rarity_line(const std::string& rarity, const std::string& item_type) {
    // The rarity word brings its own trailing space, so an unknown code leaves no gap: "10" with
    // "a_hat" gives "Rare Hat", while "7" gives plain "Hat".
    std::string word = rarity == "10"  ? "Rare "
                       : rarity == "0" ? "Uncommon "
                       : rarity == "4" ? "Common "
                                       : "";
    return word + (item_type == "a_hat" ? "Hat" : item_type == "a_msk" ? "Mask" : "Ship Paint");
}

obj_cosmetic_dialog* open_cosmetic_dialog(rt::Context& c, long long index, double x, double y, int depth) {
    const Globals& g = *c.g;
    if (g.clothes_inventory_length == -1 || c.world.any(obj_cosmetic_dialog::kTypeName)) return nullptr;
    // The length and the vector are separate fields, so the index must lie inside both before it
    // is used.
    if (index < 0 || index >= g.clothes_inventory_length ||
        static_cast<std::size_t>(index) >= g.clothes_inventory_items.size())
        return nullptr;
    const long long id = g.clothes_inventory_items[static_cast<std::size_t>(index)];
    auto* d = c.world.create<obj_cosmetic_dialog>(x, y);
    if (!d) return nullptr;
    d->width = ui::view_width(c) - 108;
    d->height = obj_cosmetic_dialog::kHeight;
    // A smaller depth is nearer the player, so one less puts the dialog in front of its opener.
    d->depth = depth - 1;
    d->item_number = id;
    d->inventory_pos = index;
    d->item_type = cosmetic_item_type(g.equipment_data.at(id, kSlotCol));
    d->title_string = is_item_row(c, id) ? g.equipment_data.at(id, kNameCol) : "";
    d->draw_things = 0;
    return d;
}

// Gives nullptr both for an id that names no row and for an empty card cell, so callers need one
// test before sending. The result points at the table's cell, so use it at once and do not store
// it.
const std::string* obj_cosmetic_dialog::card(rt::Context& c) const {
    if (!is_item_row(c, item_number)) return nullptr;
    const std::string& cell = c.g->equipment_data.at(item_number, kCardCol);
    return cell.empty() ? nullptr : &cell;
}

void obj_cosmetic_dialog::build_buttons(rt::Context& c) {
    build_corner_close(c, x + width - 32, y - 2);
    // Both buttons stand 16 above the lower edge (80 - 64). Wear starts 164 from the right edge,
    // its 148 width plus the same 16 margin.
    const auto make = [&](double left, std::string_view act, std::string_view label) {
        return ui::make_button(c, {.x = left,
                                   .y = y + height - 80,
                                   .width = 148,
                                   .height = 64,
                                   .the_object = id(),
                                   .action = act,
                                   .label = label,
                                   .picture = ui::kLargeButtonWindow,
                                   .depth = -380});
    };
    if (auto* b = make(x + 16, "close", "Close")) back_button = b->id();
    // Wear's id is kept in cancel_button, which is how shift finds it.
    if (auto* b = make(x + width - 164, "wear", "Wear")) cancel_button = b->id();
}

void obj_cosmetic_dialog::shift(rt::Context& c, double dy) {
    y += dy;
    for (rt::InstanceId b : {ok_button, back_button, cancel_button})
        if (rt::Instance* i = b > 0 ? c.world.find(b) : nullptr) i->y += dy;
}

void obj_cosmetic_dialog::on_destroy(rt::Context& c) {
    obj_modal_dialog::on_destroy(c);
    c.world.destroy(c.world.find(back_button));
}

void obj_cosmetic_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "close") {
        close_every_dialog(c);
    } else if (caller_action == "wear") {
        wear(c);
    } else if (caller_action == "remove") {
        // Sends the card alone and, unlike wear, leaves the local list and the dialog as they are.
        if (const std::string* k = card(c)) gNetworkInput(c, "sm_unequip," + *k + "#");
    }
}

void obj_cosmetic_dialog::wear(rt::Context& c) {
    const std::string* k = card(c);
    if (!k) {
        close_every_dialog(c);
        return;
    }
    gNetworkInput(c, "sm_equip," + *k + "," + item_type + "#");
    Globals& g = *c.g;
    auto& items = g.clothes_inventory_items;
    auto& counts = g.clothes_inventory_quantities;
    // The least of the three sizes bounds every access below. A length of -1 is raised to 0 first,
    // as casting it directly would give a huge count.
    const std::size_t length = std::min(
        {static_cast<std::size_t>(std::max(0, g.clothes_inventory_length)), items.size(), counts.size()});
    // The entry at its place while it still holds this item, else wherever the item now is.
    std::size_t at = length;
    if (inventory_pos >= 0 && static_cast<std::size_t>(inventory_pos) < length &&
        items[static_cast<std::size_t>(inventory_pos)] == item_number)
        at = static_cast<std::size_t>(inventory_pos);
    // Runs only while at still equals length, the "not found" value, and stops at the first match.
    // With item 7, position 2 and a newer list {7, 4, 9}, place 2 holds 9, so the scan settles on
    // 0.
    for (std::size_t i = 0; at == length && i < length; ++i)
        if (items[i] == item_number) at = i;
    if (at < length) {
        // The same index leaves both vectors and the length drops by one, which keeps item and
        // quantity paired for the entries behind it.
        items.erase(items.begin() + static_cast<long>(at));
        counts.erase(counts.begin() + static_cast<long>(at));
        g.clothes_inventory_length -= 1;
    }
    // Closing comes after the list edit, which still reads this dialog's item_number and
    // inventory_pos.
    close_every_dialog(c);
}

void obj_cosmetic_dialog::on_draw(rt::Context& c) {
    obj_modal_dialog::on_draw(c);
    const base::Table& t = c.g->equipment_data;
    const double box = 128, left = x + width - box - 24, top = y + 64;
    const rt::SpriteId frame = c.assets.sprite(ui::kPictureFrame);
    const int m = window_sprite_margin(c, frame);
    c.draw.rect_colored(left, top, left + box, top + box, false, rt::make_color(0x14, 0x10, 0x18), 1);
    draw_cosmetic_picture(c, item_number, left, top, box);
    // Drawn after the picture and 4 units larger on each side, so the border lies over the
    // picture's edge.
    draw_sprite_rectangle(c, frame, 0, left - 4, top - 4, left + box + 4, top + box + 4, m, m, m, m);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::make_color(0xFF, 0xD2, 0x4A),
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    c.draw.text(x + 24, y + 64, rarity_line(t.at(item_number, kRarityCol), item_type));
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    // The 72 is three gaps of 24: left margin, space before the picture and right margin. At width
    // 612 the text wraps at 412 and ends at x + 436, with the picture starting at x + 460.
    c.draw.text_ext(x + 24, y + 104, t.at(item_number, kDescriptionCol), {.wrap_width = width - box - 72});
}
