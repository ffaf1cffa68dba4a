/*
 * Builds a navigation mesh from an outline, holes and box colliders placed in the world, and finds
 * the nearest ground among the enabled surfaces. The mesh is built once on creation; enabling and
 * disabling only join and leave the roster that Nearest walks through.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(NavSurface, Component);

namespace {

GroundShape Corners(Vec2 a, Vec2 b) {
    return {a, {b.x, a.y}, b, {a.x, b.y}};
}

/// Two points stand for the rectangle between them.
GroundShape InWorld(const Node& node, const GroundShape& shape) {
    // Expanded before the transform, so the rectangle turns with its node.
    GroundShape placed = shape.size() == 2 ? Corners(shape[0], shape[1]) : shape;
    for (Vec2& corner : placed) corner = node.TransformPoint({corner, 0});
    return placed;
}

}  // namespace

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Field("outline", &NavSurface::outline)
        .Field("holes", &NavSurface::holes)
        .Field("cellSize", &NavSurface::cellSize)
        .ShortForm("outline");
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

std::optional<NavSurface::Spot> NavSurface::Nearest(Vec3 point, float maxDistance) {
    std::optional<Spot> nearest;
    for (NavSurface* surface : Roster<NavSurface>::members()) {
        const auto found = surface->mesh() ? surface->mesh()->Nearest(point, maxDistance) : std::nullopt;
        if (!found) continue;
        nearest = Spot{surface, {*found, surface->node().position().z}};
        // Narrows the search for the surfaces that follow. After a hit 80 away, the next surface
        // counts only within 80; on a tie the later one wins.
        maxDistance = glm::distance(*found, Vec2(point));
    }
    return nearest;
}

WalkableArea NavSurface::outlinedArea() const {
    WalkableArea area;
    area.outlines.push_back(InWorld(node(), outline));
    for (const GroundShape& hole : holes) area.holes.push_back(InWorld(node(), hole));
    return area;
}

WalkableArea NavSurface::wholeArea() const {
    WalkableArea area = outlinedArea();
    for (const BoxCollider* box : node().FindAllBelow<BoxCollider>()) {
        // Boxes add ground to the union and are not obstacles. Holes still cut through them.
        area.outlines.push_back(Corners(box->bounds().min(), box->bounds().max()));
    }
    return area;
}

void NavSurface::OnCreate() {
    const WalkableArea area = wholeArea();
    // NavMesh throws when it has no ground, so an area without bounds leaves the mesh null.
    if (area.bounds() != Rect{}) mesh_ = std::make_unique<NavMesh>(area, cellSize);
}

void NavSurface::OnEnable() {
    Roster<NavSurface>::Join(*this);
}

void NavSurface::OnDisable() {
    Roster<NavSurface>::Leave(*this);
}

}  // namespace Platform
