// The landing controller's showroom: the camera's jumps, the ships' buttons, the purchase with its three
// toggles and the changes of ship. (The class is declared in obj_carrier_landing_controller.h.)
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "battle/ships/ship_looks.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "screens/progression/carrier/carrier_rules.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"
#include "screens/progression/carrier/obj_showroom_ship.h"
#include "ui/caller_fields.h"
#include "ui/obj_kd_button_toggle.h"

namespace {

constexpr std::string_view kBuy = "buy_pship";
constexpr std::string_view kEquip = "equip_pship";
constexpr std::string_view kUnequip = "unequip_pship";
constexpr std::string_view kCancel = "cancel_buy";
// This list, kRefusals, kBalances and the prices gathered in check() share one index: 0 Megadust,
// 1 crystals, 2 cores. Reordering one means reordering all four.
constexpr std::array<std::string_view, 3> kChecks = {"check_one", "check_two", "check_three"};
constexpr std::array<int, 3> kRefusals = {carrier::kNoScrapPhase, carrier::kNoCrystalPhase,
                                          carrier::kNoCorePhase};
constexpr std::array<const char*, 3> kBalances = {"c_scr", "c_cry", "c_crs"};
// The prestige tree's ship nodes, highest first, with the tier each gives.
constexpr std::array<std::pair<int, int>, 4> kShipNodes = {{{27, 5}, {15, 4}, {5, 3}, {0, 2}}};

// The walk cannot be stopped early, so the test on found keeps the first match when several
// buttons carry the action. Null when there is none, which callers have to allow for.
obj_kd_button* button_with(rt::Context& c, std::string_view action) {
    obj_kd_button* found = nullptr;
    c.world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        if (!found && b.action == action) found = &b;
    });
    return found;
}

void show(rt::Context& c, std::string_view action, bool shown) {
    if (obj_kd_button* b = button_with(c, action)) b->visible = shown;
}

// The three toggles, shown or hidden, all off.
void reset_toggles(rt::Context& c, bool shown) {
    for (std::string_view action : kChecks)
        if (auto* t = dynamic_cast<obj_kd_button_toggle*>(button_with(c, action))) {
            t->visible = shown;
            t->button_state = 0;
        }
}

// A toggle that does not exist counts as off, so a purchase cannot go through with one of the
// three absent.
bool toggle_on(rt::Context& c, std::string_view action) {
    const auto* t = dynamic_cast<obj_kd_button_toggle*>(button_with(c, action));
    return t && t->button_state == 1;
}

// The look of the highest owned ship node of the prestige tree, else the basic look.
rt::SpriteId unequipped_look(rt::Context& c) {
    // The first owned node ends the search, so the table's order decides: with nodes 5 and 15 both
    // owned the look is tier 4.
    for (const auto& [node, tier] : kShipNodes)
        if (c.g->prestige_menu_status.at(node) == 1) return tier_ship_look(c, tier);
    return tier_ship_look(c, 1);
}

} // namespace

// Owned here means "not for sale": a missing character in the text counts as owned as well.
// asked_for_ bridges the time after a purchase request, when the stat may still read '1', so that
// the Buy button does not come back for a ship already asked for.
bool obj_carrier_landing_controller::owned_for_buttons(rt::Context& c, int number) const {
    if (number >= 1 && number <= carrier::kShipCount && asked_for_[static_cast<std::size_t>(number)])
        return true;
    return !carrier::ship_for_sale(getPlayerStat(c, "pr_inv", "self"), number);
}

void obj_carrier_landing_controller::jump_camera(rt::Context& c, double dx) {
    c.view(0).cam_x += dx;
}

// Toggles are hidden too but keep their state, so buy() has to switch them off before it shows
// them again.
void obj_carrier_landing_controller::hide_buttons(rt::Context& c) {
    c.world.for_each(obj_kd_button::kTypeName, [](rt::Instance& b) { b.visible = false; });
    prompt_open_ = false;
}

void obj_carrier_landing_controller::enter_showroom(rt::Context& c) {
    if (!active_) return;
    set_timer(kReleaseTimer, 0); // a release still pending would let a tap here launch the ship
    rt::View& v = c.view(0);
    // A follow target marks the camera as still in the bay. Clearing it before the jump makes a
    // repeated call harmless: at 452 wide the camera moves 1075 right once, not again with every
    // tap on the sign.
    if (v.follow != 0) {
        v.follow = 0;
        jump_camera(c, carrier::showroom_jump(c.g->view_width));
    }
    dont_launch = 1;
    phase = carrier::kShowroomPhase;
    reset_toggles(c, false);
    prompt_open_ = false;
}

void obj_carrier_landing_controller::show_ship(rt::Context& c, const obj_showroom_ship& ship) {
    if (!active_) return;
    hide_buttons(c);
    set_timer(kReleaseTimer, 0);
    dont_launch = 1;
    ship_number = ship.ship_number;
    phase = ship.description_phase;
    // Everything was hidden above, so a ship for sale shows Buy alone and keeps its description
    // phase. An owned one shows either Equip or Unequip and moves four phases on: ship 2 goes from
    // 4 to 8.
    if (!owned_for_buttons(c, ship_number)) {
        show(c, kBuy, true);
        return;
    }
    const bool flown = getPlayerStat(c, "shp_cl", "self") == ship_number;
    show(c, kUnequip, flown);
    show(c, kEquip, !flown);
    phase = ship.description_phase + 4;
}

void obj_carrier_landing_controller::back_by_launch_sign(rt::Context& c) {
    if (!active_) return;
    back_to_bay(c, kSignReleaseSteps);
}

// The random draw is added to the first farewell phase, so the farewell lines must keep
// consecutive numbers.
void obj_carrier_landing_controller::farewell(rt::Context& c) {
    phase = carrier::kFirstFarewellPhase +
            static_cast<int>(c.random.irandom(carrier::kLastFarewellPhase - carrier::kFirstFarewellPhase));
}

// Shared by the launch sign and both ship changes. The camera jumps only if it follows nothing,
// that is, if it stands in the showroom; from the bay it stays put. Following the landing ship
// again also arms the next showroom jump. The release timer is set to the caller's own number of
// steps.
void obj_carrier_landing_controller::back_to_bay(rt::Context& c, int release_steps) {
    rt::View& v = c.view(0);
    if (v.follow == 0) jump_camera(c, -carrier::bay_jump(c.g->view_width));
    v.follow = ship_;
    farewell(c);
    hide_buttons(c);
    set_timer(kReleaseTimer, release_steps);
}

// Routes a press by the action text of the button that sent it; a text that matches nothing is
// ignored. Cancelling closes the prompt, after which check() and complete_purchase() refuse until
// buy() opens it again.
void obj_carrier_landing_controller::act(rt::Context& c, rt::Instance* caller) {
    const std::string action = caller_text(caller, "action");
    if (action == kBuy) return buy(c);
    if (action == kEquip) return change_ship(c, true);
    if (action == kUnequip) return change_ship(c, false);
    if (action == kCancel) {
        reset_toggles(c, false);
        show(c, kCancel, false);
        prompt_open_ = false;
        return;
    }
    for (std::size_t k = 0; k < kChecks.size(); ++k)
        if (action == kChecks[k]) return check(c, caller, static_cast<int>(k));
}

void obj_carrier_landing_controller::buy(rt::Context& c) {
    const carrier::PrestigeShip* s = carrier::prestige_ship(ship_number);
    // A prompt phase of 0 marks a ship that cannot be bought, so the gold ship stops here.
    if (!s || s->prompt_phase == 0 || owned_for_buttons(c, ship_number)) return;
    reset_toggles(c, true);
    phase = s->prompt_phase;
    show(c, kCancel, true);
    show(c, kBuy, false);
    prompt_open_ = true;
}

// Handles one toggle of an open prompt. The prices come from the controller's own arrays, indexed
// by ship number, so the table lookup also guards that index. A balance equal to the price is
// enough: 17 crystals pay a price of 17. A refusal changes the story phase and leaves the prompt
// open, so the player can try another toggle.
void obj_carrier_landing_controller::check(rt::Context& c, rt::Instance* caller, int which) {
    auto* toggle = dynamic_cast<obj_kd_button_toggle*>(caller);
    if (!prompt_open_ || !toggle || !carrier::prestige_ship(ship_number)) return;
    const auto n = static_cast<std::size_t>(ship_number);
    const std::array<double, 3> prices = {scrap_cost[n], crystal_cost[n], core_cost[n]};
    const auto k = static_cast<std::size_t>(which);
    if (getPlayerStat(c, kBalances[k], "self") < prices[k]) {
        phase = kRefusals[k];
        return;
    }
    toggle->button_state = 1;
    // The toggles may be lit in any order; whichever completes the three triggers the purchase.
    for (std::string_view other : kChecks)
        if (!toggle_on(c, other)) return;
    c.world.call(id(), kPurchaseOp, this);
}

// Sends the request and leaves the balances alone. Clearing prompt_open_ makes a second call
// return at once, so one prompt sends one request.
void obj_carrier_landing_controller::complete_purchase(rt::Context& c) {
    if (!prompt_open_ || !carrier::prestige_ship(ship_number)) return;
    gNetworkInput(c, "sm_buyShip," + std::to_string(ship_number) + "#");
    asked_for_[static_cast<std::size_t>(ship_number)] = true;
    prompt_open_ = false;
    reset_toggles(c, false);
    show(c, kCancel, false);
    show(c, kEquip, true);
    phase = carrier::kBoughtPhase;
}

// Equipping takes the look of the ship on show, while unequipping falls back to the prestige
// tree's look and sends ship 0. Without a landing ship only the change of look is skipped: the
// camera still returns and the message still goes out.
void obj_carrier_landing_controller::change_ship(rt::Context& c, bool equip) {
    obj_landing_ship* ship = landing_ship(c);
    if (equip && !carrier::prestige_ship(ship_number)) return;
    const rt::SpriteId look = equip ? class_ship_look(c, ship_number) : unequipped_look(c);
    if (ship) ship->take_look(c, look);
    back_to_bay(c, kChangeReleaseSteps);
    gNetworkInput(c, equip ? "sm_changeShip," + std::to_string(ship_number) + "#"
                           : std::string("sm_changeShip,0#"));
}
