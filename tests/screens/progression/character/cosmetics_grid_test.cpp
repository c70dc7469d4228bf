// The cosmetics grid of the character screen through the loopback server, class "beta": what a tap on a
// tile sends and writes in each mode, the taps that do not count, Remove, and how the grid is built from
// the clothes list (its columns, the worn tile, the worn look the list lacks, the wait for the list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number.h"
#include "core/state/globals.h"
#include "core/state/inventories.h"
#include "core/state/stat_readers.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "support/character_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::CharacterRig;
using Texts = std::vector<std::string>;

// The top left of the first tile with the screen at rest; the y comes to 474. Tiles are 128 units
// square and are counted from here, row by row.
constexpr double kGridX = 54, kGridY = 128 + 768 - 422;

// Opens the screen on the grid's panel and mode ("goto_hair", "goto_mask", "goto_face" or the ship).
void open_grid(CharacterRig& k, const std::string& clothes, const std::string& tab) {
    // The list goes in before the screen opens, so the grid can build its tiles at once instead of
    // waiting for them. The ship needs one press, while hats, masks and faces need the panel and
    // then the mode.
    bhv_opInvNew(k.c(), "h", clothes);
    k.open();
    k.act(tab == "ship" ? "goto_equip_ship" : "goto_equip_item");
    if (tab != "ship") k.act(tab);
}

// Keeps the grid's own order and skips ids whose instance is gone, so an index matches the place
// in the grid as long as no tile has been removed.
std::vector<rt::Instance*> tiles(CharacterRig& k) {
    std::vector<rt::Instance*> out;
    for (rt::InstanceId id : k.grid()->tree_items)
        if (rt::Instance* t = k.c().world.find(id)) out.push_back(t);
    return out;
}

// The message carries the item number and the stat gets the look, and the two differ: the first
// mask tile is item 13, yet a_msk becomes 2. Faces have their own message with the face number. An
// empty `sent` stands for a tap that must leave the stat as it was.
TEST(CosmeticsGrid, ATapOnATileWearsItAndTellsTheServer) {
    struct Case {
        std::string tab;
        double x, y;
        std::string sent, key, now;
    };
    // Half a tile, so the tap lands in the middle of it.
    const double mid = 64;
    // For the tap at 200, 795.9: x lies in column 1 (182 to 310) and y in row 2 (730 to 858),
    // which gives tile 2 * 3 + 1 = 7, counted from zero, and so item 8. The last two cases are a
    // tenth of a unit outside the left and the top edge.
    const Case cases[] = {
        {"goto_hair", kGridX + mid, kGridY + mid, "sm_equip,cos_01,0,beta#", "a_hat", "0"},
        {"goto_mask", kGridX + mid, kGridY + mid, "sm_equip,cos_13,0,beta#", "a_msk", "2"},
        {"ship", kGridX + mid, kGridY + mid, "sm_equip,cos_20,0,beta#", "sh_sk", "5"},
        {"goto_face", kGridX + 128 + mid, kGridY + mid, "sm_changeAvatar,1,beta#", "avr", "1"},
        // Tile 7 of ten hats (three columns at 522) lies under the back button from y 796: just above
        // it counts.
        {"goto_hair", 200, 795.9, "sm_equip,cos_08,0,beta#", "a_hat", "7"},
        {"goto_hair", 200, 796, "", "a_hat", "-1"},
        {"goto_hair", kGridX - 0.1, kGridY + mid, "", "a_hat", "-1"},
        {"goto_hair", kGridX + mid, kGridY - 0.1, "", "a_hat", "-1"},
    };
    for (const Case& e : cases) {
        CharacterRig k;
        // Starts from values that no counted tap in the table would write, so both a change and
        // the lack of one can be seen.
        k.r.stat("a_hat", "-1");
        k.r.stat("avr", "4");
        k.r.step();
        open_grid(k, "1-2-3-4-5-6-7-8-9-10-13-20", e.tab);
        ASSERT_NE(k.grid(), nullptr);
        k.tap(e.x, e.y);
        const std::string where = e.tab + " " + std::to_string(e.x) + "," + std::to_string(e.y);
        // Compares the whole list, so a second message from the same tap would fail as well.
        EXPECT_EQ(k.sent_since_open(), e.sent.empty() ? Texts{} : Texts{e.sent}) << where;
        EXPECT_EQ(getPlayerString(k.c(), e.key, "self"), e.now) << where;
    }
}

// The three taps share one rig, and the list of messages is compared after the first and again at
// the end. It must not have grown, which covers both taps that do not count.
TEST(CosmeticsGrid, TheWornTileSendsAgainAndATileOfQuantityZeroOrPannedAwayDoesNot) {
    CharacterRig k;
    k.r.stat("a_hat", "2");
    k.r.step();
    open_grid(k, "3-4", "goto_hair");
    ASSERT_EQ(k.grid()->selected_icon, 3);
    k.tap(kGridX + 64, kGridY + 64);
    EXPECT_EQ(k.sent_since_open(), Texts{"sm_equip,cos_03,0,beta#"});
    // Emptied directly on the tile of item 4, which stays in its place: the tap hits it and still
    // sends nothing.
    dynamic_cast<obj_nu_inv_item*>(tiles(k)[1])->quantity = 0;
    k.tap(kGridX + 128 + 64, kGridY + 64);
    // The tiles move and the tap does not, so it lands where the worn tile used to be.
    for (rt::Instance* t : tiles(k))
        t->x += 1000; // panned out of the frame
    k.tap(kGridX + 64, kGridY + 64);
    EXPECT_EQ(k.sent_since_open(), Texts{"sm_equip,cos_03,0,beta#"});
}

// The number in the message is the slot, 0 for the hat and 1 for the mask. The last case starts
// with nothing worn and still sends, so the grid does not check for a worn item first.
TEST(CosmeticsGrid, RemoveTakesOffTheHatOrTheMaskAlsoWithNothingWorn) {
    struct Case {
        std::string tab, worn_key, worn, sent;
    };
    const Case cases[] = {{"goto_hair", "a_hat", "2", "sm_rmCos,0,beta#"},
                          {"goto_mask", "a_msk", "2", "sm_rmCos,1,beta#"},
                          {"goto_mask", "a_msk", "-1", "sm_rmCos,1,beta#"}};
    for (const Case& e : cases) {
        CharacterRig k;
        k.r.stat(e.worn_key, e.worn);
        k.r.step();
        open_grid(k, "3-13", e.tab);
        // The button is looked up only to check its label and place; the action itself goes
        // straight to the grid below.
        auto* remove = k.c().world.find_as<obj_kd_button>(k.grid()->remove_button);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->label, "Remove");
        EXPECT_EQ(remove->x, 56);
        EXPECT_EQ(remove->y, 128 + 290);
        obj_kd_button caller;
        caller.action = "do_remove";
        k.c().world.call(k.grid()->id(), rt::kActionOp, &caller);
        EXPECT_EQ(k.sent_since_open(), Texts{e.sent}) << e.tab << e.worn;
        // The stat is cleared on the client too, to -1, the value for nothing worn.
        EXPECT_EQ(getPlayerString(k.c(), e.worn_key, "self"), "-1");
    }
}

// The columns follow from all the entries of the list and not from the tiles of the mode. The same
// eight entries give three columns for the ship as well, although only items 19 and 20 show there.
TEST(CosmeticsGrid, EightEntriesGiveThreeColumnsInEveryItemMode) {
    for (const std::string tab : {"goto_hair", "goto_mask", "ship"}) {
        CharacterRig k;
        open_grid(k, "1-2-3-11-12-13-19-20", tab);
        const std::vector<rt::Instance*> t = tiles(k);
        ASSERT_GE(t.size(), 2u) << tab;
        EXPECT_EQ(t[0]->x, kGridX) << tab;
        EXPECT_EQ(t[1]->x, kGridX + 128) << tab;
        // The ship has two tiles and no third one to check.
        if (t.size() > 2) {
            EXPECT_EQ(t[2]->x, kGridX + 256) << tab;
        }
    }
}

// The number of entries asks for columns and the width of the frame limits them: twelve entries
// ask for four, which appear at 696 but become three at 522 and two at 430. Faces do not depend on
// the clothes and are limited by the width too.
TEST(CosmeticsGrid, TheGridTakesNoMoreColumnsThanItsFrameHoldsWhole) {
    struct Case {
        int view;
        std::string tab, clothes;
        long long columns;
    };
    const std::string ten_hats = "1-2-3-4-5-6-7-8-9-10-13-20"; // twelve entries: four columns if they fit
    const Case cases[] = {
        {430, "goto_hair", "1-2-3-11-12-13-19-20", 2},
        {430, "goto_hair", ten_hats, 2},
        {522, "goto_hair", ten_hats, 3},
        {696, "goto_hair", ten_hats, 4},
        {430, "goto_face", "1", 2},
        {696, "goto_face", "1", 3},
    };
    for (const Case& e : cases) {
        CharacterRig k(e.view);
        open_grid(k, e.clothes, e.tab);
        const obj_nu_inventory* grid = k.grid();
        ASSERT_NE(grid, nullptr);
        const std::vector<rt::Instance*> t = tiles(k);
        // There must be more tiles than columns, or no second row would exist and the wrap to it
        // would go unchecked.
        ASSERT_GT(t.size(), static_cast<std::size_t>(e.columns)) << e.view << " " << e.clothes;
        const std::string where = std::to_string(e.view) + " " + e.tab + " " + e.clothes;
        for (std::size_t n = 0; n < t.size(); ++n) {
            // With three columns, tile 7 lies at 7 % 3 = 1 across and 7 / 3 = 2 down, so 128 right
            // of and 256 below the grid's corner.
            EXPECT_EQ(t[n]->x, grid->x + 128 * static_cast<double>(static_cast<long long>(n) % e.columns))
                << where << " tile " << n;
            EXPECT_EQ(t[n]->y, grid->y + 128 * static_cast<double>(static_cast<long long>(n) / e.columns))
                << where << " tile " << n;
            // No tile may reach past the right edge, even in part.
            EXPECT_LE(t[n]->x + 128, grid->x + grid->width) << where << " tile " << n;
        }
    }
}

// The `icons` are the full expected row of item numbers, so an extra tile fails as surely as a
// missing one. A `selected` of -1 means that no tile is marked.
TEST(CosmeticsGrid, AWornLookTheListLacksGetsAMarkedTileOfOne) {
    struct Case {
        std::string tab, key, worn, clothes;
        std::vector<long long> icons;
        long long selected;
    };
    // The list "x" holds no item and counts as arrived but empty. Looks and items differ here as
    // well: hat look 5 is item 6, and mask look 3 is item 14.
    const Case cases[] = {
        {"goto_hair", "a_hat", "5", "x", {6}, 6},   // a hat even with an empty list
        {"goto_mask", "a_msk", "3", "x", {}, -1},   // a mask only with items
        {"goto_mask", "a_msk", "3", "1", {14}, 14}, // the last mask row with that look
        {"goto_hair", "a_hat", "99", "1", {1}, -1}, // no row has that look
        {"goto_hair", "a_hat", "0", "x", {}, -1},   // look 0 is not added
    };
    for (const Case& e : cases) {
        CharacterRig k;
        k.r.stat(e.key, e.worn);
        k.r.step();
        open_grid(k, e.clothes, e.tab);
        std::vector<long long> icons;
        for (rt::Instance* t : tiles(k))
            icons.push_back(dynamic_cast<obj_nu_inv_item*>(t)->icon);
        EXPECT_EQ(icons, e.icons) << e.tab << " " << e.worn;
        EXPECT_EQ(k.grid()->selected_icon, e.selected) << e.tab << " " << e.worn;
    }
}

// The ship mode marks a tile through the tile's own `current` and leaves the grid's selected_icon
// at -1, unlike the hat and mask modes. Paint 5 belongs to item 20, the second tile.
TEST(CosmeticsGrid, TheOwnedPaintOfTheShipsBaseIsMarkedAndAWornPaintShowsAtTheNextRefresh) {
    CharacterRig k;
    k.r.stat("sh_sk", "5");
    k.r.stat("sh_lvl", "3");
    k.r.step();
    open_grid(k, "19-20", "ship");
    const std::vector<rt::Instance*> t = tiles(k);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(dynamic_cast<obj_nu_inv_item*>(t[1])->current, 1);
    EXPECT_EQ(dynamic_cast<obj_nu_inv_item*>(t[0])->current, 0);
    EXPECT_EQ(k.grid()->selected_icon, -1);
    k.tap(kGridX + 64, kGridY + 64);
    // The screen takes over the new paint at a refresh and not at the tap, and eleven steps are
    // enough to reach one.
    k.r.step(11);
    // The picture joins paint and level: the tapped tile's look 0 plus the 3 of sh_lvl.
    EXPECT_EQ(k.screen()->ship_skin, 0 + 3);
}

// A length of -1 means that the list has not arrived, which is different from an empty list. The
// grid then shows no tiles and needs no further press: one step after the list comes it has built
// them.
TEST(CosmeticsGrid, TheItemModesWaitForTheListAndBuildOnceItArrives) {
    CharacterRig k;
    k.g().clothes_inventory_length = -1;
    k.open();
    k.act("goto_equip_item");
    k.act("goto_hair");
    EXPECT_TRUE(k.grid()->waiting);
    EXPECT_TRUE(k.grid()->tree_items.empty());
    bhv_opInvNew(k.c(), "h", "1-2");
    k.r.step();
    EXPECT_FALSE(k.grid()->waiting);
    EXPECT_EQ(tiles(k).size(), 2u);
}

TEST(CosmeticsGrid, AGridWithoutItsScreenRemovesItselfAndOnlyItsOwnTiles) {
    CharacterRig k;
    open_grid(k, "1-2", "goto_hair");
    // Opened by something other than the grid, to show that the grid's clean-up reaches only its
    // own tiles.
    open_information_box(k.c(), {16, 400, "From the server", "", rt::kNone, 0, false});
    k.act("back");
    EXPECT_EQ(k.grid(), nullptr);
    EXPECT_FALSE(k.c().world.any(obj_nu_inv_item::kTypeName));
    EXPECT_TRUE(k.c().world.any(obj_modal_dialog::kTypeName)) << "the dialog outlives the grid";
    // A grid made without a screen behind it. It must be gone one step after the menus are closed.
    auto* lone = k.c().world.create<obj_nu_inventory>(0, 0);
    ASSERT_NE(lone, nullptr);
    close_every_menu(k.c());
    k.r.step();
    EXPECT_FALSE(k.c().world.any(obj_nu_inventory::kTypeName));
}

} // namespace

namespace {

// Ties the table to the sheets: a row added with a look beyond the last frame fails here and not
// first on the screen. Frames count from zero, so a sheet of n frames serves looks 0 to n - 1,
// hence the strict comparison.
TEST(CosmeticsGrid, TheHatAndMaskSheetsHaveAPictureForEveryLookOfTheTable) {
    CharacterRig k;
    const base::Table& t = k.g().equipment_data;
    const rt::SpriteInfo* hats = k.c().assets.sprite_info(k.c().assets.sprite("spr_avatar_hat"));
    const rt::SpriteInfo* masks = k.c().assets.sprite_info(k.c().assets.sprite("spr_avatar_mask"));
    ASSERT_NE(hats, nullptr);
    ASSERT_NE(masks, nullptr);
    // Starts at row 1, leaving row 0 out.
    for (std::size_t row = 1; row < t.rows(); ++row) {
        const std::string& slot = t.at(row, 4);
        // Column 4 is the slot, read as text. Rows of other slots, such as the ship paints, do not
        // draw from these two sheets.
        if (slot != "0" && slot != "1") continue;
        const double look = base::to_number(t.at(row, 2));
        EXPECT_LT(look, (slot == "0" ? hats : masks)->frames) << "row " << row;
    }
}

// Checks column 1, the item's icon, against one shared sheet, so here no slot is skipped.
TEST(CosmeticsGrid, TheItemIconSheetHasAPictureForEveryItemOfTheTable) {
    CharacterRig k;
    const base::Table& t = k.g().equipment_data;
    const rt::SpriteInfo* icons = k.c().assets.sprite_info(k.c().assets.sprite("spr_cosmetic_items"));
    ASSERT_NE(icons, nullptr);
    for (std::size_t row = 1; row < t.rows(); ++row)
        EXPECT_LT(base::to_number(t.at(row, 1)), icons->frames) << "row " << row;
}

} // namespace
