/*
 * Works out a node's rectangle, its place in the parent, and where it lies in the world and on
 * screen. Sizes are not stored: `resolvedSize` climbs the parent rectangles when a node fills or
 * stretches, and `ownSize` asks the node itself. `Rebuild` walks down the active nodes and places
 * each one before those below it. Rectangles are in local space with the pivot at the origin.
 */
#include "platform/ui/ui_rect.h"

#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace Platform {
namespace {

Camera* CameraShowing(const Node& node) {
    const Canvas* canvas = node.FindAbove<Canvas>(Search::IncludeInactive);
    return canvas ? canvas->viewCamera() : nullptr;
}

}  // namespace

Vec2 AnchorFraction(Anchor anchor) {
    // Anchors are numbered by rows of three from the top left, while fractions count from the
    // bottom left: 0 gives (0, 1) and 5 gives (1, 0.5).
    const int row = static_cast<int>(anchor) / 3;
    const int column = static_cast<int>(anchor) % 3;
    return Vec2(column, 2 - row) / 2.0f;
}

PLATFORM_TYPE(UiRect, Component);

void UiRect::Describe(Type<UiRect>& type) {
    type.Field("anchor", &UiRect::anchor)
        .Field("size", &UiRect::size)
        .Field("stretch", &UiRect::stretch)
        .Field("margin", &UiRect::margin)
        .Field("pivot", &UiRect::pivot)
        .Field("ignoreLayout", &UiRect::ignoreLayout)
        .ShortForm("size");
}

UiRect& UiRect::Of(Node& node) {
    auto* rect = node.Get<UiRect>();
    return rect ? *rect : node.Add<UiRect>();
}

Rect UiRect::rect() const {
    const Vec2 extent = resolvedSize();
    // A size of 100 by 50 with pivot (0.5, 0) runs from (-50, 0) to (50, 50).
    return Rect::FromMinMax(-extent * pivot, extent * (1.0f - pivot));
}

std::array<Vec3, 4> UiRect::worldCorners() const {
    const Rect area = rect();
    const auto corner = [&](float x, float y) { return node().TransformPoint({x, y, 0}); };
    // Bottom left, top left, top right, bottom right.
    return {corner(area.x, area.y), corner(area.x, area.max().y), corner(area.max().x, area.max().y),
            corner(area.max().x, area.y)};
}

Vec3 UiRect::worldCenter() const {
    return node().TransformPoint({rect().center(), 0});
}

std::optional<Vec2> UiRect::screenCenter() const {
    const Camera* camera = CameraShowing(node());
    return camera ? std::optional<Vec2>(camera->WorldToScreenPoint(worldCenter())) : std::nullopt;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Camera* camera = CameraShowing(node());
    return camera ? Meet(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

// Meets the plane of the rectangle, not just its area, so the point may lie outside it.
std::optional<Vec2> UiRect::Meet(const Ray& ray) const {
    const Vec3 normal = node().forward();
    const Vec3 scale = node().worldScale();
    const float slope = glm::dot(ray.direction, normal);
    // A ray along the plane never meets it, and a flat scale cannot be undone.
    if (slope == 0 || scale.x == 0 || scale.y == 0) return std::nullopt;
    const float distance = glm::dot(node().position() - ray.origin, normal) / slope;
    // The plane lies behind the ray's start.
    if (distance < 0) return std::nullopt;
    return node().InverseTransformPoint(ray.PointAt(distance));
}

void UiRect::Rebuild() {
    ArrangeBelow(node());
}

void UiRect::OnEnable() {
    const Node* parent = node().parent();
    // A child of a layout waits for `Arrange`; the others take their place as soon as they are
    // enabled.
    const bool inLayout = parent && parent->Get<Layout>() && !ignoreLayout;
    if (const UiRect* outer = parentRect(); outer && !inLayout) PlaceIn(outer->rect());
}

/// Places the rectangles below `holder`, which is this node or a plain one below it.
void UiRect::ArrangeBelow(Node& holder) {
    const Rect area = rect();
    const auto* layout = holder.Get<Layout>();
    if (layout) layout->Arrange(area);
    for (int i = 0; i < holder.childCount(); ++i) {
        Node& child = holder.child(i);
        if (!child.active()) continue;
        // A child without a rectangle is not placed, but hands this node's area on to its own
        // children.
        auto* inner = child.Get<UiRect>();
        // With a layout on the holder, only children that ignore it go by their anchor.
        if (inner && (!layout || inner->ignoreLayout)) inner->PlaceIn(area);
        (inner ? inner : this)->ArrangeBelow(child);
    }
}

void UiRect::PlaceIn(const Rect& area) {
    Vec2 fraction = AnchorFraction(anchor);
    Vec2 inset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!fillsParent(axis)) continue;
        // On a filled axis the anchor does not count; the pivot goes to its own fraction of the
        // parent. With a parent from 0 to 100 and margin 10, pivot 0 lands at 10 and pivot 1 at
        // 90, and either way the rectangle covers 10 to 90.
        fraction[axis] = pivot[axis];
        inset[axis] = margin[axis] * (1 - 2 * pivot[axis]);
    }
    node().setAnchorOffset(area.min() + area.size() * fraction + inset);
}

UiRect* UiRect::parentRect() const {
    const Node* parent = node().parent();
    return parent ? parent->FindAbove<UiRect>(Search::IncludeInactive) : nullptr;
}

std::optional<Vec2> UiRect::ownSize() const {
    // A set size wins over the layout's content, and that over the graphic's natural size.
    if (size) return size;
    if (const auto* layout = node().Get<Layout>()) return layout->contentSize();
    const auto* graphic = node().Get<Graphic>();
    return graphic ? graphic->naturalSize() : std::nullopt;
}

bool UiRect::stretches(int axis) const {
    return stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::Width : Stretch::Height);
}

bool UiRect::fillsParent(int axis) const {
    // With no size of its own, a node fills its parent on both axes, whatever `stretch` says.
    return stretches(axis) || !ownSize();
}

Vec2 UiRect::resolvedSize() const {
    const std::optional<Vec2> own = ownSize();
    if (own && stretch == Stretch::None) return *own;
    const UiRect* outer = parentRect();
    // With no rectangle above there is no room, and a filled axis shrinks to zero.
    const Vec2 room = outer ? outer->resolvedSize() - 2.0f * margin : Vec2(0);
    if (!own) return room;
    // Own size 50 by 20, stretched in width in a 200 by 100 parent with margin 10, gives 180 by
    // 20.
    return {stretches(0) ? room.x : own->x, stretches(1) ? room.y : own->y};
}

}  // namespace Platform
