/*
 * Turns a string into one distance function for the whole line of text. The constructor looks up
 * each character's centre lines on the grid, leans and scales them to pixels, and stores them as
 * segments grouped by letter, along with the box of all the ink. The place functions only set an
 * offset, and sdf() subtracts that offset from the query point, so moving the text never touches
 * the stored segments. Stroke thickness is not part of the geometry: half of it widens the ink box
 * and is taken off the distance at the end.
 */
#include "assetgen/lettering.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace assetgen {

namespace {

using Line = std::vector<Point>;

// Each entry of lines is a separate pen stroke whose consecutive points are joined. The width runs
// from centre line to centre line and leaves out stroke thickness, so with the default tracking of
// 2.2 and weight of 1.6 two neighbouring upright strokes show a gap of 0.6 units.
struct GlyphShape {
    double width = 6;
    std::vector<Line> lines;
};

// Centre lines on a grid 10 units high: y 0 is the top of a capital, y 10 the baseline.
GlyphShape glyph(char c) {
    switch (c) {
    case 'A':
        return {6, {{{0, 10}, {0, 2}, {2, 0}, {4, 0}, {6, 2}, {6, 10}}, {{0, 6}, {6, 6}}}};
    // Drawn in one stroke: along the middle bar, round the lower bowl, up the stem and round the
    // upper bowl back to the bar.
    case 'B':
        return {6,
                {{{0, 5},
                  {4.5, 5},
                  {6, 6.5},
                  {6, 8.5},
                  {4.5, 10},
                  {0, 10},
                  {0, 0},
                  {4, 0},
                  {5.5, 1.5},
                  {5.5, 3.5},
                  {4, 5}}}};
    case 'C':
        return {6, {{{6, 0}, {2, 0}, {0, 2}, {0, 8}, {2, 10}, {6, 10}}}};
    case 'D':
        return {6, {{{0, 0}, {4, 0}, {6, 2}, {6, 8}, {4, 10}, {0, 10}, {0, 0}}}};
    case 'E':
        return {5.5, {{{5.5, 0}, {0, 0}, {0, 10}, {5.5, 10}}, {{0, 5}, {4.5, 5}}}};
    case 'F':
        return {5.5, {{{5.5, 0}, {0, 0}, {0, 10}}, {{0, 5}, {4.5, 5}}}};
    case 'G':
        return {6, {{{6, 0}, {2, 0}, {0, 2}, {0, 8}, {2, 10}, {6, 10}, {6, 5.5}, {3.5, 5.5}}}};
    case 'H':
        return {6, {{{0, 0}, {0, 10}}, {{6, 0}, {6, 10}}, {{0, 5}, {6, 5}}}};
    // Zero width is right for a single upright, as tracking alone keeps it apart from its
    // neighbours.
    case 'I':
        return {0, {{{0, 0}, {0, 10}}}};
    case 'J':
        return {5.5, {{{5.5, 0}, {5.5, 8}, {3.5, 10}, {2, 10}, {0, 8}}}};
    case 'K':
        return {6, {{{0, 0}, {0, 10}}, {{6, 0}, {1.5, 5}, {0, 5}}, {{1.5, 5}, {6, 10}}}};
    case 'L':
        return {5.5, {{{0, 0}, {0, 10}, {5.5, 10}}}};
    case 'M':
        return {7, {{{0, 10}, {0, 0}, {3.5, 4.5}, {7, 0}, {7, 10}}}};
    case 'N':
        return {6, {{{0, 10}, {0, 0}, {6, 10}, {6, 0}}}};
    // Strokes are not closed automatically, so a ring has to repeat its first point at the end.
    case 'O':
        return {6, {{{2, 0}, {4, 0}, {6, 2}, {6, 8}, {4, 10}, {2, 10}, {0, 8}, {0, 2}, {2, 0}}}};
    case 'P':
        return {6, {{{0, 10}, {0, 0}, {4.5, 0}, {6, 1.5}, {6, 4}, {4.5, 5.5}, {0, 5.5}}}};
    case 'Q':
        return {6,
                {{{2, 0}, {4, 0}, {6, 2}, {6, 8}, {4, 10}, {2, 10}, {0, 8}, {0, 2}, {2, 0}},
                 {{3.8, 7.8}, {6.2, 10.2}}}};
    case 'R':
        return {6,
                {{{0, 10}, {0, 0}, {4.5, 0}, {6, 1.5}, {6, 4}, {4.5, 5.5}, {0, 5.5}}, {{3.2, 5.5}, {6, 10}}}};
    case 'S':
        return {6,
                {{{6, 0},
                  {1.5, 0},
                  {0, 1.5},
                  {0, 3.5},
                  {1.5, 5},
                  {4.5, 5},
                  {6, 6.5},
                  {6, 8.5},
                  {4.5, 10},
                  {0, 10}}}};
    case 'T':
        return {6, {{{0, 0}, {6, 0}}, {{3, 0}, {3, 10}}}};
    case 'U':
        return {6, {{{0, 0}, {0, 8}, {2, 10}, {4, 10}, {6, 8}, {6, 0}}}};
    case 'V':
        return {6, {{{0, 0}, {3, 10}, {6, 0}}}};
    case 'W':
        return {8, {{{0, 0}, {2, 10}, {4, 3.5}, {6, 10}, {8, 0}}}};
    case 'X':
        return {6, {{{0, 0}, {6, 10}}, {{6, 0}, {0, 10}}}};
    case 'Y':
        return {6, {{{0, 0}, {3, 5}, {6, 0}}, {{3, 5}, {3, 10}}}};
    case 'Z':
        return {6, {{{0, 0}, {6, 0}, {0, 10}, {6, 10}}}};
    // The same ring as O, told apart by the short slash inside it.
    case '0':
        return {6,
                {{{2, 0}, {4, 0}, {6, 2}, {6, 8}, {4, 10}, {2, 10}, {0, 8}, {0, 2}, {2, 0}},
                 {{4.2, 3}, {1.8, 7}}}};
    case '1':
        return {3, {{{0, 2}, {2.5, 0}, {2.5, 10}}}};
    case '2':
        return {6, {{{0, 1.5}, {1.5, 0}, {4.5, 0}, {6, 1.5}, {6, 3.5}, {0, 10}, {6, 10}}}};
    case '3':
        return {6, {{{0, 0}, {6, 0}, {2.5, 4.5}, {4.5, 4.5}, {6, 6}, {6, 8.5}, {4.5, 10}, {0, 10}}}};
    case '4':
        return {6, {{{4.5, 10}, {4.5, 0}, {0, 7}, {6, 7}}}};
    case '5':
        return {6, {{{6, 0}, {0, 0}, {0, 4.5}, {4.5, 4.5}, {6, 6}, {6, 8.5}, {4.5, 10}, {0, 10}}}};
    case '6':
        return {6,
                {{{5.5, 0},
                  {2, 0},
                  {0, 2},
                  {0, 8.5},
                  {1.5, 10},
                  {4.5, 10},
                  {6, 8.5},
                  {6, 6},
                  {4.5, 4.5},
                  {0, 4.5}}}};
    case '7':
        return {6, {{{0, 0}, {6, 0}, {2, 10}}}};
    case '8':
        return {6,
                {{{1.5, 0},
                  {4.5, 0},
                  {5.5, 1},
                  {5.5, 3.5},
                  {4.5, 4.8},
                  {1.5, 4.8},
                  {0.5, 3.5},
                  {0.5, 1},
                  {1.5, 0}},
                 {{1.5, 4.8}, {0, 6.3}, {0, 8.5}, {1.5, 10}, {4.5, 10}, {6, 8.5}, {6, 6.3}, {4.5, 4.8}}}};
    case '9':
        return {6,
                {{{0.5, 10},
                  {4, 10},
                  {6, 8},
                  {6, 1.5},
                  {4.5, 0},
                  {1.5, 0},
                  {0, 1.5},
                  {0, 4},
                  {1.5, 5.5},
                  {6, 5.5}}}};
    // A dot is a segment of zero length; the stroke thickness turns it into a round spot.
    case '.':
        return {0, {{{0, 10}, {0, 10}}}};
    // The tail goes below the baseline, so a comma makes the ink box of the whole line taller.
    case ',':
        return {0.5, {{{0.5, 10}, {0, 11.5}}}};
    case '!':
        return {0, {{{0, 0}, {0, 6.5}}, {{0, 10}, {0, 10}}}};
    case '?':
        return {5,
                {{{0, 1.5}, {1.5, 0}, {3.5, 0}, {5, 1.5}, {5, 3.5}, {2.5, 5.5}, {2.5, 6.5}},
                 {{2.5, 10}, {2.5, 10}}}};
    case ':':
        return {0, {{{0, 3}, {0, 3}}, {{0, 9}, {0, 9}}}};
    case '-':
        return {4, {{{0, 5.5}, {4, 5.5}}}};
    case '+':
        return {5, {{{0, 5.5}, {5, 5.5}}, {{2.5, 3}, {2.5, 8}}}};
    case '/':
        return {4, {{{0, 10}, {4, 0}}}};
    case '\'':
        return {0, {{{0, 0}, {0, 2.5}}}};
    case ' ':
        return {2.5, {}};
    // Lower-case letters land here too. The text is read byte by byte, so a character encoded in
    // several bytes leaves one such gap for each byte.
    default:
        return {4, {}};
    }
}

} // namespace

Lettering::Lettering(std::string_view text, LetterStyle style) {
    // Pixels per grid unit: a cap of 20 gives 2, and a weight of 1.6 then gives a half thickness
    // of 1.6 pixels.
    const double u = style.cap / 10.0;
    half_ = style.weight * u / 2;
    double pen = 0;
    bool first = true;
    // The box starts inside out so that the first letter's bounds replace every side.
    ink_left_ = 1e18;
    ink_top_ = 1e18;
    ink_right_ = -1e18;
    ink_bottom_ = -1e18;
    for (char c : text) {
        const GlyphShape g = glyph(c);
        // Tracking goes before each character but the first, spaces included: in "A B" the B
        // starts at 6 + 2.2 + 2.5 + 2.2 = 12.9 units.
        if (!first) pen += style.tracking;
        first = false;
        Letter letter;
        letter.left = letter.top = 1e18;
        letter.right = letter.bottom = -1e18;
        for (const Line& line : g.lines) {
            // Writing i + 1 < size rather than i < size - 1 keeps an empty line from wrapping the
            // unsigned count; a line of one point still yields one zero-length part.
            for (std::size_t i = 0; i + 1 < line.size() || (line.size() == 1 && i == 0); ++i) {
                const Point& p = line[i];
                const Point& q = line.size() == 1 ? line[0] : line[i + 1];
                // The lean is measured from the baseline, which stays put. With a slant of 0.2 the
                // top of a capital moves 2 units right, while anything below the baseline moves
                // slightly left.
                const auto map = [&](const Point& v) {
                    return Point{(pen + v.x + style.slant * (10 - v.y)) * u, v.y * u};
                };
                Part part{map(p), map(q)};
                // Bounds come from the mapped points, so they fit the leaned letter.
                for (const Point& e : {part.a, part.b}) {
                    letter.left = std::min(letter.left, e.x);
                    letter.right = std::max(letter.right, e.x);
                    letter.top = std::min(letter.top, e.y);
                    letter.bottom = std::max(letter.bottom, e.y);
                }
                letter.parts.push_back(part);
            }
        }
        pen += g.width;
        // Gaps have already advanced the pen but store no letter. Their inside-out bounds must not
        // reach the ink box, and spaces at either end of the text add nothing to its width.
        if (letter.parts.empty()) continue;
        ink_left_ = std::min(ink_left_, letter.left - half_);
        ink_right_ = std::max(ink_right_, letter.right + half_);
        ink_top_ = std::min(ink_top_, letter.top - half_);
        ink_bottom_ = std::max(ink_bottom_, letter.bottom + half_);
        letters_.push_back(std::move(letter));
    }
    // Without any drawn letter the box would stay inside out and width() would be hugely negative.
    if (letters_.empty()) ink_left_ = ink_top_ = ink_right_ = ink_bottom_ = 0;
}

// The offset is computed afresh from the ink box, so a later call replaces an earlier one instead
// of adding to it.
void Lettering::place(double left, double top) {
    dx_ = left - ink_left_;
    dy_ = top - ink_top_;
}

// Centres the ink rather than the capitals: at a cap of 20 a comma adds 3 pixels below, which
// lifts the letters by 1.5.
void Lettering::centre_on(double cx, double cy) {
    place(cx - width() / 2, cy - height() / 2);
}

double Lettering::sdf(double x, double y) const {
    const double lx = x - dx_;
    const double ly = y - dy_;
    double best = 1e18;
    for (const Letter& letter : letters_) {
        // A letter whose bounds are further away than the best so far cannot be nearer.
        const double ox = std::max({letter.left - lx, 0.0, lx - letter.right});
        const double oy = std::max({letter.top - ly, 0.0, ly - letter.bottom});
        // Comparing squares saves a square root. Both sides are measured to centre lines, so the
        // half thickness must stay out of best until the loop ends.
        if (ox * ox + oy * oy >= best * best) continue;
        for (const Part& p : letter.parts)
            best = std::min(best, sd_segment(lx, ly, p.a, p.b));
    }
    // Negative inside a stroke, down to -half_ on its centre line. Empty text gives a huge
    // positive distance everywhere, so nothing counts as inside.
    return best - half_;
}

} // namespace assetgen
