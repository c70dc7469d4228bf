// A node of a tree view (upgrade trees, prestige and premium trees, item grids).
//
// Nodes live on a plane larger than the canvas; panning moves their room positions. The view's renderer
// draws them clipped to its canvas, so a node draws nothing of its own.
#pragma once

#include <string>

#include "runtime/instance.h"

class obj_tree_item : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_tree_item";
    static constexpr int kDepth = -500;

    double width = 32, height = 32;
    std::string name;
    int current = 0; // 1 marks the equipped item; the renderer's selected flag
    double zazz_time = 0;
    double drag_offsetX = 0, drag_offsetY = 0;

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context&) override {}
};
