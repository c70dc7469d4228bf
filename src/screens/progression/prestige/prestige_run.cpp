/*
 * Carries a confirmed prestige from the picks to the fly-off within one call. The order matters:
 * the picks and the looks are read while the screen, the ship and the status array are still as
 * the player left them, and only then is the level taken apart. The old and the new look wait in
 * the globals before the fly-off is created.
 */
#include "screens/progression/prestige/prestige_run.h"

#include <algorithm>
#include <string>

#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/commands/wave_commands.h"
#include "battle/level/flow/obj_checkpoint_transition.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "battle/ships/ship_looks.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/upgrade_rules.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"

namespace {

constexpr const char* kLootFamily = "obj_loot_base";
constexpr const char* kHudFamily = "obj_display_base";
constexpr const char* kEvangelBit = "obj_evangel_bit";
constexpr const char* kFlyOff = "obj_prestige_begin";

// Only status 2 is sent; owned nodes (1) are passed over. A picked node 3 sends the letter the
// screen holds for it with the card from row 4. A pick without a letter is traced and skipped, and
// the remaining ones still go out.
void send_picks(rt::Context& c, const obj_prestige_menu& screen) {
    const base::Table& t = c.g->prestige_menu_data;
    const auto count = static_cast<long long>(std::min<std::size_t>(t.item_count(), NodeStatus::kMaxNodes));
    for (long long k = 0; k < count; ++k) {
        if (c.g->prestige_menu_status.at(k) != 2) continue;
        const std::string letter = screen.letter_of(k);
        if (letter.empty()) {
            c.log("prestige: node " + std::to_string(k) + " is picked without a currency; not sent");
            continue;
        }
        gNetworkInput(c, upgrades::pick_message(letter, t.at(k + 1, upgrades::kCard)));
    }
}

// The ship on the field gives the picture it shows at this moment; with no ship, or one without a
// sprite, the look of the own ship class stands in.
rt::SpriteId look_now(rt::Context& c) {
    if (const rt::Instance* ship = c.world.find(c.g->local_ship); ship && ship->sprite_index != rt::kNone)
        return ship->sprite_index;
    return ship_look_of_class(c, getPlayerStat(c, "shp_cl", "self"));
}

void tear_down_level_display(rt::Context& c) {
    c.world.destroy_all(kHudFamily);
    c.world.destroy_all(kAlertBarTypeName);
    c.world.destroy_all<obj_kd_button>();
    c.world.destroy_all(kEvangelBit);
    c.world.destroy_all(obj_checkpoint_transition::kTypeName);
}

} // namespace

rt::SpriteId look_after_prestige(rt::Context& c) {
    rt::SpriteId look = -1;
    const NodeStatus& s = c.g->prestige_menu_status;
    // Ship nodes that are already owned do not count, only those picked now. Tier 2 with a class
    // that does not replace the look gives the tier's look; tier 2 with class 3 gives the class
    // look, because that test comes last. With neither, −1 remains.
    const int tier = upgrades::picked_ship_tier([&](long long node) { return s.at(node) == 2; });
    if (tier > 0) look = tier_ship_look(c, tier);
    const double ship_class = getPlayerStat(c, "shp_cl", "self");
    if (upgrades::class_replaces_look(ship_class)) look = class_ship_look(c, ship_class);
    return look;
}

void run_confirmed_prestige(rt::Context& c, obj_prestige_menu& screen, bool to_one) {
    // The currency letters live in the screen, so this must come before the screen is destroyed.
    send_picks(c, screen);
    c.g->prestige_ship_sprite = look_now(c);
    c.g->prestige_ship_new_sprite = look_after_prestige(c);
    gNetworkInput(c, upgrades::prestige_message(to_one));
    c.g->wingmate_class.clear();
    // The screen is handed over here as well, another reason for it to outlive this step.
    end_bosses_quietly(c, &screen);
    clear_field_silently(c);
    c.world.destroy_all(kLootFamily);
    close_every_dialog(c);
    // `screen` must not be used below this line.
    c.world.destroy(&screen);
    tear_down_level_display(c);
    // Set after the clean-up, so whatever gold the steps above left is wiped too.
    c.g->gold = 0;
    c.world.create(kFlyOff, 0, 0);
}
