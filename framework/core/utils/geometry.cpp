/*
 * Answers questions about boxes, colliders, interface rectangles and the view of a camera, and
 * holds no state between calls. The box queries reduce a list to a nearest point or a yes or no.
 * The camera functions build on `GetFieldOfViewPoint`, whose corners feed both the view's bounds
 * and the rays through it. Total bounds for renderers and colliders share one template.
 */
#include "framework/core/utils/geometry.h"

#include <limits>

#include "framework/core/utils/collections.h"
#include "framework/core/utils/text.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace Tarnwick::Utils {
namespace {

// The total starts from the first box found, not from a default one, which would draw the zero box
// into every result. Meeting the first box again in the loop changes nothing.
template <class Solid>
Bounds TotalBounds(const Node& node, bool includeInactive) {
    const auto solids = node.FindAllBelow<Solid>(includeInactive ? Search::IncludeInactive : Search::Active);
    Bounds total = solids.empty() ? Bounds() : solids.front()->bounds();
    for (const Solid* solid : solids) total.Encapsulate(solid->bounds());
    return total;
}

}  // namespace

namespace ComponentExtension {

// The division is done axis by axis: under a parent with world scale 2, a wanted scale of 3
// becomes a local scale of 1.5. A parent scale of zero on an axis leaves no finite answer there.
void SetGlobalScale(Node& node, Vec3 newScale) {
    node.setLocalScale(node.parent() ? newScale / node.parent()->worldScale() : newScale);
}

Vec3 ClosestPoint(std::span<const Bounds> bounds, Vec3 p) {
    return bounds.empty() ? Vec3(std::numeric_limits<float>::infinity())
                          : ClosestPointWithClosestBounds(bounds, p).first;
}

// The nearest box is copied, so the result does not depend on the span staying alive.
std::pair<Vec3, Bounds> ClosestPointWithClosestBounds(std::span<const Bounds> bounds, Vec3 p) {
    const Bounds nearest =
        SequenceExt::MinBy(bounds, [p](const Bounds& box) { return glm::distance(p, box.ClosestPoint(p)); });
    return {nearest.ClosestPoint(p), nearest};
}

bool ContainsPoint(std::span<const Bounds> bounds, Vec3 p) {
    return std::ranges::any_of(bounds, [p](const Bounds& box) { return box.Contains(p); });
}

// Tests the box around each collider, not its shape, so a point outside a round collider but
// inside the corner of its box counts. The references must not be null.
bool IsInBounds(std::span<const Ref<Collider>> colliders, Vec3 point) {
    return std::ranges::any_of(colliders, [point](const auto& collider) { return collider->bounds().Contains(point); });
}

std::array<Vec3, 8> GetPoints(const Bounds& bounds) {
    std::array<Vec3, 8> corners{
        {{1, 1, -1}, {1, 1, 1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}, {-1, 1, 1}, {-1, 1, -1}}};
    // Each sign picks a side of the box: with its center at zero and extents (1, 2, 3), the first
    // corner is (1, 2, -3).
    for (Vec3& corner : corners) corner = bounds.center + corner * bounds.extents();
    return corners;
}

// Only the node's position is tested, not its size; a point exactly on the edge of the view counts
// as visible.
bool IsVisibleFrom(const Camera& camera, const Node& node) {
    const Vec3 point = camera.WorldToViewportPoint(node.position());
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

bool IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.Sees(renderer.bounds());
}
bool IsVisibleFrom(const Bounds& bounds, const Camera& camera) {
    return camera.Sees(bounds);
}

// The size comes from the rectangle's own size times `scale`, not from its other world corners, so
// a turn of the rectangle does not show. A size of 100 by 50 at scale 2 gives 200 by 100.
Rect GetWorldRect(const UiRect& rect, Vec2 scale) {
    const Vec2 corner = rect.worldCorners()[0];
    return Rect::FromMinMax(corner, corner + rect.rect().size() * scale);
}

Rect GetWorldRectAndCalcCanvas(const UiRect& rect) {
    // Inactive canvases are searched too, so a rectangle on a hidden canvas can still be measured.
    const Ref<Canvas> canvas = rect.node().FindAbove<Canvas>(Search::IncludeInactive);
    return GetWorldRect(rect, canvas->node().localScale());
}

// Takes the collider's nearest point to a spot out along `dir`. The spot's distance is the squared
// diagonal of the box times the length of `dir`: a size of (2, 2, 2) and a unit `dir` give 12.
Vec3 FindPointOnColliderInDir(const Collider& collider, Vec3 dir) {
    const Vec3 size = collider.bounds().size;
    return collider.ClosestPoint(collider.node().position() + dir * glm::dot(size, size));
}

// Goes one step each way: from the node of `a` to the nearest point on `b`, then from there back
// to `a`. This is no search for the shortest gap, so swapping the colliders can change the length
// as well as the sign.
Vec3 DistanceBetweenBounds(const Collider& a, const Collider& b) {
    const Vec3 onB = b.ClosestPoint(a.node().position());
    return onB - a.ClosestPoint(onB);
}

std::string ToFormatedString(Vec3 v, std::string_view seperator, std::string_view floatToStrFormat) {
    const auto text = [&](float number) {
        return floatToStrFormat.empty() ? fmt::format("{}", number)
                                        : Extensions::FormatNumber(number, floatToStrFormat);
    };
    return fmt::format("{0}{3}{1}{3}{2}", text(v.x), text(v.y), text(v.z), seperator);
}

}  // namespace ComponentExtension

namespace Extensions {

Bounds TotalMeshBounds(const Node& node, bool invisibleAsWell) {
    return TotalBounds<Renderer>(node, invisibleAsWell);
}
Bounds TotalColliderBounds(const Node& node, bool invisibleAsWell) {
    return TotalBounds<Collider>(node, invisibleAsWell);
}

Vec3 NearClipPos(const Camera& camera, float shift) {
    return camera.node().position() + camera.node().forward() * (camera.nearPlane + shift);
}

// `fieldOfView` is the full vertical angle in degrees. At 90 degrees and distance 10 the half
// height is 10, and an aspect of 1.5 makes the half width 15.
std::array<Vec3, 4> GetFieldOfViewPoint(const Camera& camera, float distance) {
    const Node& eye = camera.node();
    const float halfHeight = std::tan(Radians(camera.fieldOfView / 2)) * distance;
    const Vec3 center = eye.position() + eye.forward() * distance;
    const Vec3 right = eye.right() * halfHeight * camera.aspect();
    const Vec3 up = eye.up() * halfHeight;
    // `GetFieldOfViewBounds` picks corners by index and `AngleRayFromCameraOnViewPort` unpacks
    // them by position, so this order cannot change without them.
    return {center + right - up, center - right - up, center + right + up, center - right + up};
}

Bounds GetFieldOfViewBounds(const Camera& camera, float distance) {
    const auto corners = GetFieldOfViewPoint(camera, distance);
    return Bounds::FromMinMax(corners[1], corners[2]);
}

// Any positive distance would give the same direction, so 1 will do. A fraction of (0, 0) points
// at the bottom left corner and (0.5, 0.5) straight ahead; values outside 0 to 1 point outside the
// view.
Ray AngleRayFromCameraOnViewPort(const Camera& camera, Vec2 fraction) {
    const auto [bottomRight, bottomLeft, topRight, topLeft] = GetFieldOfViewPoint(camera, 1);
    const Vec3 target = bottomLeft + fraction.x * (bottomRight - bottomLeft) + fraction.y * (topLeft - bottomLeft);
    return {camera.node().position(), Normalized(target - camera.node().position())};
}

void MaterialExtensions::SetKeyword(Material& material, std::string_view key, bool value) {
    material.SetKeyword(key, value);
}

}  // namespace Extensions
}  // namespace Tarnwick::Utils
