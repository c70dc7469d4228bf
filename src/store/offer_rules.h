// The offer table: which product each fixed offer sells, from which table row its texts come, its
// picture, its depth and what follows its close.
//
// Item rows count from 1 after the header. The auto-fire pack takes only the gems and shield bits of its
// row and has a body of its own; the starter pack's body leads with a line of its own.
#pragma once

#include <array>
#include <string_view>

#include "store/store_look.h"

namespace offers {

enum class Source { Items, Gems };
enum class Body { Row, AutoFire, StarterPack };
enum class Offer { Crates, AutoFire, StarterPack, NoAds, Gems, GoldShip, UltimateUpgrade, UltimatePack };

struct OfferRow {
    Offer offer;
    std::string_view dialog_id, title, action, product;
    int price_slot;
    Source source;
    int text_row;
    std::string_view sheet;
    int frame;
    int depth;
    Body body = Body::Row;
};

inline constexpr std::string_view kAutoFireBody =
    "Okay Okay, Just get auto fire instead! It's really good!!! 10 times a second wow!"; // verbatim
inline constexpr std::string_view kStarterLead = "This is THE best deal in the entire game! ";

inline constexpr std::array kOffers = {
    OfferRow{Offer::Crates, "crates_from_crate", "Get Three More!", "buy_cratex3", "kd.bx.items.12", 12,
             Source::Items, 8, store_look::kPackSheet, 6, -200},
    OfferRow{Offer::AutoFire, "autofire_from_char", "Buy Auto-Fire Pack", "buy_auto_fire", "kd.bx.items.5", 7,
             Source::Items, 3, store_look::kPackSheet, 0, -150, Body::AutoFire},
    OfferRow{Offer::StarterPack, "starter_pack", "Buy Starter Pack", "buy_starter_pack", "kd.bx.items.13", 13,
             Source::Items, 9, store_look::kStarterPack, 0, -150, Body::StarterPack},
    OfferRow{Offer::NoAds, "noads_from_ad", "Buy Remove Ads", "buy_noads", "kd.bx.items.7", 6, Source::Items,
             2, store_look::kPackSheet, 2, -100},
    OfferRow{Offer::Gems, "gems_from_ad", "Buy Gems", "buy_gems", "kd.bx.gems.2", 1, Source::Gems, 4,
             store_look::kGemSheet, 2, -200},
    OfferRow{Offer::GoldShip, "gold_from_prest", "Buy Gold Ship", "buy_goldship", "kd.bx.items.9", 5,
             Source::Items, 5, store_look::kPackSheet, 5, -100},
    OfferRow{Offer::UltimateUpgrade, "ulti_from_char", "Buy Ultimate Upgrade", "buy_ultimate_ug",
             "kd.bx.items.11", 11, Source::Items, 7, store_look::kPackSheet, 4, -150},
    OfferRow{Offer::UltimatePack, "ulti_from_char", "Buy Ultimate Pack", "buy_ultimate", "kd.bx.items.10", 10,
             Source::Items, 1, store_look::kPackSheet, 4, -150},
};

[[nodiscard]] constexpr const OfferRow& row_of(Offer o) {
    for (const OfferRow& r : kOffers)
        if (r.offer == o) return r;
    return kOffers[0];
}

} // namespace offers
