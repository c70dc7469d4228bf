/*
 * Decides what the shop lists and sells, and builds its texts and messages, from the arguments
 * alone. The row state builds on the listing rule, so a change to that rule also changes which
 * rows count as owned.
 */
#include "store/shop_rules.h"

#include "core/rules/number_format.h"

namespace shop {

namespace {

bool holds_separator(std::string_view text) {
    return text.find_first_of(",#") != std::string_view::npos;
}

} // namespace

// The Ultimate Pack goes only when both parts are owned: with `af_b` 1 and `a_f` 2 it stays
// listed, with `a_f` 3 it does not.
bool bundle_listed(std::string_view product, double af_b, double a_f) {
    if (product == kUltimatePack) return !(af_b == 1 && a_f > 2);
    if (product == kRemoveAds) return af_b != 1;
    if (product == kAutopilotPack) return !(a_f > 2);
    if (product == kAutoFirePack) return !(a_f > 0);
    return true;
}

bool bundle_substituted(std::string_view product, double af_b) {
    return product == kUltimatePack && af_b > 0;
}

// Ownership is tested first. For the autopilot pack, `a_f` 0 needs auto-fire, 1 is buyable and 3
// is owned.
int bundle_state(std::string_view product, double af_b, double a_f) {
    if (!bundle_listed(product, af_b, a_f)) return kOwned;
    if (product == kAutopilotPack && a_f == 0) return kNeedsAutoFire;
    return kBuyable;
}

// The area is 100 by 36. In a row 400 by 162 it takes dx above 290 up to 390 and dy above 110 up
// to 146.
bool in_buy_area(double width, double height, double dx, double dy) {
    return dx > width - 110 && dx <= width - 10 && dy > height - 52 && dy <= height - 16;
}

std::string boost_body(std::string_view gem_price, std::string_view scrap_price,
                       std::string_view description) {
    std::string body = "Purchase boost for ";
    if (scrap_price == "0")
        body.append(gem_price).append(" gems?");
    else
        body.append(scrap_price).append(" scrap?");
    body.append("\nDescription:\n").append(description);
    return body;
}

// Small bounties are shown as a fixed $1M: 250000 gives that text, while 1000000 is already
// formatted as a number.
std::string gold_bounty_description(std::string_view description, double bounty) {
    std::string out(description);
    if (bounty < 1000000) return out + " worth $1M Gold.";
    return out + " worth " + getNumberString(bounty) + " Gold.";
}

std::optional<std::string> test_purchase_message(std::string_view product, std::string_view token,
                                                 std::string_view signature, std::string_view order) {
    if (holds_separator(token) || holds_separator(signature) || holds_separator(order)) return std::nullopt;
    std::string m = "sm_pIAP,";
    m.append(product).append(",").append(token).append(",").append(signature).append(",").append(order);
    return m + ",P#";
}

bool test_purchase_allowed(std::string_view server_type) {
    return server_type != "Retail";
}

// Uses the purchase command with "x" in the three receipt places and a final X instead of P: "b1"
// gives "sm_pIAP,b1,x,x,x,X#".
std::string boost_request_message(std::string_view boost_id) {
    return "sm_pIAP," + std::string(boost_id) + ",x,x,x,X#";
}

} // namespace shop
