/*
 * Applies the older inventory, upgrade, energy and achievement commands to the globals and the
 * player's own stats. Arguments arrive as text, so slots and item ids go through older_slot and
 * older_item_row first, and a command that names a bad one is traced and dropped before it changes
 * anything. Inventory slots live in a map keyed by slot number and are made on first use.
 * Achievement flags use an order of their own, which the two location functions convert.
 */
#include "core/older/older_commands.h"

#include <cmath>
#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "core/common/utilities.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

namespace {

// The older inventory never held more than a screenful of slots; a server that keeps naming new ones
// must not be able to grow it without end.
constexpr std::size_t kMaxOlderSlots = 65536;

// Valid achievement numbers and positions both run from 0 to 18.
constexpr int kAchievements = 19;

// The slot a command names, made when the server writes it for the first time; null for a text that
// names no slot.
Globals::OlderInventorySlot* older_slot(rt::Context& c, std::string_view text, std::string_view command) {
    const int slot = older_slot_number(text);
    auto& slots = c.g->older_inventory;
    if (slot >= 0) {
        // Looked up before the limit is tested, so slots that exist can still be updated when the
        // map is full; only new ones are refused.
        if (auto it = slots.find(slot); it != slots.end()) return &it->second;
        if (slots.size() < kMaxOlderSlots) return &slots[slot];
    }
    trace(c, std::string(command) + ": no inventory slot \"" + std::string(text) + "\"");
    return nullptr;
}

// The row of an older equipment item, or 0 when the id names none.
[[nodiscard]] std::size_t older_item_row(const base::Table& items, std::string_view id_text) {
    // Text that is no number is refused first, since a conversion alone could not tell it from a
    // real id.
    if (!base::is_number(id_text)) return 0;
    const double id = base::to_number(id_text);
    // Only whole ids below the item count pass. Item rows start at 1, so id 0 gives row 1, which
    // leaves 0 free to mean "none".
    if (id < 0 || id != std::floor(id) || id >= static_cast<double>(items.item_count())) return 0;
    return static_cast<std::size_t>(id) + 1;
}

// The damage bonus and the category of an older item, by the own ship type and the item's kind.
struct ItemBonus {
    double damage = 1;
    int category = 0;
};

// The bonus is the player's stat times its balance base, and applies only when the item's kind
// matches the ship type: kind 0 for types 0 and 2, kind 1 for types 1 and 3. Otherwise damage
// stays 1 and multiplying by it changes nothing. The category follows the ship type alone.
[[nodiscard]] ItemBonus item_bonus(rt::Context& c, double kind) {
    const double ship_type = getPlayerStat(c, "ship_type", "self");
    const auto stat = [&c](std::string_view own, std::string_view base) {
        return getPlayerStat(c, own, "self") * getBalanceStat(c, base);
    };
    ItemBonus b;
    if (ship_type == 0) {
        if (kind == 0) b.damage = stat("beamDamage", "beamDamageBase");
    } else if (ship_type == 1) {
        if (kind == 1) b.damage = stat("vulcanDamage", "vulcanDamageBase");
    } else if (ship_type == 2) {
        if (kind == 0) b.damage = stat("homingDamage", "homingDamageBase");
        b.category = 1;
    } else if (ship_type == 3) {
        if (kind == 1) b.damage = stat("turretDamage", "turretDamageBase");
        b.category = 1;
    }
    return b;
}

} // namespace

int older_slot_number(std::string_view text) {
    const std::optional<long long> v = base::to_whole_number(text);
    // The range is tested before the cast, so 2147483647 is the highest slot and 2147483648 gives
    // -1 instead of a changed number.
    if (!v || *v < 0 || *v > 2147483647) return -1;
    return static_cast<int>(*v);
}

// Achievement 0 sits last and the others move down by one: 0 gives 18, 1 gives 0, 18 gives 17, and
// 19 gives -1.
int getAchievementLocation(long long achievement) {
    if (achievement == 0) return kAchievements - 1;
    if (achievement >= 1 && achievement < kAchievements) return static_cast<int>(achievement - 1);
    return -1;
}

// The inverse of getAchievementLocation; a change to one needs the matching change in the other.
int getAchievementFromLocation(long long position) {
    if (position == kAchievements - 1) return 0;
    if (position >= 0 && position < kAchievements - 1) return static_cast<int>(position + 1);
    return -1;
}

void bhv_gotUpgradeList(rt::Context& c, const rt::ScriptArgs& a) {
    const std::string_view flags = a[0];
    std::vector<int>& list = c.g->upgradeList;
    // The list only grows. A shorter flag text overwrites the front and leaves later entries as
    // they were.
    if (list.size() < flags.size()) list.resize(flags.size(), 0);
    for (std::size_t p = 0; p < flags.size(); ++p)
        list[p] = flags[p] == '1' ? 1 : 0;
}

void bhv_set_ia(rt::Context& c, const rt::ScriptArgs& a) {
    Globals::OlderInventorySlot* slot = older_slot(c, a[0], "bhv_set_ia");
    if (!slot) return;
    // Set only once the slot is accepted, so a refused command does not move the current slot.
    c.g->current_slot = older_slot_number(a[0]);
    slot->inventory_name = std::string(a[1]);
    slot->inventory_rarity = std::string(a[2]);
    slot->inventory_image = base::to_number(a[3]);
}

// The arguments are the base value, its exponent, the item id, the quantity and the slot, in that
// order.
void bhv_set_ib(rt::Context& c, const rt::ScriptArgs& a) {
    const base::Table& items = c.g->game_data_eq;
    // The item is checked before the slot, because older_slot would otherwise make an empty slot
    // for a command that is then dropped.
    const std::size_t row = older_item_row(items, a[2]);
    if (row == 0) {
        trace(c, "bhv_set_ib: no older item \"" + std::string(a[2]) + "\"");
        return;
    }
    Globals::OlderInventorySlot* slot = older_slot(c, a[4], "bhv_set_ib");
    if (!slot) return;
    const auto cell = [&items, row](int col) { return base::to_number(items.at(row, col)); };
    const double kind = cell(5);
    const ItemBonus bonus = item_bonus(c, kind);
    slot->inventory_item_type = kind;
    slot->inventory_category = bonus.category;
    slot->inventory_name = items.at(row, 0);
    // Turns the table row back into the item id: row 1 is id 0.
    slot->inventory_id = static_cast<double>(row - 1);
    slot->inventory_image = cell(1);
    slot->inventory_rarity = items.at(row, 4);
    // With a sent base of 10, a stat of 2 and a balance base of 1.5, the bonus is 3 and the stored
    // value 30. The display string below is made from this product, so it must follow it.
    slot->inventory_base = base::to_number(a[0]) * bonus.damage;
    slot->inventory_cost = cell(12) * 100;
    slot->inventory_base_string = getNumberStringNoMantissa(slot->inventory_base);
    slot->inventory_exponent = base::to_number(a[1]);
    slot->inventory_quantity = base::to_number(a[3]);
    slot->inventory_obsolete = 0;
    slot->inventory_style = cell(10);
}

void bhv_emptyInvSlot(rt::Context& c, const rt::ScriptArgs& a) {
    // Only the quantity is cleared; the name, image and other fields stay. A valid slot not seen
    // before is made here too.
    if (Globals::OlderInventorySlot* slot = older_slot(c, a[0], "bhv_emptyInvSlot"))
        slot->inventory_quantity = 0;
}

void bhv_zeroUpgrades(rt::Context& c, const rt::ScriptArgs&) {
    StatStore& own = c.g->ourPlayerStats_ds;
    // Both bounds are included: drones0 to drones27 and ability0 to ability4.
    for (int i = 0; i <= 27; ++i)
        own.set_number("drones" + std::to_string(i), 0);
    for (int i = 0; i <= 4; ++i)
        own.set_number("ability" + std::to_string(i), 0);
}

void bhv_updateEnergy(rt::Context& c, const rt::ScriptArgs&) {
    Globals& g = *c.g;
    g.energy = getPlayerStat(c, "energy", "self");
    g.max_energy = getPlayerStat(c, "energyMax", "self");
    // The button may already be gone, so its id is looked up and only a live instance is
    // destroyed.
    if (rt::Instance* button = c.world.find(g.energy_button)) c.world.destroy(button);
}

void bhv_setAchievements(rt::Context& c, const rt::ScriptArgs& a) {
    Globals& g = *c.g;
    const std::string_view flags = a[0];
    for (std::size_t i = 0; i < g.achievement_status.size(); ++i) {
        const int position = getAchievementLocation(static_cast<long long>(i));
        // Achievements whose position lies past the end of a short text keep their old status.
        if (position < 0 || static_cast<std::size_t>(position) >= flags.size()) continue;
        // Reads one character: in "010" position 1 belongs to achievement 2, which gets status 1.
        const int status = base::to_int(base::to_number(flags.substr(static_cast<std::size_t>(position), 1)));
        g.achievement_status[i] = status;
        // Raised for every flag of 1, also when that achievement already had status 1.
        if (status == 1) g.new_achievement = 1;
    }
}
