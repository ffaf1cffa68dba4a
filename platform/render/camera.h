#pragma once

#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Platform {

/// Shows the scene along its node's +z while it is enabled. Cameras draw over each other, lowest depth first.
///
/// Screen points are pixels from the bottom left, and viewport points run from 0 to 1. The z of either is the distance
/// in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera whose node is tagged "MainCamera"; without one, the lowest. Null when none is enabled.
    static Camera* main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> all();

    bool orthographic = true;
    float orthographicSize = 450;  ///< half the height shown; `size` in a scene
    float fieldOfView = 60;        ///< vertical, in degrees
    float nearPlane = 0;           ///< a perspective camera keeps it at 1 or more
    float farPlane = 20000;
    float depth = 0;
    /// A bit for each node layer shown. A scene lists them: `layers: [0, 5]`.
    unsigned cullingMask = ~0U;
    /// Paints `background` first. The lowest camera always does.
    bool clear = false;
    Color background = kBlack;
    /// Its share of the screen.
    Rect viewport{0, 0, 1, 1};
    /// There is one window, and only cameras of display 0 draw in it.
    int targetDisplay = 0;

    Rect pixelRect() const;
    float aspect() const;
    bool ShowsLayer(int layer) const { return ((cullingMask >> layer) & 1U) != 0; }
    /// Whether the box reaches into the view, between the near and the far plane.
    bool Sees(const Bounds& bounds) const;
    /// The width and height shown at that distance.
    Vec2 ViewSizeAt(float distance) const;

    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// The node's pose without its scale: x and y across the view, z into it.
    Mat4 viewToWorld() const;
    /// A plane just behind the near one, for what fills the view: its origin is the middle, and the view is 1 high.
    Mat4 frontOfView() const;
    Mat4 worldToClip() const;
    /// The near plane that is really used.
    float nearest() const;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 worldToView() const;

    std::optional<std::vector<int>> layers;
};

}  // namespace Platform
