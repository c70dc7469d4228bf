/*
 * Pans and draws a tree of nodes and cleans up after it. A hold stores node offsets first and then
 * moves the nodes with the pointer, until the release ends the drag. Drawing goes to a
 * canvas-sized surface in two passes, an optional one beneath the nodes and then the nodes, and
 * the surface is copied to the view's place.
 */
#include "ui/obj_tree_view.h"

#include <cmath>

#include "runtime/context.h"
#include "ui/obj_modal_dialog.h"
#include "ui/obj_tree_item.h"
#include "ui/ui_look.h"

void obj_tree_view::on_create(rt::Context&) {
    depth = kDepth;
}

// Removes tree items and dialogs from the whole world, not just the ids in `tree_items`.
void obj_tree_view::on_destroy(rt::Context& c) {
    c.world.destroy_all<obj_tree_item>();
    c.world.destroy_all<obj_modal_dialog>();
}

// The sign is tested before the cast, which would turn -1 into a huge index. Null also comes back
// when the listed node no longer exists.
obj_tree_item* obj_tree_view::item(rt::Context& c, long long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tree_items.size()) return nullptr;
    return item_by_id(c, tree_items[static_cast<std::size_t>(index)]);
}

obj_tree_item* obj_tree_view::item_by_id(rt::Context& c, rt::InstanceId id) {
    return c.world.find_as<obj_tree_item>(id);
}

// The first event moves nothing. With the view at x 100, the pointer at 300 and a node at 50, the
// offset is -150; moving the pointer to 320 puts the node at 70.
void obj_tree_view::on_global_hold(rt::Context& c, double px, double py) {
    if (dragging == 0) {
        dragging = 1;
        for_each_item(c, [&](obj_tree_item& node) {
            node.drag_offsetX = node.x - (px - x);
            node.drag_offsetY = node.y - (py - y);
        });
        return;
    }
    for_each_item(c, [&](obj_tree_item& node) {
        node.x = px - x + node.drag_offsetX;
        node.y = py - y + node.drag_offsetY;
    });
}

void obj_tree_view::on_global_release(rt::Context&, double, double) {
    dragging = 0;
}

void obj_tree_view::draw_canvas(rt::Context& c, NodeRenderer before_nodes) {
    draw_canvas(c, before_nodes, {.path_x = x, .path_y = y, .node_x = x, .node_y = y, .cull = false});
}

void obj_tree_view::draw_canvas(rt::Context& c, NodeRenderer before_nodes, const CanvasPlan& plan) {
    const int w = static_cast<int>(std::ceil(std::isfinite(width) ? width : 0));
    const int h = static_cast<int>(std::ceil(std::isfinite(height) ? height : 0));
    // A non-finite size was turned into 0 above, so it ends here too, before a surface is made.
    if (w <= 0 || h <= 0) return;
    const rt::SurfaceId canvas = c.draw.create_surface(w, h);
    c.draw.push_target(canvas);
    c.draw.clear(kCanvasColor, 1);
    // Drawing state lasts from one handler to the next; the renderers start from the same one.
    c.draw.set_text_style(ui::kRendererStart);
    // A full pass of its own, so that nothing it draws covers a node. It runs for all items even
    // when `cull` is set.
    if (before_nodes)
        for_each_item(c, [&](obj_tree_item& node) {
            before_nodes(c, node, 0, node.current, plan.path_x, plan.path_y);
        });
    // A node is left out once it lies past the canvas by more than a node and its label.
    auto near = [&](const obj_tree_item& n) {
        // For a canvas of 400 x 300, nodes are kept with x above -92 up to 464 and y above -64 up
        // to 384.
        return n.x > -92 && n.x + 64 <= w + 128 && n.y > -64 && n.y + 64 <= h + 148;
    };
    if (draw_script)
        for_each_item(c, [&](obj_tree_item& node) {
            if (plan.cull && !near(node)) return;
            // Set again for each node, so the style one node's renderer leaves behind does not
            // reach the next.
            c.draw.set_text_style(ui::kRendererStart);
            draw_script(c, node, 0, node.current, plan.node_x, plan.node_y);
        });
    c.draw.pop_target();
    // Undoes any opacity left by the renderers before the canvas is copied.
    c.draw.set_alpha(1);
    c.draw.surface(canvas, x, y);
    c.draw.free_surface(canvas);
}

void obj_tree_view::on_draw(rt::Context& c) {
    draw_canvas(c, nullptr);
}
