#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

/// Visits a canvas's enabled graphics in drawing order. It passes over the canvases inside it, and over the branches
/// whose canvas groups `matters` turns down.
void VisitGraphics(const Node& node, GroupEffect above, const auto& matters, const auto& visit) {
    const GroupEffect groups = above.Within(node);
    if (!matters(groups)) return;
    if (auto* graphic = node.Get<Graphic>(); graphic && graphic->enabled()) visit(*graphic, groups);
    for (int i = 0; i < node.childCount(); ++i) {
        const Node& child = node.child(i);
        if (child.active() && !child.Get<Canvas>()) VisitGraphics(child, groups, matters, visit);
    }
}

}  // namespace

PLATFORM_TYPE(Canvas, Renderer);

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::space)
        .Field("camera", &Canvas::camera)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("distance", &Canvas::distance)
        .ShortForm("space");
}

Camera* Canvas::viewCamera() const {
    Camera* chosen = outermost().camera;
    if (!chosen) return Camera::main();
    return chosen->activeAndEnabled() ? chosen : nullptr;
}

float Canvas::scaleFactor() const {
    const Canvas& root = outermost();
    if (root.space == CanvasSpace::World) return 1;
    const Vec2 room = root.pixelSize() / root.referenceSize;
    return std::min(room.x, room.y);
}

void Canvas::Refresh() {
    if (&outermost() != this) return;
    if (space == CanvasSpace::Screen) FitToScreen();
    UiRect::Of(node()).Rebuild();
}

std::vector<Graphic*> Canvas::GraphicsAt(Vec2 screenPoint) const {
    const Camera* viewer = viewCamera();
    if (!viewer || !outermost().enabled() || !viewer->pixelRect().Contains(screenPoint)) return {};
    const Ray ray = viewer->ScreenPointToRay(screenPoint);

    std::vector<Graphic*> found;
    const auto blocks = [](const GroupEffect& groups) { return groups.blocksRaycasts; };
    VisitGraphics(node(), GroupEffect::On(node().parent()), blocks, [&](Graphic& graphic, const GroupEffect&) {
        if (!graphic.raycastTarget) return;
        const UiRect& target = graphic.rect();
        if (const auto point = target.Meet(ray); point && target.rect().Contains(*point)) found.push_back(&graphic);
    });
    std::ranges::reverse(found);
    return found;
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    const Canvas& root = outermost();
    if (!root.enabled()) return false;
    return root.space == CanvasSpace::Screen ? &viewer == viewCamera() : viewer.ShowsLayer(root.node().layer());
}

void Canvas::Draw(DrawList& list) {
    constexpr float kFaintestAlpha = 0.5f / 255;
    const auto shows = [](const GroupEffect& groups) { return groups.alpha > kFaintestAlpha; };
    VisitGraphics(node(), GroupEffect::On(node().parent()), shows, [&](Graphic& graphic, const GroupEffect& groups) {
        const Color shade = graphic.color * graphic.tint * color * kWhite.WithAlpha(groups.alpha);
        if (shade.a > kFaintestAlpha) graphic.Paint(list, shade);
    });
}

void Canvas::OnCreate() {
    UiRect& area = UiRect::Of(node());
    if (!area.size && &outermost() == this) area.size = referenceSize;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Roster<Canvas>::Join(*this);
    Refresh();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
    Renderer::OnDisable();
}

Rect Canvas::localRect() const {
    const auto* area = node().Get<UiRect>();
    return area ? area->rect() : Rect();
}

const Canvas& Canvas::outermost() const {
    const Node* parent = node().parent();
    const Canvas* outer = parent ? parent->FindAbove<Canvas>(Search::IncludeInactive) : nullptr;
    return outer ? outer->outermost() : *this;
}

Vec2 Canvas::pixelSize() const {
    const Camera* viewer = viewCamera();
    return glm::max(viewer ? viewer->pixelRect().size() : Screen::size(), Vec2(1));
}

void Canvas::FitToScreen() {
    const Vec2 size = pixelSize() / scaleFactor();
    UiRect::Of(node()).size = size;

    const Camera* viewer = viewCamera();
    if (!viewer) return;
    const float parentScale = node().parent() ? node().parent()->worldScale().y : 1;
    node().setPosition(viewer->node().position() + viewer->node().forward() * distance);
    node().setRotation(viewer->node().rotation());
    if (parentScale != 0) node().setLocalScale(Vec3(viewer->ViewSizeAt(distance).y / size.y / parentScale));
}

}  // namespace Platform
