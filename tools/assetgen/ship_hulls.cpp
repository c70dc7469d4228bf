/*
 * Holds the ship outlines as polygon tables and tells how far a canvas point is from a hull in a
 * given pose. The hull functions build their parts through whole and pair, which also fill in the
 * bounds that HullPose::part relies on. A Hull knows nothing of banking; a HullPose is made for
 * one frame and asked about a role or the silhouette, and both take the smallest distance that
 * part returns. part maps canvas to hull units and place maps the other way with the same squash
 * and lean, so the two must change together.
 */
#include "assetgen/ship_hulls.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

namespace {

using R = HullRole;

// Past this many units outside a part's bounds, the distance to the bounds stands in for the distance
// to the part: every glow and soft edge of the ship pictures fades out well within it.
constexpr double kFar = 12;
// How far the raised parts lean towards the turn.
constexpr double kLean = 3;

HullPoly bounded(HullRole role, std::vector<Point> pts, bool is_pair) {
    // The bounds start inside out, so the first point sets all four. A part without points keeps
    // them that way, and HullPose::part then reports it as very far off.
    HullPoly p{role, std::move(pts), is_pair, 1e9, 1e9, -1e9, -1e9};
    // Reads p.pts because pts has already been moved from.
    for (const Point& q : p.pts) {
        p.left = std::min(p.left, q.x);
        p.right = std::max(p.right, q.x);
        p.top = std::min(p.top, q.y);
        p.bottom = std::max(p.bottom, q.y);
    }
    return p;
}

// One shape across the middle, given by its right-hand outline from the point on the centre line at
// the top to the one at the bottom.
HullPoly whole(HullRole role, std::vector<Point> right) {
    // Works on a copy, since the loop walks `right` backwards while it appends. Points on the
    // centre line are not mirrored, which would double them: five points that start and end at x =
    // 0 become eight.
    std::vector<Point> pts = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (it->x != 0) pts.push_back({-it->x, it->y});
    // Not a pair: the list already holds both sides, so part must not fold the query point.
    return bounded(role, std::move(pts), false);
}

// The points need x >= 0. part folds the query point onto the right-hand side, so an outline at
// negative x would never be reached.
HullPoly pair(HullRole role, std::vector<Point> pts) {
    return bounded(role, std::move(pts), true);
}

// The lists follow the order of Hull's fields: parts, engines, lights, panel lines. The engine at
// x = 0 is a single nozzle on the lower edge of the Metal part, at y 40.
Hull dart() {
    return {{pair(R::Wing, {{4, -4}, {33, 17}, {35, 25}, {29, 27}, {5, 24}}),
             whole(R::Metal, {{0, 30}, {6, 30}, {7, 40}, {0, 40}}),
             whole(R::Body, {{0, -44}, {5, -34}, {8, -16}, {10, 4}, {11, 24}, {9, 34}, {5, 37}, {0, 37}}),
             pair(R::Fin, {{8, 22}, {17, 33}, {16, 38}, {7, 34}}),
             pair(R::Trim, {{10, 0}, {31, 17}, {32, 20}, {10, 4}}),
             whole(R::Glass, {{0, -27}, {4, -21}, {5, -9}, {3, -3}, {0, -2}})},
            {{0, 40, 5}},
            {{33, 21}},
            {{{5, -6}, {7, 26}}}};
}

// The engine is derived from the second Metal pair: its lower edge runs from x 10 to 19, so the
// nozzle is centred on 14.5 with radius 4.5, just below y 40. Move the two together.
Hull falcon() {
    return {{pair(R::Wing, {{6, -8}, {40, 14}, {42, 24}, {36, 27}, {8, 23}}),
             pair(R::Metal, {{30, -4}, {33, -4}, {33.5, 14}, {29.5, 14}}),
             pair(R::Metal, {{11, 26}, {18, 26}, {19, 40}, {10, 40}}),
             whole(R::Body, {{0, -46}, {6, -36}, {9, -20}, {11, 0}, {13, 22}, {12, 34}, {8, 38}, {0, 38}}),
             pair(R::Trim, {{13, -2}, {38, 15}, {39, 19}, {13, 3}}),
             whole(R::Glass, {{0, -31}, {5, -23}, {6, -9}, {4, -3}, {0, -2}})},
            {{14.5, 40.5, 4.5}},
            {{41, 21}},
            {{{6, -12}, {10, 22}}}};
}

// The two Wing pairs need not touch, as role takes the nearer of them. Each has its own light near
// the tip, at (20, -19) and (44, 26).
Hull raptor() {
    return {{pair(R::Wing, {{4, -30}, {21, -21}, {21, -17}, {5, -19}}),
             pair(R::Wing, {{8, -4}, {44, 20}, {45, 30}, {38, 32}, {10, 28}}),
             pair(R::Metal, {{8, 32}, {16, 32}, {17, 42}, {8, 42}}),
             whole(R::Body, {{0, -46}, {7, -34}, {10, -18}, {13, 2}, {15, 22}, {14, 34}, {9, 40}, {0, 40}}),
             pair(R::Fin, {{15, 14}, {20, 16}, {27, 38}, {23, 41}, {16, 30}}),
             pair(R::Trim, {{15, 0}, {42, 19}, {43, 23}, {15, 5}}),
             pair(R::Trim, {{3, -14}, {5.5, -14}, {7, 30}, {4, 30}}),
             whole(R::Glass, {{0, -33}, {5, -25}, {6, -11}, {4, -5}, {0, -4}})},
            {{12.5, 42.5, 4.5}},
            {{44, 26}, {20, -19}},
            {{{8, -2}, {12, 30}}}};
}

// Two engine entries make three nozzles: x 28.5 stands for a pair, x 0 for a single one.
Hull vanguard() {
    return {{pair(R::Wing, {{7, -18}, {26, -4}, {46, 16}, {47, 30}, {37, 33}, {11, 30}}),
             pair(R::Metal, {{24, -2}, {31, -2}, {33, 6}, {33, 36}, {24, 36}, {22, 6}}),
             pair(R::Metal, {{9, -31}, {11.5, -31}, {12, -16}, {9.5, -16}}),
             whole(R::Metal, {{0, 34}, {8, 34}, {8, 43}, {0, 43}}),
             whole(R::Body, {{0, -46}, {8, -32}, {12, -12}, {15, 10}, {16, 30}, {12, 40}, {0, 40}}),
             pair(R::Fin, {{44, 12}, {47, 8}, {48, 30}, {45, 30}}),
             pair(R::Trim, {{14, -14}, {24, -4}, {24, -1}, {14, -10}}),
             pair(R::Trim, {{27, 4}, {29.5, 4}, {29.5, 32}, {27, 32}}),
             whole(R::Glass, {{0, -35}, {6, -25}, {7, -11}, {5, -5}, {0, -3}})},
            {{28.5, 37, 4.5}, {0, 43.5, 6}},
            {{46, 21}},
            {{{9, -6}, {13, 34}}}};
}

// The main wing is notched at (46, 24), between (50, 16) and (49, 36). A concave outline like this
// works because sd_polygon counts crossings.
Hull sovereign() {
    return {{pair(R::Wing, {{6, -36}, {22, -31}, {24, -26}, {7, -25}}),
             pair(R::Wing, {{9, -22}, {30, -10}, {48, 6}, {50, 16}, {46, 24}, {49, 36}, {38, 37}, {13, 33}}),
             pair(R::Metal, {{16, 20}, {24, 20}, {25, 43}, {16, 43}}),
             pair(R::Metal, {{32, 8}, {39, 8}, {40, 38}, {31, 38}}),
             whole(R::Body, {{0, -48}, {8, -36}, {13, -16}, {16, 6}, {18, 28}, {15, 40}, {0, 42}}),
             pair(R::Fin, {{45, 2}, {48, -6}, {50, -4}, {50, 16}, {47, 14}}),
             pair(R::Trim, {{16, -18}, {30, -7}, {46, 8}, {46, 11}, {30, -3}, {16, -13}}),
             pair(R::Trim, {{34.5, 10}, {36.5, 10}, {37, 36}, {34.5, 36}}),
             whole(R::Glass, {{0, -38}, {6, -29}, {8, -13}, {6, -5}, {0, -3}})},
            {{20.5, 43.5, 4.5}, {35.5, 38.5, 4}},
            {{48, 30}, {23, -28}},
            {{{10, -8}, {15, 36}}}};
}

} // namespace

Hull skin_hull(int level) {
    // Levels out of range take the nearest hull: -1 gives dart, 9 gives sovereign. After the
    // clamp, default stands for level 4 alone.
    switch (std::clamp(level, 0, 4)) {
    case 0:
        return dart();
    case 1:
        return falcon();
    case 2:
        return raptor();
    case 3:
        return vanguard();
    default:
        return sovereign();
    }
}

// A broad gunship with three missile racks under each wing.
Hull devastator_hull() {
    Hull h{{pair(R::Wing, {{10, -12}, {44, -4}, {48, 2}, {48, 26}, {40, 34}, {13, 34}}),
            pair(R::Metal, {{14, 30}, {22, 30}, {22, 43}, {14, 43}}),
            whole(R::Body, {{0, -42}, {9, -36}, {13, -20}, {17, 6}, {19, 30}, {14, 42}, {0, 42}}),
            pair(R::Trim, {{18, 27}, {42, 27}, {40, 30}, {18, 30}}),
            pair(R::Trim, {{3, -30}, {9, -26}, {9, -22}, {3, -26}}),
            whole(R::Glass, {{0, -30}, {6, -24}, {7, -12}, {5, -7}, {0, -6}})},
           {{18, 43.5, 5}, {0, 43, 5}},
           {{47, 14}},
           {{{9, -10}, {14, 36}}}};
    // The wing's front edge runs from (10, -12) to (44, -4), so at these x it lies near y -9.2,
    // -7.1 and -4.9. Each rack starts one to two units behind it; a change to the wing's edge
    // needs new values of y here.
    for (const double x : {22.0, 31.0, 40.0}) {
        // Comparing doubles with == works here because x takes exactly the listed whole numbers.
        const double y = x == 22 ? -8 : (x == 31 ? -6 : -3);
        h.parts.push_back(pair(R::Metal, {{x, y}, {x + 5, y}, {x + 5, y + 22}, {x, y + 22}}));
        // The tip is a Fin, so it leans with the bank while the Metal rack under it does not. For
        // x = 31 it is a triangle with its point at (33.5, -11).
        h.parts.push_back(pair(R::Fin, {{x, y}, {x + 2.5, y - 5}, {x + 5, y}}));
    }
    return h;
}

// Four blades in an X round a slender body, with engines at the rear tips.
Hull xtype_hull() {
    return {{pair(R::Wing, {{6, -12}, {34, -38}, {42, -38}, {44, -32}, {8, 6}}),
             pair(R::Wing, {{10, 4}, {44, 30}, {45, 38}, {38, 40}, {8, 24}}),
             pair(R::Metal, {{35, 28}, {42, 33}, {42, 42}, {35, 42}}),
             whole(R::Body, {{0, -47}, {6, -36}, {10, -16}, {12, 10}, {11, 30}, {7, 39}, {0, 40}}),
             pair(R::Fin, {{5, 16}, {8, 16}, {8, 34}, {5, 34}}),
             pair(R::Trim, {{11, -8}, {36, -34}, {39, -33}, {13, -5}}),
             pair(R::Trim, {{13, 9}, {41, 31}, {40, 34}, {12, 12}}),
             whole(R::Glass, {{0, -32}, {4, -24}, {5, -10}, {3, -4}, {0, -3}})},
            {{0, 41, 5}, {38, 42.5, 3.5}},
            {{41, -35}},
            {{{5, -4}, {8, 30}}}};
}

// Three swept feathers a side, a gold emblem on the spine.
Hull evangel_hull() {
    // The three-point Fin becomes a diamond, since only (5, 10) is mirrored. The last list is
    // empty: this hull has no panel lines.
    return {{pair(R::Wing, {{6, -14}, {30, -20}, {46, -16}, {44, -12}, {7, -4}}),
             pair(R::Wing, {{7, -4}, {34, -4}, {48, 4}, {46, 8}, {7, 8}}),
             pair(R::Wing, {{7, 8}, {32, 14}, {44, 26}, {41, 29}, {7, 22}}),
             pair(R::Metal, {{8, 30}, {14, 30}, {15, 41}, {8, 41}}),
             whole(R::Body, {{0, -46}, {6, -38}, {9, -22}, {11, 0}, {12, 22}, {10, 36}, {6, 40}, {0, 42}}),
             whole(R::Fin, {{0, 4}, {5, 10}, {0, 16}}),
             pair(R::Trim, {{12, -10}, {30, -17}, {44, -14}, {30, -15}, {12, -7}}),
             pair(R::Trim, {{12, 0}, {34, -1}, {46, 5}, {34, 1}, {12, 3}}),
             pair(R::Trim, {{12, 11}, {32, 16}, {42, 25}, {32, 18}, {12, 14}}),
             whole(R::Glass, {{0, -34}, {5, -27}, {6, -13}, {4, -7}, {0, -6}})},
            {{11.5, 41.5, 4}},
            {{46, -14}, {47, 6}, {43, 27}},
            {}};
}

// These hulls have no Glass, Trim, lights or panel lines, so role gives 1e9 and bounds an empty
// area for the two missing roles. A letter outside 'b' to 'e' falls through to the arrowhead.
Hull fighter_hull(char letter) {
    switch (letter) {
    case 'b': // twin booms
        return {{pair(R::Wing, {{3, -4}, {30, -4}, {30, 6}, {3, 8}}),
                 pair(R::Metal, {{18, -22}, {24, -22}, {24, 32}, {18, 32}}),
                 whole(R::Body, {{0, -30}, {7, -18}, {8, 10}, {5, 22}, {0, 24}})},
                {{21, 33, 3.5}},
                {},
                {}};
    case 'c': // forward-swept wings
        return {{pair(R::Wing, {{4, 8}, {34, -12}, {38, -8}, {8, 24}}),
                 pair(R::Wing, {{4, 22}, {20, 32}, {18, 36}, {4, 32}}),
                 whole(R::Body, {{0, -40}, {6, -28}, {8, 0}, {9, 28}, {0, 34}})},
                {{0, 34, 4.5}},
                {},
                {}};
    case 'd': // flying wing
        // The wings are part of the one Body outline, so asking this hull for Wing finds nothing.
        // The engine at x 8 is a pair.
        return {{whole(R::Body, {{0, -30}, {10, -20}, {40, 10}, {42, 18}, {30, 20}, {14, 14}, {0, 22}})},
                {{8, 20, 3.5}},
                {},
                {}};
    case 'e': // heavy interceptor
        return {{pair(R::Wing, {{8, -10}, {36, 0}, {38, 20}, {9, 24}}),
                 pair(R::Metal, {{26, -16}, {32, -16}, {32, 24}, {26, 24}}),
                 whole(R::Body, {{0, -40}, {10, -28}, {13, 0}, {14, 30}, {0, 36}})},
                {{29, 25, 3.5}, {0, 36, 5}},
                {},
                {}};
    default: // 'a', the arrowhead
        return {{pair(R::Wing, {{4, -6}, {34, 24}, {30, 30}, {5, 22}}),
                 whole(R::Body, {{0, -38}, {6, -24}, {9, 0}, {9, 26}, {0, 32}})},
                {{0, 32, 5}},
                {},
                {}};
    }
}

// Frames below 2, negative ones too, fly level, and those from 4 up bank right. The scale must not
// be 0, as part divides by it.
HullPose::HullPose(double centre_x, double centre_y, int frame, double scale)
    : cx_(centre_x), cy_(centre_y), scale_(scale), bank_(frame >= 4 ? 1 : (frame >= 2 ? -1 : 0)) {}

// Gives the horizontal scale of one side, with side -1 or 1 to match bank_. Banking right, a wing
// tip at x 50 is drawn 36 units out on the right and 45 on the left.
double HullPose::squash(int side) const {
    if (bank_ == 0) return 1.0;
    return side == bank_ ? 0.72 : 0.9; // the side the ship turns to dips away
}

double HullPose::part(const HullPoly& p, double x, double y) const {
    const bool raised = p.role == HullRole::Glass || p.role == HullRole::Fin;
    // Taking the lean off the query point moves the part itself towards the turn, by 3 hull units.
    const double dx = x - cx_ - (raised ? bank_ * kLean * scale_ : 0);
    // The side is chosen after the lean, so a leaning part changes its squash at its own centre
    // line, not at the ship's.
    const double k = squash(dx < 0 ? -1 : 1) * scale_;
    double u = dx / k;
    // Height is not squashed. The result is still scaled by k, so in a bank it is exact sideways
    // but short up and down: 10 units straight above a flat edge on the dipping side give 7.2 at
    // scale 1.
    const double v = (y - cy_) / scale_;
    if (p.pair) u = std::fabs(u);
    const double ox = std::max(p.left - u, u - p.right);
    const double oy = std::max(p.top - v, v - p.bottom);
    // Skips the polygon for distant points. The larger overshoot is never more than the true
    // distance in hull units: with right = 35 and u = 50 it gives 15, and a point beside a corner
    // is really further off.
    if (ox > kFar || oy > kFar) return std::max(ox, oy) * k;
    return sd_polygon(u, v, p.pts) * k;
}

double HullPose::role(const Hull& h, HullRole r, double x, double y) const {
    double d = 1e9;
    for (const HullPoly& p : h.parts)
        if (p.role == r) d = std::min(d, part(p, x, y));
    return d;
}

// Trim and Glass are left out so that surface details never alter the outline. Fins count, so the
// outline shifts with their lean in a bank.
double HullPose::silhouette(const Hull& h, double x, double y) const {
    double d = 1e9;
    for (const HullPoly& p : h.parts)
        if (p.role != HullRole::Trim && p.role != HullRole::Glass) d = std::min(d, part(p, x, y));
    return d;
}

HullPose::Area HullPose::bounds(const Hull& h, HullRole r, double margin) const {
    Area a{1e9, 1e9, -1e9, -1e9};
    for (const HullPoly& p : h.parts) {
        if (p.role != r) continue;
        // Squashing only pulls points towards the centre line; leaning moves them by kLean at most.
        const double reach = std::max(std::fabs(p.left), std::fabs(p.right)) * scale_ + kLean * scale_;
        // The reach goes both ways, as pairs and whole shapes both cover the two sides. It ignores
        // bank_, so the area is the same in every frame: a Wing with right = 35 reaches 38 units
        // at scale 1.
        a.left = std::min(a.left, cx_ - reach);
        a.right = std::max(a.right, cx_ + reach);
        a.top = std::min(a.top, cy_ + p.top * scale_);
        a.bottom = std::max(a.bottom, cy_ + p.bottom * scale_);
    }
    // Still inside out means no part has this role. Returning zeros before the margin is added
    // keeps the area empty.
    if (a.right < a.left) return {0, 0, 0, 0};
    return {a.left - margin, a.top - margin, a.right + margin, a.bottom + margin};
}

// Only the size of hull_point.x counts; `side` picks the wing. In frame 4 at scale 1, the point
// (33, 21) lands 23.76 right of the centre for side 1 and 29.7 left of it for side -1.
Point HullPose::place(Point hull_point, int side, bool raised) const {
    const double s = side < 0 ? -1.0 : 1.0;
    // Pass raised for points on a Fin or Glass part, the roles that part shifts; otherwise the
    // point slips off its part by the lean when the ship banks.
    return {cx_ + (raised ? bank_ * kLean * scale_ : 0) + s * std::fabs(hull_point.x) * squash(side) * scale_,
            cy_ + hull_point.y * scale_};
}

} // namespace assetgen
