// A cosmetic item from the clothes inventory, shown to be worn: its icon, name, rarity and description,
// with Close and Wear.
//
// Wearing asks the server to equip the item in its slot and takes the entry out of the local list at
// once, so the inventory panel no longer lists it; the pilot and the ship change when the server's new
// stats arrive. A newer list may have moved the entry, so Wear removes the entry holding the dialog's
// item. An item with no row of its own sends nothing.
#pragma once

#include <string>

#include "ui/obj_modal_dialog.h"

class obj_cosmetic_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_cosmetic_dialog";
    static constexpr double kHeight = 344;

    long long item_number = 0;   // the item's row of the equipment table
    long long inventory_pos = 0; // where it stood in the clothes inventory
    std::string item_type;       // the stat of its slot: "a_hat", "a_msk" or "sh_lvl"

    void on_destroy(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void build_buttons(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
    // Moves the dialog with its buttons (the older screen's panel it was opened on is still sliding).
    void shift(rt::Context& c, double dy);

private:
    [[nodiscard]] const std::string* card(rt::Context& c) const;
    void wear(rt::Context& c);
};

// The slot stat of a slot code: "a_hat" for "0", "a_msk" for "1", "sh_lvl" for any other.
[[nodiscard]] std::string cosmetic_item_type(const std::string& slot);
// "Rare ", "Uncommon " or "Common " for the codes "10", "0" and "4" (nothing for another), then "Hat",
// "Mask" or "Ship Paint".
[[nodiscard]] std::string rarity_line(const std::string& rarity, const std::string& item_type);

// Opens the dialog for the clothes entry at `index`, at (x, y), in front of `depth`; nothing while the
// list has not arrived, the index holds no entry or a cosmetic dialog is open. The inventory panel's
// press on a cosmetic item calls it.
obj_cosmetic_dialog* open_cosmetic_dialog(rt::Context& c, long long index, double x, double y, int depth);
