// Our own display lettering for text that is part of a picture (the logo, captions on buttons).
//
// The letters are strokes on a grid ten units high, drawn as thick lines: an angular, chamfered
// face that suits the game and needs no font file, so the pictures do not change when a font library
// does. A laid-out line of lettering is a signed distance function like any other shape.
#pragma once

#include "assetgen/shapes.h"

#include <string_view>
#include <vector>

namespace assetgen {

struct LetterStyle {
    double cap = 20;       // cap height in pixels
    double weight = 1.6;   // stroke thickness in grid units (the grid is 10 units high)
    double slant = 0;      // sideways lean of the top per unit of height (0.2 leans right)
    double tracking = 2.2; // gap between letters in grid units
};

class Lettering {
public:
    // Upper-case letters, digits, space and . , ! ? : - + / ' are drawn; other characters leave a gap.
    Lettering(std::string_view text, LetterStyle style);

    // Extent of the ink, strokes included.
    [[nodiscard]] double width() const { return ink_right_ - ink_left_; }
    [[nodiscard]] double height() const { return ink_bottom_ - ink_top_; }

    // Moves the lettering so that its ink box starts at (left, top), or is centred on (cx, cy).
    void place(double left, double top);
    void centre_on(double cx, double cy);

    [[nodiscard]] double sdf(double x, double y) const;

private:
    struct Part {
        Point a, b;
    };
    struct Letter {
        std::vector<Part> parts;
        double left = 0, top = 0, right = 0, bottom = 0; // bounds of the centre lines
    };
    std::vector<Letter> letters_;
    double half_ = 1;
    double ink_left_ = 0, ink_top_ = 0, ink_right_ = 0, ink_bottom_ = 0;
    double dx_ = 0, dy_ = 0;
};

} // namespace assetgen
