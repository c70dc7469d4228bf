// A rectangular canvas showing a plane of nodes larger than itself, panned by dragging anywhere.
//
// Derived views build their nodes (kBuildNodesOp) and name the renderer that draws one node. The base owns
// the panning (a hold anywhere on the view moves every node with the pointer, without limits), the
// clipping to the canvas and the drawing loop. Destroying a view destroys every node of every tree and
// every dialog (a node dialog must not outlive its tree); a child may replace that rule.
#pragma once

#include <vector>

#include "runtime/draw.h"
#include "runtime/instance.h"

class obj_tree_item;

// Draws one node. In mode 0 it draws the node at (node x - offset x, node y - offset y), in canvas
// coordinates; other modes (dialogs that show a single node) draw at the target's origin.
using NodeRenderer = void (*)(rt::Context& c, obj_tree_item& node, int mode, int selected, double offset_x,
                              double offset_y);

class obj_tree_view : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_tree_view";
    static constexpr int kDepth = -200;
    // Operation: the derived view builds its nodes.
    static constexpr int kBuildNodesOp = 0;
    static constexpr int kCanvasColor = rt::make_color(0x22, 0x1C, 0x23); // dark violet grey

    double width = 0, height = 0;
    std::vector<rt::InstanceId> tree_items; // the nodes, in the order the derived view made them
    NodeRenderer draw_script = nullptr;
    // Connector renderer of the views that draw paths between nodes, in a drawing of their own.
    NodeRenderer draw_path_script = nullptr;
    int draw_style = 0; // look of the derived view (the branching menu sets 2 or 4)
    int dragging = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

    // The live node at an index of tree_items; null past the end or for a removed node.
    [[nodiscard]] obj_tree_item* item(rt::Context& c, long long index) const;

protected:
    // Calls `fn` for every live node, in tree_items order.
    template <class F> void for_each_item(rt::Context& c, F&& fn) const {
        for (rt::InstanceId id : tree_items)
            if (obj_tree_item* node = item_by_id(c, id)) fn(*node);
    }
    // The canvas filled, with `before_nodes` (connectors; may be null) and then draw_script called for
    // every node, shown at the view's position.
    void draw_canvas(rt::Context& c, NodeRenderer before_nodes);
    // The offsets the renderers get (connectors and nodes apart), and whether a node lying well outside
    // the canvas is left out; the plain form passes the view's position to both and draws every node.
    struct CanvasPlan {
        double path_x = 0, path_y = 0, node_x = 0, node_y = 0;
        bool cull = false;
    };
    void draw_canvas(rt::Context& c, NodeRenderer before_nodes, const CanvasPlan& plan);

private:
    [[nodiscard]] static obj_tree_item* item_by_id(rt::Context& c, rt::InstanceId id);
};
