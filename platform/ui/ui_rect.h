#pragma once

#include <array>
#include <optional>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Platform {

PLATFORM_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
PLATFORM_ENUM(Stretch, None, Width, Height, Both);

/// Where an anchor lies in a rectangle, from (0, 0) at the bottom left to (1, 1).
Vec2 AnchorFraction(Anchor anchor);

/// Gives a node a rectangle inside the nearest rectangle above it. The node's local position counts from the anchor, so
/// it keeps to its corner or edge whatever the shape of the screen.
class UiRect : public Component {
public:
    static void Describe(Type<UiRect>& type);

    /// The node's rectangle, added if it has none.
    static UiRect& Of(Node& node);

    Anchor anchor = Anchor::Center;
    /// Unset, the rectangle is as large as its sprite or its laid-out children; with neither it fills its parent.
    std::optional<Vec2> size;
    Stretch stretch = Stretch::None;
    Vec2 margin{0, 0};       ///< Left free on both sides of a stretched axis.
    Vec2 pivot{0.5f, 0.5f};  ///< The point of the rectangle at which the node stands.
    bool ignoreLayout = false;

    /// In the node's own space.
    Rect rect() const;
    /// The size it has by itself, before any stretching; none when it only fills its parent.
    std::optional<Vec2> ownSize() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    Vec3 worldCenter() const;

    /// The screen position of the rectangle's middle; none while no camera shows it.
    std::optional<Vec2> screenCenter() const;
    /// Where a screen position falls in the node's own space; none while no camera shows it.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// Where a ray meets the rectangle's plane, in the node's own space.
    std::optional<Vec2> Meet(const Ray& ray) const;

    /// Lays out everything below this rectangle now. Canvases do so every frame.
    void Rebuild();

private:
    void OnEnable() override;
    void ArrangeBelow(Node& holder);
    void PlaceIn(const Rect& area);
    UiRect* parentRect() const;
    bool stretches(int axis) const;
    bool fillsParent(int axis) const;
    Vec2 resolvedSize() const;
};

}  // namespace Platform
