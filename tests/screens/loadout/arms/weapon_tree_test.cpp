// The upgrade trees: where every weapon's node stands, what it holds, how it is drawn, and which taps
// open its dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table.h"
#include "core/state/globals.h"
#include "screens/loadout/arms/obj_weapon_tree_dialog.h"
#include "screens/loadout/arms/weapon_tree_grid.h"
#include "screens/loadout/renderers/weapon_tree_item_draw.h"
#include "support/weapon_trees.h"

namespace {

using test::tree_node;

// All 45 arms are met, so reveal flags play no part in the tests that use this.
const std::string kAllMet(45, '1');

// An offset in grid cells, where a column is 38 pixels wide and a tier 64 high. Negative values
// lie to the left or below.
struct Placed {
    double id;
    double columns, tiers; // from the equipped node: columns right, tiers up
};

// Only the equipped node has a fixed place; the others are measured from it. Weapon 3 seen from
// weapon 0 is {-1, 3}, so it must stand 38 pixels left and 192 pixels up.
TEST(WeaponTree, NodesStandOnTheGridAroundTheEquippedWeaponInTheCanvasMiddle) {
    struct Case {
        const char* screen;
        const char* equipped;
        double shift; // the equipped node's left of the canvas's middle
        std::vector<Placed> others;
    };
    // The same grid is seen from several equipped weapons, and the rows must agree. From weapon 41
    // the root lies 4 columns right and 20 tiers down, and weapon 44 lies 8 columns right, which
    // puts 44 at {4, 20} from the root, as the first row says. The missile tree's shift of 19 is
    // half a column.
    const Case cases[] = {
        {"obj_arms_menu", "0", 0, {{2, 0, 2}, {3, -1, 3}, {6, 2, 4}, {44, 4, 20}}},
        {"obj_arms_menu", "2", 0, {{0, 0, -2}, {4, 1, 1}, {31, -3, 15}, {40, 5, 17}}},
        {"obj_arms_menu", "41", 0, {{44, 8, 0}, {37, -1, -1}, {32, 7, -3}, {0, 4, -20}}},
        {"obj_missile_menu", "0", 19, {{7, 0, 7}, {8, -1, 8}, {11, 2, 9}}},
        {"obj_missile_menu", "7", 19, {{9, 1, 1}, {10, -2, 2}, {0, 0, -7}}},
        {"obj_missile_menu", "33", 19, {{32, -2, 0}, {31, 1, -1}, {0, -1, -20}}},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        const test::OpenTree t = test::open_weapon_tree(r, k.screen, k.equipped, kAllMet);
        ASSERT_NE(t.view, nullptr) << k.screen;
        const obj_weapon_tree_item* centre = tree_node(r.c(), std::stod(k.equipped));
        ASSERT_NE(centre, nullptr);
        // It is the node's own x and y that land on the canvas's middle, not the centre of its
        // box.
        EXPECT_DOUBLE_EQ(centre->x, t.view->x + t.view->width / 2 - k.shift) << k.screen << " " << k.equipped;
        EXPECT_DOUBLE_EQ(centre->y, t.view->y + t.view->height / 2) << k.screen << " " << k.equipped;
        for (const Placed& p : k.others) {
            const obj_weapon_tree_item* node = tree_node(r.c(), p.id);
            ASSERT_NE(node, nullptr) << p.id;
            EXPECT_DOUBLE_EQ(node->x - centre->x, p.columns * 38)
                << k.screen << " " << k.equipped << " " << p.id;
            // The subtraction is turned round because y grows downwards while tiers count upwards.
            EXPECT_DOUBLE_EQ(centre->y - node->y, p.tiers * 64)
                << k.screen << " " << k.equipped << " " << p.id;
        }
    }
}

// The ids cover one past the table, one below zero and one far too large to be used as an index.
// Each must leave the full tree of 45 nodes, placed as if weapon 0 were equipped.
TEST(WeaponTree, AnEquippedIdTheGridDoesNotHoldCentresTheTreeOnItsRoot) {
    for (const char* wild : {"99", "-1", "1000000000"}) {
        uitest::UiRig r;
        const test::OpenTree t = test::open_weapon_tree(r, "obj_arms_menu", wild, kAllMet);
        ASSERT_NE(t.view, nullptr) << wild;
        const obj_weapon_tree_item* root = tree_node(r.c(), 0);
        ASSERT_NE(root, nullptr);
        EXPECT_DOUBLE_EQ(root->x, t.view->x + t.view->width / 2) << wild;
        EXPECT_DOUBLE_EQ(root->y, t.view->y + t.view->height / 2) << wild;
        EXPECT_EQ(t.view->tree_items.size(), 45U);
        // Centring on the root must not mark it as equipped, so no node may have current set.
        for (rt::InstanceId id : t.view->tree_items)
            EXPECT_EQ(r.c().world.find_as<obj_weapon_tree_item>(id)->current, 0) << wild;
    }
}

// The grid limits the tree, not the length of the table: 45 arms rows plus 5 extra still make 45
// nodes, and 34 missile rows plus 3 still make 34.
TEST(WeaponTree, EveryShippedRowGetsANodeAndRowsPastTheGridNone) {
    struct Case {
        const char* screen;
        std::size_t extra_rows; // appended to the shipped table
        std::size_t nodes;
    };
    const Case cases[] = {
        {"obj_arms_menu", 0, 45},
        {"obj_missile_menu", 0, 34},
        {"obj_arms_menu", 5, 45},
        {"obj_missile_menu", 3, 34},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        const bool arms = std::string(k.screen) == "obj_arms_menu";
        // A reference, so that assigning to it below changes the table the screen itself reads.
        base::Table& table = arms ? r.g().arms_data : r.g().missile_data;
        std::vector<std::vector<std::string>> rows;
        // The loop includes item_count because row 0 is the header and the items fill rows 1 to
        // item_count. Only the name and damage cells are copied, so the other cells of these rows
        // are absent and the nodes must be made without them.
        for (std::size_t i = 0; i <= table.item_count(); ++i)
            rows.push_back({table.at(i, 0), table.at(i, 1)});
        for (std::size_t i = 0; i < k.extra_rows; ++i)
            rows.push_back({"Extra " + std::to_string(i), "1", "0", "0", "2", "5", "1", "Shot", "0", "0", "0",
                            "0", "center"});
        // The table has to be replaced before the tree opens, since opening it is what makes the
        // nodes.
        table = base::Table(rows);
        const test::OpenTree t = test::open_weapon_tree(r, k.screen, "0", "");
        ASSERT_NE(t.view, nullptr);
        EXPECT_EQ(t.view->tree_items.size(), k.nodes) << k.screen << " +" << k.extra_rows;
        EXPECT_EQ(r.c().world.count(obj_weapon_tree_item::kTypeName), static_cast<long long>(k.nodes));
        // Ids start at 0, so the node count is also the first id past the grid, and it must have
        // no node.
        EXPECT_EQ(tree_node(r.c(), static_cast<double>(k.nodes)), nullptr);
    }
}

// A word is matched exactly: Center with a capital draws nothing, just like an empty cell.
// left_branch is not a pair of branches but a left connector with a side link, while branch alone
// gives left and right.
TEST(WeaponTree, ConnectorWordsNameTheConnectorsANodeDraws) {
    struct Case {
        const char* word;
        weapons::Connectors links;
    };
    const Case cases[] = {
        {"center", {.top = true}},
        {"branch", {.left = true, .right = true}},
        {"left_branch", {.left = true, .side = true}},
        {"left", {.left = true}},
        {"right", {.right = true}},
        {"side", {.side = true}},
        {"end", {}},
        {"", {}},
        {"Center", {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(weapons::connectors_of(k.word), k.links) << k.word;
}

TEST(WeaponTree, NodesHoldTheirRowsFiguresRevealAndEquippedMark) {
    uitest::UiRig r;
    // Weapons 0, 2 and 3 met; 1 not; 4 and on past the end of the flags.
    test::open_weapon_tree(r, "obj_arms_menu", "3", "1011");
    // dark and current are independent marks, and the last four values are the connectors. The
    // rows cover a straight node, each kind of branch and, with weapon 41, a node without
    // connectors.
    struct Expect {
        double id;
        int dark, current;
        const char* beam;
        double sprite;
        const char* chance;
        const char* mult;
        int top, left, right, side;
    };
    // Flag 1 is the string's only 0, and ids from 4 up have no flag at all, which must read as not
    // met. Sprite numbers belong to the weapon's kind and not to its id: weapon 4 is beam 0 and
    // weapon 41 is shot 22.
    const Expect expects[] = {
        {0, 0, 0, "Shot", 0, "1taps", "x2", 1, 0, 0, 0},   {1, 1, 0, "Shot", 1, "1taps", "x2", 1, 0, 0, 0},
        {2, 0, 0, "Shot", 2, "1taps", "x2", 0, 1, 1, 0},   {3, 0, 1, "Shot", 3, "1taps", "x2", 0, 1, 0, 1},
        {4, 1, 0, "Beam", 0, "8taps", "x3", 0, 0, 1, 0},   {6, 1, 0, "Beam", 2, "8taps", "x4", 0, 1, 0, 0},
        {41, 1, 0, "Shot", 22, "1taps", "x7", 0, 0, 0, 0},
    };
    for (const Expect& e : expects) {
        const obj_weapon_tree_item* n = tree_node(r.c(), e.id);
        ASSERT_NE(n, nullptr) << e.id;
        EXPECT_EQ(n->dark, e.dark) << e.id;
        EXPECT_EQ(n->current, e.current) << e.id;
        EXPECT_EQ(n->beam, e.beam) << e.id;
        EXPECT_DOUBLE_EQ(n->sprite_number, e.sprite) << e.id;
        EXPECT_EQ(n->critical_chance, e.chance) << e.id;
        EXPECT_EQ(n->critical_mult, e.mult) << e.id;
        // Comparing the four connectors as one vector makes a failure print them all together.
        EXPECT_EQ((std::vector{n->has_top, n->has_left, n->has_right, n->has_side}),
                  (std::vector{e.top, e.left, e.right, e.side}))
            << e.id;
    }
    EXPECT_EQ(tree_node(r.c(), 5)->base_damage_string, "170K");
}

// The eight zeros put the only 1 at index 8, so missile 8 is revealed and missile 7 is dark.
TEST(WeaponTree, MissileNodesShowSecondsAndTheirRevealFlags) {
    uitest::UiRig r;
    test::open_weapon_tree(r, "obj_missile_menu", "8", "000000001");
    const obj_weapon_tree_item* swarm = tree_node(r.c(), 8);
    ASSERT_NE(swarm, nullptr);
    // Missiles show their interval where arms show taps. A whole number of seconds has no decimals
    // and any other has two, as in 2.30secs for missile 7.
    EXPECT_EQ(swarm->critical_chance, "2secs");
    EXPECT_EQ(swarm->critical_mult, "x3");
    EXPECT_DOUBLE_EQ(swarm->sprite_number, 8);
    EXPECT_EQ(swarm->dark, 0);
    EXPECT_EQ(swarm->current, 1);
    EXPECT_EQ(tree_node(r.c(), 7)->critical_chance, "2.30secs");
    EXPECT_EQ(tree_node(r.c(), 7)->dark, 1);
    EXPECT_EQ(tree_node(r.c(), 8)->has_side, 1);
}

} // namespace

namespace {

// One sprite call, placed relative to a node so that expectations hold wherever the tree is
// centred. order is the call's place in the whole frame.
struct Drawn {
    rt::SpriteId sprite;
    int frame;
    double x, y; // from the node's position on the canvas
    int color;
    std::size_t order;
};

// The sprites drawn onto the tree's canvas in the last frame, relative to one node.
std::vector<Drawn> canvas_sprites(uitest::UiRig& r, const obj_tree_view& view,
                                  const obj_weapon_tree_item& node) {
    std::vector<Drawn> out;
    // A starting value until the first Clear names the target being drawn. Sprites sent to any
    // other target, such as the screen, are passed over.
    int canvas = -2;
    std::size_t i = 0;
    for (const platform::DrawCall& call : r.platform().renderer.frame()) {
        // Counts every call, including those skipped below, and starts at 1. Orders therefore rise
        // through the frame and 0 stays free to mean before everything.
        ++i;
        if (call.kind == platform::DrawCall::Kind::Clear) canvas = call.target;
        if (call.kind != platform::DrawCall::Kind::Sprite || call.target != canvas) continue;
        // The view's position is taken off the node's to get its place on the canvas, and that is
        // taken off the call's. A sprite drawn at the node's own position comes out as 0, 0.
        out.push_back(
            {call.sprite, call.frame, call.x - (node.x - view.x), call.y - (node.y - view.y), call.color, i});
    }
    return out;
}

// All four values must match exactly, with no tolerance for positions. The result points into
// `drawn`, so it is valid only as long as that vector is, and it is null when nothing matches.
const Drawn* find_drawn(const std::vector<Drawn>& drawn, rt::SpriteId sprite, int frame, double x, double y) {
    for (const Drawn& d : drawn)
        if (d.sprite == sprite && d.frame == frame && d.x == x && d.y == y) return &d;
    return nullptr;
}

} // namespace

TEST(WeaponTree, TheRendererDrawsConnectorsBoxIconAndHelpMarkInOrder) {
    // A sprite expected at an offset from the node. Its colour is checked only where it tells a
    // weapon in full colour from a silhouette.
    struct Piece {
        const char* sprite;
        int frame;
        double x, y;
        int color; // -1: any
    };
    struct Case {
        const char* flags;
        double id;
        std::vector<Piece> drawn;
        std::vector<Piece> not_drawn;
    };
    // The same icon frame serves both looks: white leaves its colours as they are and black turns
    // it into a silhouette. The box changes frame too: 0 for a met weapon, 1 for the equipped one
    // and 2 for one not yet met.
    const int white = rt::c_white, black = rt::c_black;
    // Weapon 3 is equipped. 2 branches (left and right), 3 branches left with a side link, 1 goes straight
    // up, 4 (a beam) goes right.
    const Case cases[] = {
        {"1011",
         2,
         {{"spr_leftright_dark_tree", 0, 16, 0, -1},
          {"spr_leftright_dark_tree", 1, 40, 0, -1},
          {"spr_dark_tree_item", 0, 0, 16, -1},
          {"spr_shots", 2, 28, 44, white},
          {"spr_dark_tree_help", 0, 42, 49, -1}},
         {}},
        {"1011",
         1,
         {{"spr_tree_vertical_dark", 0, 26, -10, -1},
          {"spr_dark_tree_item", 2, 0, 16, -1},
          {"spr_shots", 1, 28, 44, black}},
         {{"spr_dark_tree_help", 0, 42, 49, -1}}},
        {"1011",
         3,
         {{"spr_leftright_dark_tree", 0, 16, 0, -1},
          {"spr_tree_side_dark", 0, 50, 43, -1},
          {"spr_dark_tree_item", 1, 0, 16, -1},
          {"spr_shots", 3, 28, 44, white},
          {"spr_dark_tree_help", 0, 42, 49, -1}},
         {}},
        {"1011",
         4,
         {{"spr_leftright_dark_tree", 1, 40, 0, -1},
          {"spr_dark_tree_item", 2, 0, 16, -1},
          {"spr_beams", 0, 28, 44, black}},
         {}},
        // The equipped weapon not yet met: the highlighted box and its icon in colour, but no help mark.
        {"",
         3,
         {{"spr_dark_tree_item", 1, 0, 16, -1}, {"spr_shots", 3, 28, 44, white}},
         {{"spr_dark_tree_help", 0, 42, 49, -1}}},
    };
    for (const Case& k : cases) {
        uitest::UiRig r;
        const test::OpenTree t = test::open_weapon_tree(r, "obj_arms_menu", "3", k.flags);
        ASSERT_NE(t.view, nullptr);
        // The frame read below must have been drawn with the tree already open, hence one more
        // step.
        r.step();
        const obj_weapon_tree_item* node = tree_node(r.c(), k.id);
        ASSERT_NE(node, nullptr);
        const std::vector<Drawn> drawn = canvas_sprites(r, *t.view, *node);
        // Orders start at 1, so the first piece passes against 0.
        std::size_t last = 0;
        for (const Piece& p : k.drawn) {
            const Drawn* d = find_drawn(drawn, r.c().assets.sprite(p.sprite), p.frame, p.x, p.y);
            ASSERT_NE(d, nullptr) << k.id << " " << p.sprite << " " << p.frame;
            if (p.color >= 0) {
                EXPECT_EQ(d->color, p.color) << k.id << " " << p.sprite;
            }
            // Each piece must come later in the frame than the one listed before it, so the rows
            // run from back to front: connectors, box, icon, help mark. Swapping two draws would
            // let one cover the other and fails here, even with every sprite in its place.
            EXPECT_GT(d->order, last) << k.id << " " << p.sprite << " out of order";
            last = d->order;
        }
        for (const Piece& p : k.not_drawn)
            EXPECT_EQ(find_drawn(drawn, r.c().assets.sprite(p.sprite), p.frame, p.x, p.y), nullptr) << k.id;
    }
}

// Missiles use their own sheet at a third of its size, with the missile's id as the frame and the
// icon at the same 28 pixels across as for arms.
TEST(WeaponTree, TheMissileRendererTakesTheMissileSheetAtAThird) {
    uitest::UiRig r;
    const test::OpenTree t = test::open_weapon_tree(r, "obj_missile_menu", "8", "111111111");
    ASSERT_NE(t.view, nullptr);
    r.step();
    const obj_weapon_tree_item* node = tree_node(r.c(), 8);
    ASSERT_NE(node, nullptr);
    const rt::SpriteId missiles = r.c().assets.sprite("spr_missiles");
    int found = 0;
    for (const platform::DrawCall& call : r.platform().renderer.frame())
        if (call.kind == platform::DrawCall::Kind::Sprite && call.sprite == missiles && call.frame == 8) {
            ++found;
            EXPECT_DOUBLE_EQ(call.xscale, 1.0 / 3);
            EXPECT_DOUBLE_EQ(call.x, node->x - t.view->x + 28);
        }
    // The loop looks at the whole frame and not just the canvas, so this also fails if missile 8's
    // picture is drawn a second time anywhere else. A count of 0 would mean that the checks inside
    // the loop never ran.
    EXPECT_EQ(found, 1);
}
