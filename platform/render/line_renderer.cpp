/*
 * Turns a line of points into a feathered ribbon of triangles. Draw and bounds both start from
 * worldPoints, so they agree on where the line lies. Draw cuts the ribbon across at each point,
 * with SideAt giving direction and stretch and CutAcross the four vertices, then joins
 * neighbouring cuts.
 */
#include "platform/render/line_renderer.h"

#include <array>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

/// How far a joint may stick out, in half widths, before a sharp corner is blunted.
constexpr float kLongestJoint = 2;
constexpr float kFeather = 0.75f;  // units

/// From point `i` to the ribbon's left edge, for a ribbon 2 wide.
Vec3 SideAt(std::span<const Vec3> line, std::size_t i) {
    const Vec2 in = i > 0 ? Normalized(Vec2(line[i] - line[i - 1])) : Vec2();
    const Vec2 out = i + 1 < line.size() ? Normalized(Vec2(line[i + 1] - line[i])) : Vec2();
    const Vec2 along = Normalized(in + out);
    // The cosine of half the turn; dividing by it keeps the ribbon's width through a corner. A
    // right-angled turn gives 0.71, so the side is 1.41 long; past 120 degrees the floor of 0.5
    // holds it at 2.
    const float straightness = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestJoint});
    return Vec3(-along.y, along.x, 0) / straightness;
}

/// From left to right. The outer two are clear, which smooths the ribbon's edges.
using CrossSection = std::array<Vertex, 4>;

CrossSection CutAcross(const Vertex& middle, Vec3 side, float width) {
    // Capped so that the inner vertices never cross the middle: width 4 puts them at 1.25 and the
    // outer at 2.75, width 1 at 0 and 1.
    const float feather = std::min(kFeather, width / 2);
    const Vec3 inner = side * (width / 2 - feather);
    const Vec3 outer = side * (width / 2 + feather);
    const Vec2 rightUv(middle.uv.x, 1);
    return {{{middle.position + outer, middle.uv, kClear},
             {middle.position + inner, middle.uv, middle.color},
             {middle.position - inner, rightUv, middle.color},
             {middle.position - outer, rightUv, kClear}}};
}

}  // namespace

PLATFORM_TYPE(LineRenderer, Renderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("width", &LineRenderer::width)
        .Field("gradient", &LineRenderer::gradient);
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vec3> line = worldPoints();
    Bounds box{line.empty() ? node().position() : line.front(), {}};
    for (const Vec3& point : line) box.Encapsulate(point);
    box.size += Vec3(width, width, 0);
    return box;
}

void LineRenderer::Draw(DrawList& list) {
    const std::vector<Vec3> line = worldPoints();
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    // Covers no points, a single one and coinciding ones, and keeps the division by length below
    // from dividing by zero.
    if (length == 0) return;

    std::vector<Vertex> triangles;
    CrossSection last;
    float along = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) along += glm::distance(line[i - 1], line[i]) / length;
        const CrossSection next =
            CutAcross({line[i], {along, 0}, color * gradient.Evaluate(along)}, SideAt(line, i), width);
        // Three quads of two triangles join this cut to the last; the first point has none before
        // it.
        for (std::size_t k = 1; i > 0 && k < next.size(); ++k) {
            triangles.insert(triangles.end(), {last[k - 1], last[k], next[k], last[k - 1], next[k], next[k - 1]});
        }
        last = next;
    }
    // The points are in world space already, hence the identity matrix.
    list.AddTriangles(material.texture ? &material.texture->texture() : nullptr, Mat4(1), triangles);
}

std::vector<Vec3> LineRenderer::worldPoints() const {
    std::vector<Vec3> line = points;
    if (!worldSpace) {
        for (Vec3& point : line) point = node().TransformPoint(point);
    }
    return line;
}

}  // namespace Platform
