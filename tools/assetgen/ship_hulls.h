// The outlines of the ships: the five hulls of the skins (one per ship level), the three class hulls,
// the five fighter hulls, and how a hull leans when the ship banks.
//
// A hull is described from above, nose up, in units around its centre: the nose near y -46, the
// nozzles near y +44. Its parts are polygons by role (wings, metal, body, fins, trim, canopy), each
// either one shape across the middle or a pair, drawn on the right and mirrored to the left. The ship
// pictures paint the parts in the paint of a skin; the shadows use only their union, so a shadow
// always has the outline of its ship.
#pragma once

#include "assetgen/shapes.h"

#include <vector>

namespace assetgen {

enum class HullRole { Wing, Metal, Body, Fin, Trim, Glass };

struct HullPoly {
    HullRole role = HullRole::Body;
    std::vector<Point> pts; // a pair: the right-hand shape (x > 0); otherwise the whole outline
    bool pair = false;
    double left = 0, top = 0, right = 0, bottom = 0; // bounds of `pts`, for a quick distance far away
};

struct Engine {
    double x = 0, y = 0, r = 0; // nozzle centre; x > 0 is a pair
};

struct Hull {
    std::vector<HullPoly> parts;
    std::vector<Engine> engines;
    std::vector<Point> lights;                  // wing lights, pairs
    std::vector<std::pair<Point, Point>> lines; // panel lines, pairs
};

// The skin hulls by ship level 0 to 4, rising in size and grandeur.
[[nodiscard]] Hull skin_hull(int level);
[[nodiscard]] Hull devastator_hull();
[[nodiscard]] Hull xtype_hull();
[[nodiscard]] Hull evangel_hull();
// The AI fighters' hulls, by the letter of their shadow, 'a' to 'e'.
[[nodiscard]] Hull fighter_hull(char letter);

// How a hull stands in one frame of a ship picture. Frames 0 and 1 fly level; 2 and 3 bank left, 4 and
// 5 right: the side that dips is foreshortened more than the side that rises, and the raised parts
// (canopy, fins) lean towards the turn.
class HullPose {
public:
    HullPose(double centre_x, double centre_y, int frame, double scale = 1.0);
    // Distance (canvas units, negative inside) from a canvas point to one part, or to every part of a
    // role (a large number when the hull has none).
    [[nodiscard]] double part(const HullPoly& p, double x, double y) const;
    [[nodiscard]] double role(const Hull& h, HullRole r, double x, double y) const;
    [[nodiscard]] double silhouette(const Hull& h, double x, double y) const;
    // A canvas rectangle that holds every part of a role, grown by `margin` units.
    struct Area {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    [[nodiscard]] Area bounds(const Hull& h, HullRole r, double margin) const;
    // Canvas position of a hull point on the given side (-1 left, 1 right).
    [[nodiscard]] Point place(Point hull_point, int side, bool raised = false) const;
    // -1 banking left, 0 level, 1 banking right.
    [[nodiscard]] int bank() const { return bank_; }
    [[nodiscard]] double centre_x() const { return cx_; }

private:
    [[nodiscard]] double squash(int side) const;
    double cx_, cy_, scale_;
    int bank_;
};

} // namespace assetgen
