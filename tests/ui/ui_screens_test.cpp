// Screenshots of the toolkit on the software renderer: a modal dialog, a help dialog, a menu screen, a
// scrolling list and a tree view, at three view widths.
//
// Every run draws the scenes and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "support/ui_sdl_rig.h"
#include "ui/drawing.h"
#include "ui/obj_branching_menu.h"
#include "ui/obj_help_dialog.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

using uitest::SdlUiRig;

constexpr int kGold = rt::make_color(0xFF, 0xD2, 0x4A);
constexpr int kPale = rt::make_color(0xBD, 0xE6, 0xF5);

// --- stand-in content of the screens the loadout and progression screens will fill ----------------------

// A drone row: an icon in a frame, its name and line of text, and its price in the pulsing colour.
void draw_drone_row(rt::Context& c, obj_scrollable_panel& row, double item_type, double left, double top,
                    const std::string& cost, double level, double gold_shake, double, const std::string& text,
                    double) {
    // Everything is placed from `left` and `top`, the origin the caller passes, and not from row.x
    // and row.y, so the drawing is right wherever the caller puts the row.
    draw_sprite_rectangle(c, c.assets.sprite("spr_icon_frame"), 0, left + 8, top + 12, left + 88, top + 92,
                          10, 10, 10, 10);
    c.draw.set_color(rt::make_color(0x3C, 0xC8, 0xFF));
    // Gives the icons three sizes in turn: types 0, 1 and 2 have radius 14, 17 and 20, and type 3
    // starts again at 14.
    c.draw.circle(left + 48, top + 52, 14 + 3 * std::fmod(item_type, 3.0), true);
    c.draw.circle(left + 48, top + 52, 5, false);
    c.draw.set_font(c.assets.font("fnt_title_small"));
    c.draw.set_color(rt::c_white);
    draw_text_outline(c, left + 104, top + 10, "Drone Mk " + std::to_string(static_cast<int>(level)), 2,
                      rt::c_black);
    c.draw.set_font(c.assets.font("fnt_text_small"));
    c.draw.set_color(kPale);
    // Wraps the text early enough to leave room for the price. A row 366 wide has lines of up to
    // 166, ending at 270, while the price ends at 338.
    draw_text_outline_ext(c, left + 104, top + 44, text, 2, rt::c_black, 22, row.width - 200);
    c.draw.set_font(c.assets.font("fnt_price"));
    c.draw.set_halign(rt::HAlign::Right);
    c.draw.set_color(row.zazz_time > 0 ? row.or_color : kGold);
    // Right-aligned, so prices of different lengths share one edge. The shake moves only the
    // price; the rest of the row stays still.
    draw_text_outline(c, left + row.width - 28 + gold_shake, top + 40, cost, 2, rt::c_black);
    // Alignment stays set after the call, and the name at the top of the next row is drawn without
    // setting it, so it has to be put back.
    c.draw.set_halign(rt::HAlign::Left);
}

// A tree node that also knows the node above it. The root keeps parent 0, for which the connector
// finds no instance and draws no line.
class ShotNode : public obj_tree_item {
public:
    rt::InstanceId parent = 0;
};

void draw_node(rt::Context& c, obj_tree_item& node, int, int selected, double ox, double oy) {
    // From room to canvas coordinates: (ox, oy) is taken off once here and everything below uses
    // the result.
    const double x = node.x - ox, y = node.y - oy;
    draw_sprite_rectangle(c, c.assets.sprite(selected ? "spr_picture_frame" : "spr_icon_frame"), 0, x, y,
                          x + node.width, y + node.height, selected ? 24 : 10, selected ? 24 : 10,
                          selected ? 24 : 10, selected ? 24 : 10);
    c.draw.set_color(selected ? kGold : rt::make_color(0x3C, 0xC8, 0xFF));
    c.draw.circle(x + node.width / 2, y + node.height / 2, 12, false);
    c.draw.set_font(c.assets.font("fnt_text_smallest"));
    c.draw.set_halign(rt::HAlign::Center);
    c.draw.set_color(rt::c_white);
    draw_text_outline(c, x + node.width / 2, y + node.height + 6, node.name, 1, rt::c_black);
}

void draw_connector(rt::Context& c, obj_tree_item& node, int, int, double ox, double oy) {
    // An unchecked cast, valid because tree_scene fills the view with ShotNode instances only. A
    // plain obj_tree_item in that list would make it undefined behaviour.
    const auto& n = static_cast<ShotNode&>(node);
    const rt::Instance* up = c.world.find(n.parent);
    if (!up) return;
    c.draw.set_color(rt::make_color(0x2A, 0x6E, 0x9A));
    // From the middle of the node's top edge to the middle of its parent's bottom edge. The node's
    // own size stands in for the parent's, so all nodes must be equally large, as the 56 by 56
    // ones of tree_scene are.
    c.draw.line(n.x + n.width / 2 - ox, n.y - oy, up->x + n.width / 2 - ox, up->y + n.height - oy, 3);
}

// Passes the connector to the canvas drawing, so the lines get the same kind of offset as the
// nodes and move with them when the tree is panned.
class ShotTree : public obj_tree_view {
public:
    void on_draw(rt::Context& c) override { draw_canvas(c, &draw_connector); }
};

// --- the scenes -------------------------------------------------------------------------------------------

struct Scene {
    const char* name;
    // Receives the view width, from which the scenes work out their sizes, so one builder serves
    // all three widths.
    std::function<void(SdlUiRig&, double)> build;
    int settle; // steps until everything has arrived
};

// The failure is recorded with EXPECT, since gtest's ASSERT macros can be used only in functions
// that return void and this one returns the pointer.
template <class T> T* make(SdlUiRig& r, const char* type, double x, double y) {
    T* made = r.c().world.create_as<T>(type, x, y);
    EXPECT_NE(made, nullptr) << type;
    return made;
}

void dialog_scene(SdlUiRig& r, double vw) {
    auto* d = make<obj_modal_dialog>(r, "obj_modal_dialog", 32, 128);
    // Leaves 32 on the right to match x = 32 on the left: at a view width of 430 the dialog is 366
    // wide and ends at 398.
    d->width = vw - 64;
    d->height = 456;
    d->depth = -100;
    d->title_string = "Missile Menu";
    d->body_string = "Unlocked at level 20";
    d->action = "close";
}

void help_scene(SdlUiRig& r, double vw) {
    auto* d = make<obj_help_dialog>(r, "obj_help_dialog", 16, 228);
    d->width = vw - 32;
    d->height = 456;
    d->depth = -100;
    d->help_index = 0;
    d->draw_things = 0;
    d->title_string = "Generous Mode";
    // The hash is a line break for the toolkit's text drawing, so this body has two paragraphs,
    // each of which may wrap further.
    d->body_string = "While Generous Mode is on, part of every gold drop you pick up goes to the players "
                     "flying with you.#Their thanks come back as a bonus on every wave you clear together.";
}

void menu_scene(SdlUiRig& r, double vw) {
    r.c().world.create("obj_menu_controller", 0, 0);
    auto* menu = make<obj_branching_menu>(r, "obj_branching_menu", 0, 576);
    menu->menu_title = "ARMS";
    menu->nameplate_sprite = 0;
    menu->draw_or = 1;
    // 112 is two outer margins of 40 and a gap of 32. At 430 each card is 159 wide; the second
    // starts at 231 and ends at 390, again 40 from the edge.
    const double card_w = (vw - 112) / 2;
    for (int i = 0; i < 2; ++i) {
        auto* card = make<obj_tappable_panel>(r, "test_panel", 40 + i * (card_w + 32), 576 + 130);
        card->width = card_w;
        card->height = 320;
        card->x_start = card_w / 2 - 48;
    }
}

void scroll_scene(SdlUiRig& r, double vw) {
    auto* menu = make<obj_menu>(r, "obj_menu", 0, 256);
    menu->menu_title = "DRONE";
    menu->nameplate_sprite = 2;
    const char* texts[] = {"Fires a light pulse at the nearest enemy.",
                           "Twin barrels, faster reload.",
                           "Locks on to bosses first.",
                           "Shields its lane for a moment.",
                           "Marks targets for critical hits.",
                           "Harvests loot from the field."};
    std::vector<obj_scrollable_panel*> rows;
    for (int i = 0; i < 6; ++i) {
        // Rows are 128 apart and 120 high, which leaves gaps of 8. The first starts at 296, 60
        // above the clip line at 356, so the picture shows a row cut in half.
        auto* row = make<obj_scrollable_panel>(r, "test_row", 32, 256 + 100 + 128.0 * i - 60);
        row->width = vw - 64;
        row->height = 120;
        row->y_start = 256 + 100;
        row->draw_image = r.c().assets.sprite("spr_scroll_panel_window");
        row->draw_size = 16;
        row->draw_viewport = 0;
        // One row in the other style, so that both appear in the same picture.
        row->scroller_style = i == 2 ? 1 : 0;
        row->gfx_script = &draw_drone_row;
        row->item_type = i;
        row->level = i + 1;
        // The prices grow with the square of the position, 150, 600, 1350 up to 5400, which tries
        // the right-aligned column with three and four digits.
        row->cost_string = std::to_string(150 * (i + 1) * (i + 1));
        row->damage_string = texts[i];
        // 200 steps far outlast the 3 this scene settles for, so the fourth row is certain to be
        // caught with its price in the pulsing colour.
        row->zazz_time = i == 3 ? 200 : 0;
        row->zazz_gold = i == 3 ? 1 : 0;
        rows.push_back(row);
    }
    // Done after all the rows exist, because every group lists every id.
    for (auto* row : rows)
        for (auto* member : rows)
            row->my_scroll_group.push_back(member->id());
}

void tree_scene(SdlUiRig& r, double vw) {
    auto* menu = make<obj_menu>(r, "obj_menu", 0, 256);
    menu->menu_title = "ARMS";
    auto* view = make<ShotTree>(r, "shot_tree_view", 50, 256 + 84);
    view->width = vw - 100;
    view->height = 544;
    view->draw_script = &draw_node;
    const char* names[] = {"Blaster", "Twin Gun", "Pulse Beam", "Quad Gun", "Spread", "Long Beam", "Wave"};
    // Indices into the same arrays, with -1 for the root. A parent must come before its children,
    // since its id is read from tree_items while the list is still being filled.
    const int parents[] = {-1, 0, 0, 1, 1, 2, 2};
    const double tier_y[] = {40, 200, 200, 360, 360, 360, 360};
    const double mid = 50 + view->width / 2, w = view->width;
    // Centres of the nodes, in fractions of the view's width so that the tree spreads with it. At
    // a width of 330 the second tier is at 132.5 and 297.5; half a node, 28, is taken off when
    // they are made.
    const double xs[] = {mid,         mid - w / 4, mid + w / 4,    mid - 3 * w / 8,
                         mid - w / 8, mid + w / 8, mid + 3 * w / 8};
    for (int i = 0; i < 7; ++i) {
        auto* node = make<ShotNode>(r, "shot_tree_item", xs[i] - 28, 256 + 84 + tier_y[i]);
        node->width = 56;
        node->height = 56;
        node->name = names[i];
        node->current = i == 1 ? 1 : 0;
        if (parents[i] >= 0) node->parent = view->tree_items[static_cast<std::size_t>(parents[i])];
        view->tree_items.push_back(node->id());
    }
}

struct ScreenCase {
    // The screen size handed to the rig; `width` is the view width it must lead to. With the view
    // 928 high, 1080x1920 gives 928 * 1080 / 1920 = 522.
    const char* screen;
    int width;
};

class UiScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UiScreens, DrawsEveryScene) {
    SdlUiRig r(std::string("screen=") + GetParam().screen);
    rt::Context& c = r.c();
    // Both types are declared under their base type and bound to their classes before finalize,
    // and have to be known before tree_scene creates instances by these names.
    c.types.declare("shot_tree_view", "obj_tree_view", -200);
    c.types.define_as<ShotTree>("shot_tree_view");
    c.types.declare("shot_tree_item", "obj_tree_item", -500);
    c.types.define_as<ShotNode>("shot_tree_item");
    ASSERT_TRUE(c.types.finalize().empty());
    // Stops the test at once, because the scenes are laid out for the parameter's width and would
    // not fit any other view.
    ASSERT_EQ(ui::view_width(c), GetParam().width);
    c.room().background_color = rt::make_color(0x0A, 0x0E, 0x1E);
    const char* out_dir = std::getenv("TB_SCREENS_DIR");
    const std::vector<Scene> scenes = {{"dialog", dialog_scene, 3},
                                       {"help", help_scene, 3},
                                       {"menu", menu_scene, 14},
                                       {"scroll", scroll_scene, 3},
                                       {"tree", tree_scene, 3}};
    for (const Scene& scene : scenes) {
        // The scenes share one world, so each begins by removing what the last one left, except
        // persistent instances. Destroying one instance can take others with it, as a tree view
        // does with its nodes, hence the check for alive.
        for (const auto& p : c.world.instances())
            if (p->alive() && !p->persistent) c.world.destroy(p.get());
        // Lets a step pass between the removal and the new scene, so the two do not fall into the
        // same one.
        r.step();
        scene.build(r, GetParam().width);
        r.step(scene.settle);
        const platform::Image shot = r.renderer().frame_image();
        EXPECT_EQ(shot.width, GetParam().width) << scene.name;
        EXPECT_EQ(shot.height, 928) << scene.name;
        // Without the variable getenv returns null and the test only draws and checks. With it,
        // names such as ui_tree_696.png keep the scenes and widths apart.
        if (out_dir) {
            EXPECT_TRUE(r.sdl.save_png(std::string(out_dir) + "/ui_" + scene.name + "_" +
                                       std::to_string(GetParam().width) + ".png"));
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(r.renderer().problems().empty()) << r.renderer().problems().front();
}

INSTANTIATE_TEST_SUITE_P(Widths, UiScreens,
                         ::testing::Values(ScreenCase{"1170x2532", 430}, ScreenCase{"1080x1920", 522},
                                           ScreenCase{"768x1024", 696}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                             // Names the cases View430, View522 and View696. gtest needs these
                             // names to be unique, so two cases must not share a width.
                             return "View" + std::to_string(p.param.width);
                         });

} // namespace
