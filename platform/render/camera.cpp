/*
 * Turns a node's pose and the lens fields into matrices, point conversions and a visibility test.
 * In view space z is the distance in front of the camera, and ViewSizeAt gives the extent shown
 * there, on which the viewport conversions, Sees and the orthographic projection rest. Screen
 * points pass through viewport points on their way to and from the world. A camera is in the
 * roster only between OnEnable and OnDisable, and main and all choose from that roster.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/screen.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

constexpr int kLayerCount = 32;
constexpr float kNearestInPerspective = 1;
/// The device clips this much nearer than the camera culls, so that what lies on the near plane does not flicker.
constexpr float kClipSlack = 0.5f;

// Equal depths are settled by node id, so the order does not hang on when a camera joined the
// roster.
bool DrawsEarlier(const Camera* a, const Camera* b) {
    return std::pair(a->depth, a->node().id()) < std::pair(b->depth, b->node().id());
}

}  // namespace

PLATFORM_TYPE(Camera, Component);

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("size", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("viewport", &Camera::viewport);
}

Camera* Camera::main() {
    const auto cameras = Roster<Camera>::members();
    // With several tagged cameras the first in the roster wins, whatever its depth.
    const auto tagged = std::ranges::find_if(cameras, [](Camera* each) { return each->node().tag() == "MainCamera"; });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : std::ranges::min(cameras, DrawsEarlier);
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras(Roster<Camera>::members().begin(), Roster<Camera>::members().end());
    std::ranges::sort(cameras, DrawsEarlier);
    return cameras;
}

Rect Camera::pixelRect() const {
    return Rect::FromMinMax(viewport.min() * Screen::size(), viewport.max() * Screen::size());
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A viewport without height would divide by zero, so it counts as square.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::nearest() const {
    return orthographic ? nearPlane : std::max(nearPlane, kNearestInPerspective);
}

bool Camera::Sees(const Bounds& bounds) const {
    const Bounds box = bounds.Transformed(worldToView());
    if (box.max().z < nearest() || box.min().z > farPlane) return false;
    // The view is measured at the box's far end, where a perspective shows most, so a box near the
    // edge may pass unseen but a visible one is not dropped. With an orthographic size of 450 and
    // a box reaching 50 up and down, a centre at y = 500 still passes.
    const Vec2 reach = ViewSizeAt(box.max().z) / 2.0f + Vec2(box.extents());
    return std::abs(box.center.x) <= reach.x && std::abs(box.center.y) <= reach.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // An orthographic view is equally high at each distance. At 60 degrees and distance 100, half
    // the height is 100 * tan(30°), about 57.7.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return Vec2(aspect(), 1) * (2 * halfHeight);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return viewToWorld() * Vec4((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z, 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = worldToView() * Vec4(point, 1);
    const Vec2 size = ViewSizeAt(seen.z);
    // At distance 0 a perspective view has no size, so x and y become 0. Behind the camera the
    // size is negative and they come out mirrored; the negative z tells such points apart.
    return {size.y == 0 ? Vec2() : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = pixelRect();
    return {(Vec2(point) - pixels.min()) / pixels.size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.min() + Vec2(point) * pixels.size(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offCenter = Vec2(ScreenToViewportPoint({point, 0})) - 0.5f;
    // The offset at distance 1 gives the slope of a perspective ray; orthographic rays all run
    // parallel.
    const Vec3 heading = orthographic ? kForward : Normalized(Vec3(offCenter * ViewSizeAt(1), 1));
    return {ScreenToWorldPoint({point, nearest()}), node().TransformDirection(heading)};
}

Mat4 Camera::viewToWorld() const {
    return glm::translate(Mat4(1), node().position()) * glm::mat4_cast(node().rotation());
}

Mat4 Camera::worldToView() const {
    // The inverse of viewToWorld: translate multiplies from the right, so a point is moved first
    // and then turned.
    return glm::translate(glm::mat4_cast(Inverse(node().rotation())), -node().position());
}

Mat4 Camera::frontOfView() const {
    // Far enough in that rounding at the camera's position cannot shrink it by a pixel.
    const float distance = Lerp(nearest(), farPlane, 0.01f);
    // The scale is the view's height on all axes, so the view is 1 high and aspect() wide there.
    // With planes at 0 and 20000 the distance is 200.
    return glm::scale(glm::translate(viewToWorld(), kForward * distance), Vec3(ViewSizeAt(distance).y));
}

Mat4 Camera::worldToClip() const {
    // In perspective nearest() is at least 1, so this stays at 0.5 or more; a perspective matrix
    // needs a near plane above 0.
    const float clipNear = nearest() - kClipSlack;
    if (!orthographic) {
        return glm::perspectiveLH_NO(Radians(fieldOfView), aspect(), clipNear, farPlane) * worldToView();
    }
    const Vec2 half = ViewSizeAt(0) / 2.0f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, clipNear, farPlane) * worldToView();
}

void Camera::OnLoaded() {
    // Without a list the mask stays as it was; an empty list shows no layer.
    if (!layers) return;
    cullingMask = 0;
    for (const int layer : *layers) {
        if (layer < 0 || layer >= kLayerCount) throw ContentError("a layer is a number from 0 to 31");
        // The check above keeps the shift within the mask's 32 bits. Layers 0 and 5 give 1 + 32 =
        // 33.
        cullingMask |= 1U << layer;
    }
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

}  // namespace Platform
