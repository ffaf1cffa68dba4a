#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/prelude.h"
#include "platform/math/geometry.h"

namespace Platform {
class Camera;
class Collider;
class Material;
class Renderer;
class UiRect;
}  // namespace Platform

// Boxes, colliders, rectangles and what cameras see.
namespace Tarnwick::Utils {

namespace ComponentExtension {

using Platform::Inverse;

void SetGlobalScale(Node& node, Vec3 newScale);

/// Of equally near boxes the first counts; with none, the point is infinitely far.
Vec3 ClosestPoint(std::span<const Bounds> bounds, Vec3 p);
/// Throws when there is no box.
std::pair<Vec3, Bounds> ClosestPointWithClosestBounds(std::span<const Bounds> bounds, Vec3 p);
bool ContainsPoint(std::span<const Bounds> bounds, Vec3 p);
bool IsInBounds(std::span<const Ref<Collider>> colliders, Vec3 point);
std::array<Vec3, 8> GetPoints(const Bounds& bounds);

/// Depth is not tested: a node behind the camera can count as visible.
bool IsVisibleFrom(const Camera& camera, const Node& node);
bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);
bool IsVisibleFrom(const Bounds& bounds, const Camera& camera);

Rect GetWorldRect(const UiRect& rect, Vec2 scale);
/// With the scale of the canvas it is on; throws when there is none.
Rect GetWorldRectAndCalcCanvas(const UiRect& rect);

Vec3 FindPointOnColliderInDir(const Collider& collider, Vec3 dir);
/// From a point of `a` to a point of `b`.
Vec3 DistanceBetweenBounds(const Collider& a, const Collider& b);

std::string ToFormatedString(Vec3 v, std::string_view seperator, std::string_view floatToStrFormat = {});

}  // namespace ComponentExtension

namespace Extensions {

/// The box round every renderer, or collider, on and below the node; all zero when there is none.
Bounds TotalMeshBounds(const Node& node, bool invisibleAsWell = false);
Bounds TotalColliderBounds(const Node& node, bool invisibleAsWell = false);

Vec3 NearClipPos(const Camera& camera, float shift = 0);
/// The corners of the view at that distance: bottom right, bottom left, top right, top left.
std::array<Vec3, 4> GetFieldOfViewPoint(const Camera& camera, float distance);
Bounds GetFieldOfViewBounds(const Camera& camera, float distance);
Ray AngleRayFromCameraOnViewPort(const Camera& camera, Vec2 fraction);

namespace MaterialExtensions {
void SetKeyword(Material& material, std::string_view key, bool value);
}

}  // namespace Extensions
}  // namespace Tarnwick::Utils
