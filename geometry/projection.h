// How a scene lies on the screen: the four parallel projections, the fit of the picture into
// a widget, the elements in the order they are painted, and which element a click hits.
// Standard C++ only, so the picture's geometry and the picking are tested without a window.
#pragma once

#include "geometry/scene.h"

#include <cstddef>
#include <vector>

namespace brelmont::geometry {

enum class Projection {
    Plan,   // from above: east right, north up
    Front,  // looking north: east right, up up
    Side,   // from the east looking west: north right, up up
    Oblique // turnable: yaw about the up axis, pitch above the horizon
};

struct Basis {
    Vec3 right;
    Vec3 up;
    Vec3 toward; // from the scene to the viewer
};

Basis BasisFor(Projection projection, double yawDegrees = 35, double pitchDegrees = 30);

double Dot(const Vec3& a, const Vec3& b);

struct Point2 {
    double x = 0;
    double y = 0;
};

// Scene to screen: x = right·p · scale + dx, y = dy − up·p · scale (screen y runs down).
struct Mapping {
    double scale = 1;
    double dx = 0;
    double dy = 0;
    Point2 toScreen(const Basis& b, const Vec3& p) const
    {
        return {Dot(b.right, p) * scale + dx, dy - Dot(b.up, p) * scale};
    }
    // Screen back to the scene's right and up coordinates.
    Point2 toPlane(double x, double y) const { return {(x - dx) / scale, (dy - y) / scale}; }
};

// The margin kept free on every side of the fitted picture, in pixels.
inline constexpr double kFitMargin = 24;

// Fits the bounding box of everything the scene draws into width × height pixels: centred,
// one scale for both axes, kFitMargin free on every side. `withConditional` counts the
// elements behind run-time conditions.
Mapping Fit(const Scene& scene, const Basis& basis, double width, double height, bool withConditional = true);

// One element as painted, farthest first.
struct Painted {
    enum class Kind { Face, Segment, Dot, Point, Outline, Mark };
    Kind kind = Kind::Face;
    std::size_t index = 0;     // into the scene's list of that kind
    std::vector<Point2> shape; // on the screen
    double depth = 0;          // toward the viewer
    bool front = true;         // a face seen from its visible side
};

// Faces sorted back to front, then outlines, segments, dots, points and marks on top.
std::vector<Painted> Paint(const Scene& scene, const Basis& basis, const Mapping& mapping, bool withConditional = true);

// The element under (x, y), the last painted first; points, dots and segments within
// `tolerance` pixels; nullptr when nothing is hit.
const Painted* Pick(const std::vector<Painted>& painted, double x, double y, double tolerance = 4);

// The origin (statement, line) of a painted element.
const Origin& OriginOf(const Scene& scene, const Painted& painted);

} // namespace brelmont::geometry
