// Paying for an upgrade: the message to the server, the local change of a weapon bought with powerups,
// and the server's acknowledgement.
//
// Every screen that buys (arms, missiles, drones, fighters) sends its purchase through one sender. The
// client never deducts gold, powerups or gems; the server's stat values replace them. A weapon paid with
// powerups is equipped locally at once, one paid with gems when the server's stats arrive.
#pragma once

#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"

namespace purchase {

// Queues "sm_buyUpgrade,<payment>,<item>,<type>,<slot>", which goes out with ",<class>#": payment "P"
// (powerups) or "G" (gems), the item bought as the server numbers it, the upgrade type ("Arms", "Missile",
// "Drone", "Fighter") and the slot ("0" for weapons, "-1" for a computer).
void send_buy_upgrade(rt::Context& c, std::string_view payment, std::string_view item, std::string_view type,
                      std::string_view slot);

// The powerup stat that pays for an upgrade type: "s_lvl", "m_lvl", "d_lvl", "f_lvl"; empty otherwise.
[[nodiscard]] std::string_view powerup_stat(std::string_view type);

} // namespace purchase

// Equips a weapon bought with powerups in the own store: "Arms" sets s_dmg, shot and a_type from the arms
// row of the id, "Missile" m_dmg and m_type from the missile row; other types change nothing.
void scr_setUpgrade(rt::Context& c, std::string_view type, std::string_view id_text);

// The server's acknowledgement of a purchase (kind, slot). Arms and missiles need nothing more; a drone
// rebuilds the local ship's drones; a fighter computer sets the AI fighter's damage.
void bhv_oam(rt::Context& c, const rt::ScriptArgs& a);
