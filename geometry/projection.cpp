/*
 * Turns a scene into a flat, ordered list of screen shapes and finds the shape under a position.
 * BasisFor gives the view's directions, Fit the scale and offsets that bring the shown elements
 * into the picture, and Paint uses both to build the list. Pick searches that list, and OriginOf
 * leads from an entry back to its source in the scene. Nothing is kept between calls; entries
 * refer to the scene by index, so OriginOf needs the same scene that Paint was given.
 */
#include "geometry/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brelmont::geometry {
namespace {

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    // Right-handed: {1, 0, 0} with {0, 1, 0} gives {0, 0, 1}. BasisFor relies on this order of
    // operands for its signs.
    return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
}

Vec3 Unit(const Vec3& v)
{
    // A zero vector comes back unchanged instead of being divided by its length.
    const double len = std::sqrt(Dot(v, v));
    return len > 0 ? Vec3{v.e / len, v.n / len, v.u / len} : v;
}

bool Shown(const Origin& o, bool withConditional)
{
    // A negative condition marks an element that is drawn unconditionally.
    return withConditional || o.condition < 0;
}

// Visits the positions Fit measures. It has to cover the same kinds, with the same Shown test, as
// Paint, or a painted element could lie outside the fitted picture.
template <class F>
void ForEachPosition(const Scene& scene, bool withConditional, F f)
{
    for (const Face& face : scene.faces)
        if (Shown(face.origin, withConditional))
            for (const Vec3& p : face.points)
                f(p);
    for (const Segment& s : scene.segments)
        if (Shown(s.origin, withConditional)) {
            f(s.from);
            f(s.to);
        }
    for (const ScenePoint& p : scene.points)
        if (Shown(p.origin, withConditional))
            f(p.pos);
    for (const ScenePoint& p : scene.dots)
        if (Shown(p.origin, withConditional))
            f(p.pos);
    for (const Outline& o : scene.outlines)
        if (Shown(o.origin, withConditional))
            for (const Vec3& p : o.points)
                f(p);
    for (const LibraryMark& m : scene.marks)
        if (Shown(m.origin, withConditional))
            f(m.pos);
}

double DistanceToSegment(const Point2& p, const Point2& a, const Point2& b)
{
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
    // Clamping keeps the nearest spot on the segment: for (5,3) against (0,0) to (4,0), t is 1.25
    // and becomes 1, so the distance is to the end, about 3.16. A segment of no length uses t = 0,
    // its start.
    t = std::clamp(t, 0.0, 1.0);
    const double dx = a.x + t * vx - p.x, dy = a.y + t * vy - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Counts the edges crossed on the way from the spot towards larger x; an odd count means inside.
// Comparing both ends with the same strict test counts a shared corner once and skips level edges,
// which would otherwise divide by zero. For an empty shape the loop does not run.
bool Inside(const std::vector<Point2>& poly, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point2& a = poly[i];
        const Point2& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// The shoelace sum: a square of side 2 adds up to 8 and gives 4. The absolute value makes the
// winding direction irrelevant.
double Area(const std::vector<Point2>& poly)
{
    double a = 0;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        a += (poly[j].x * poly[i].y - poly[i].x * poly[j].y);
    return std::fabs(a) / 2;
}

} // namespace

double Dot(const Vec3& a, const Vec3& b)
{
    return a.e * b.e + a.n * b.n + a.u * b.u;
}

// The three vectors are right, up and towards the viewer, at right angles and of unit length. The
// fixed views fit the oblique formula: yaw 0 with pitch 0 equals Front, and yaw 90 with pitch 0
// equals Side.
Basis BasisFor(Projection projection, double yawDegrees, double pitchDegrees)
{
    switch (projection) {
    case Projection::Plan:
        return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    case Projection::Front:
        return {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    case Projection::Side:
        return {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    case Projection::Oblique:
        break;
    }
    constexpr double kDegree = std::numbers::pi / 180.0;
    const double yaw = yawDegrees * kDegree;
    // At 90 degrees the view direction would be parallel to {0, 0, 1}, the cross product below
    // would be zero, and the picture would collapse.
    const double pitch = std::clamp(pitchDegrees, -89.0, 89.0) * kDegree;
    const Vec3 toward{std::sin(yaw) * std::cos(pitch), -std::cos(yaw) * std::cos(pitch), std::sin(pitch)};
    const Vec3 right = Unit(Cross({0, 0, 1}, toward));
    const Vec3 up = Unit(Cross(toward, right));
    return {right, up, toward};
}

Mapping Fit(const Scene& scene, const Basis& basis, double width, double height, bool withConditional)
{
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    ForEachPosition(scene, withConditional, [&](const Vec3& p) {
        const double x = Dot(basis.right, p), y = Dot(basis.up, p);
        // One position that is not finite would spoil the extent of the whole scene, so it is left
        // out of the measure.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    });
    // With no usable position the limits are still infinite and the wrong way round; a box from -1
    // to 1 stands in.
    if (!(minX <= maxX)) {
        minX = minY = -1;
        maxX = maxY = 1;
    }
    double spanX = maxX - minX, spanY = maxY - minY;
    // A single spot has no extent and gets 2 units each way. If only one span is zero, the other
    // alone sets the scale.
    if (spanX <= 0 && spanY <= 0)
        spanX = spanY = 2;
    const double freeX = std::max(1.0, width - 2 * kFitMargin);
    const double freeY = std::max(1.0, height - 2 * kFitMargin);
    // The smaller scale wins so that both directions fit: spans of 100 by 50 in 300 by 200 free
    // pixels allow 3 and 4, and 3 is used.
    double scale = std::min(spanX > 0 ? freeX / spanX : std::numeric_limits<double>::infinity(),
                            spanY > 0 ? freeY / spanY : std::numeric_limits<double>::infinity());
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1;
    Mapping m;
    m.scale = scale;
    // Puts the middle of the extent at the middle of the picture: for x from 10 to 110 at scale 3
    // in a width of 340, dx is 170 - 180 = -10, and x = 60 lands on 170. The sign differs for dy
    // because screen y runs downwards.
    m.dx = width / 2 - (minX + maxX) / 2 * scale;
    m.dy = height / 2 + (minY + maxY) / 2 * scale;
    return m;
}

std::vector<Painted> Paint(const Scene& scene, const Basis& basis, const Mapping& mapping, bool withConditional)
{
    std::vector<Painted> out;
    out.reserve(scene.faces.size() + scene.segments.size() + scene.points.size() + scene.dots.size());
    for (std::size_t i = 0; i < scene.faces.size(); ++i) {
        const Face& f = scene.faces[i];
        if (!Shown(f.origin, withConditional))
            continue;
        Painted p;
        p.kind = Painted::Kind::Face;
        p.index = i;
        double depth = 0;
        for (const Vec3& v : f.points) {
            p.shape.push_back(mapping.toScreen(basis, v));
            depth += Dot(basis.toward, v);
        }
        // The mean distance towards the viewer, larger being nearer. It needs a face with at least
        // one point.
        p.depth = depth / static_cast<double>(f.points.size());
        // A face seen exactly edge on counts as front.
        p.front = Dot(f.visible, basis.toward) >= 0;
        out.push_back(std::move(p));
    }
    // Only faces are in the list so far, so this must stay ahead of the other kinds, which are
    // appended to lie on top. Nearer faces come later and cover farther ones; equal depths keep
    // their scene order.
    std::stable_sort(out.begin(), out.end(), [](const Painted& a, const Painted& b) { return a.depth < b.depth; });
    for (std::size_t i = 0; i < scene.outlines.size(); ++i) {
        const Outline& o = scene.outlines[i];
        if (!Shown(o.origin, withConditional))
            continue;
        Painted p;
        p.kind = Painted::Kind::Outline;
        p.index = i;
        for (const Vec3& v : o.points)
            p.shape.push_back(mapping.toScreen(basis, v));
        out.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < scene.segments.size(); ++i) {
        const Segment& s = scene.segments[i];
        if (!Shown(s.origin, withConditional))
            continue;
        out.push_back({Painted::Kind::Segment, i, {mapping.toScreen(basis, s.from), mapping.toScreen(basis, s.to)}});
    }
    for (std::size_t i = 0; i < scene.dots.size(); ++i)
        if (Shown(scene.dots[i].origin, withConditional))
            out.push_back({Painted::Kind::Dot, i, {mapping.toScreen(basis, scene.dots[i].pos)}});
    for (std::size_t i = 0; i < scene.points.size(); ++i)
        if (Shown(scene.points[i].origin, withConditional))
            out.push_back({Painted::Kind::Point, i, {mapping.toScreen(basis, scene.points[i].pos)}});
    for (std::size_t i = 0; i < scene.marks.size(); ++i)
        if (Shown(scene.marks[i].origin, withConditional))
            out.push_back({Painted::Kind::Mark, i, {mapping.toScreen(basis, scene.marks[i].pos)}});
    return out;
}

const Painted* Pick(const std::vector<Painted>& painted, double x, double y, double tolerance)
{
    const Point2 at{x, y};
    // Points, dots, marks and lines lie on top: the nearest within the tolerance wins.
    const Painted* best = nullptr;
    // Starting at the tolerance rejects anything farther away.
    double bestDistance = tolerance;
    for (const Painted& p : painted) {
        double d = std::numeric_limits<double>::infinity();
        switch (p.kind) {
        case Painted::Kind::Point:
        case Painted::Kind::Dot:
        case Painted::Kind::Mark:
            d = std::hypot(p.shape[0].x - x, p.shape[0].y - y);
            break;
        case Painted::Kind::Segment:
            d = DistanceToSegment(at, p.shape[0], p.shape[1]);
            break;
        case Painted::Kind::Outline:
            // The remainder joins the last corner to the first, so the closing edge can be hit
            // too.
            for (std::size_t i = 0; i < p.shape.size(); ++i)
                d = std::min(d, DistanceToSegment(at, p.shape[i], p.shape[(i + 1) % p.shape.size()]));
            break;
        case Painted::Kind::Face:
            continue;
        }
        // On equal distance the later entry wins, which is the one drawn on top.
        if (d <= bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    if (best)
        return best;
    // Else the nearest face that covers the spot; a face seen edge on covers nothing.
    for (auto it = painted.rbegin(); it != painted.rend(); ++it)
        if (it->kind == Painted::Kind::Face && it->shape.size() >= 3 && Area(it->shape) > 0.5 &&
            Inside(it->shape, x, y))
            return &*it;
    // The entries returned above point into the caller's list and are valid only while it is
    // unchanged.
    return nullptr;
}

const Origin& OriginOf(const Scene& scene, const Painted& p)
{
    switch (p.kind) {
    case Painted::Kind::Face:
        return scene.faces[p.index].origin;
    case Painted::Kind::Segment:
        return scene.segments[p.index].origin;
    case Painted::Kind::Dot:
        return scene.dots[p.index].origin;
    case Painted::Kind::Point:
        return scene.points[p.index].origin;
    case Painted::Kind::Outline:
        return scene.outlines[p.index].origin;
    case Painted::Kind::Mark:
        break;
    }
    // Marks are answered after the switch, so every path ends in a return.
    return scene.marks[p.index].origin;
}

} // namespace brelmont::geometry
