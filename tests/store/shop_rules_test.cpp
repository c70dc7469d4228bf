// The SHOP's rules as plain functions: the Bundles filter and states, the buy area's edges, the boost
// dialog's texts and the desktop's test purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/shop_rules.h"

namespace {

TEST(ShopRules, TheBundlesFilterAndStatesFollowRemoveAdsAndAutoFire) {
    // Listed products of items rows 1 to 6 ("10" stands for the Ultimate Pack row, "11" for its stand-in).
    struct Case {
        double af_b, a_f;
        std::vector<std::string> listed;
        int autopilot_state;
    };
    const std::vector<std::string> products = {"kd.bx.items.10", "kd.bx.items.7", "kd.bx.items.5",
                                               "kd.bx.items.6",  "kd.bx.items.9", "kd.bx.items.8"};
    // In the case {1, 1} the pack is still offered as "11", because items.6 is not owned yet; in
    // {1, 3} nothing in it is left to sell and only "9" and "8" remain. An af_b of -1 lists the
    // same products as 0.
    const Case cases[] = {
        {-1, 0, {"10", "7", "5", "6", "9", "8"}, shop::kNeedsAutoFire},
        {0, 0, {"10", "7", "5", "6", "9", "8"}, shop::kNeedsAutoFire},
        {1, 0, {"11", "5", "6", "9", "8"}, shop::kNeedsAutoFire},
        {0, 1, {"10", "7", "6", "9", "8"}, shop::kBuyable},
        {1, 1, {"11", "6", "9", "8"}, shop::kBuyable},
        {0, 2, {"10", "7", "6", "9", "8"}, shop::kBuyable},
        {1, 3, {"9", "8"}, shop::kOwned},
        {0, 3, {"10", "7", "9", "8"}, shop::kOwned},
        {-1, 5, {"10", "7", "9", "8"}, shop::kOwned},
        {1, 5, {"9", "8"}, shop::kOwned},
    };
    for (const Case& k : cases) {
        std::vector<std::string> listed;
        for (const std::string& p : products) {
            // The filter and the state have to agree: a product missing from the list must report
            // itself as owned.
            if (!shop::bundle_listed(p, k.af_b, k.a_f)) {
                EXPECT_EQ(shop::bundle_state(p, k.af_b, k.a_f), shop::kOwned) << p;
                continue;
            }
            // The swap is asked only for listed products, so it changes the name shown but never
            // brings a hidden row back.
            const std::string shown = shop::bundle_substituted(p, k.af_b) ? "kd.bx.items.11" : p;
            listed.push_back(shown.substr(shown.rfind('.') + 1));
        }
        EXPECT_EQ(listed, k.listed) << "af_b " << k.af_b << ", a_f " << k.a_f;
        // The state of items.6 is checked in rows that hide it too, where it has to be kOwned.
        EXPECT_EQ(shop::bundle_state("kd.bx.items.6", k.af_b, k.a_f), k.autopilot_state) << k.a_f;
    }
}

TEST(ShopRules, TheBuyAreaLeavesOutItsLeftAndTopEdgesAndHoldsItsRightAndBottomOnes) {
    struct Case {
        double w, h, dx, dy;
        bool inside;
    };
    // For a box of 402 by 162 the area holds dx above 292 up to 392 and dy above 110 up to 146. It
    // moves down with a taller box: dy 120 is inside at height 162 but outside at 222, where 171
    // is inside.
    const Case cases[] = {
        {402, 162, 292, 120, false},   {402, 162, 292.5, 120, true},  {402, 162, 392, 120, true},
        {402, 162, 392.5, 120, false}, {402, 162, 300, 110, false},   {402, 162, 300, 110.5, true},
        {402, 162, 300, 146, true},    {402, 162, 300, 146.5, false}, {402, 222, 300, 171, true},
        {402, 222, 300, 120, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(shop::in_buy_area(k.w, k.h, k.dx, k.dy), k.inside) << k.dx << ", " << k.dy << " in " << k.h;
}

// The scrap price is compared as text. "0" selects the gem price, while "0.0" is still shown as a
// scrap price although its number is zero.
TEST(ShopRules, TheBoostBodyOffersGemsOnlyWhenTheScrapPriceIsExactlyZero) {
    EXPECT_EQ(shop::boost_body("20", "0", "Call in."), "Purchase boost for 20 gems?\nDescription:\nCall in.");
    EXPECT_EQ(shop::boost_body("40", "2500", "Storm."),
              "Purchase boost for 2500 scrap?\nDescription:\nStorm.");
    EXPECT_EQ(shop::boost_body("40", "0.0", "x"), "Purchase boost for 0.0 scrap?\nDescription:\nx");
}

// 999999.9 lies just under the limit and gets the fixed "$1M"; 1002374 lies above it and is
// shortened to "1.0M". The double blank in the second text is part of the expected result.
TEST(ShopRules, TheGoldBountyNamesOneMillionBelowItAndTheCompactAmountFromIt) {
    EXPECT_EQ(shop::gold_bounty_description("Bounty", 999999.9), "Bounty worth $1M Gold.");
    EXPECT_EQ(shop::gold_bounty_description("Bounty", 1002374), "Bounty worth  1.0M Gold."); // verbatim blank
}

TEST(ShopRules, TheTestPurchaseCarriesThePlaceholdersAndRefusesOnesThatBreakTheMessage) {
    EXPECT_EQ(shop::test_purchase_message("kd.bx.gems.2", "t", "s", "o"), "sm_pIAP,kd.bx.gems.2,t,s,o,P#");
    // The three refusals put a separator in a different argument each time, so a check that skips
    // one of them fails here. No message is built at all, instead of one with the separators taken
    // out.
    EXPECT_EQ(shop::test_purchase_message("kd.bx.gems.2", "t,1", "s", "o"), std::nullopt);
    EXPECT_EQ(shop::test_purchase_message("kd.bx.gems.2", "t", "s#", "o"), std::nullopt);
    EXPECT_EQ(shop::test_purchase_message("kd.bx.gems.2", "t", "s", "o,#"), std::nullopt);
    for (const char* type : {"Test", "Tap Brevix Test Local", "production"})
        EXPECT_TRUE(shop::test_purchase_allowed(type)) << type;
    EXPECT_FALSE(shop::test_purchase_allowed("Retail"));
}

} // namespace
