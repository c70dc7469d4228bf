// A measuring overlay for laying out screens (toggled with F5 in every build).
//
// While it exists, every drag draws a line from where the pointer went down to where it is, labelled
// with the distance along x and y, and the release puts that distance on the clipboard as a comment
// line ("//60x-50"), ready to paste into layout code. It takes no part in input: whatever lies under it
// reacts as usual.
#pragma once

#include <string>

#include "runtime/instance.h"

class obj_ui_ruler : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_ui_ruler";

    int upped = 0; // 1 while a measurement is dragged
    double xStart = 0, yStart = 0;
    double xEnd = 0, yEnd = 0;

    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

    // The two distances joined by "x" ("60x-50").
    [[nodiscard]] std::string measure() const;
};
