/*
 * Finds what lies under a screen point and holds the selection. `Raycast` orders the canvases and
 * gathers their graphics, `TopAt` takes its first hit, and `PointOn` tries sample points through
 * `TopAt`. The constructor ties the service to two engine phases: one runs the pointer router and
 * then the navigation router, the other refreshes the canvases.
 */
#include "platform/ui/events/ui_events.h"

#include <algorithm>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/navigation_router.h"
#include "platform/ui/events/pointer_router.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

/// Greater for a canvas that is drawn later.
auto DrawingRank(const Canvas* canvas) {
    // The canvas must have a camera; `Raycast` drops those without one before it sorts.
    const Camera& camera = *canvas->viewCamera();
    // Negated, so that the nearer canvas ranks higher. The node's id settles what is still a tie.
    const float nearness = -camera.WorldToViewportPoint(canvas->node().position()).z;
    return std::tuple(camera.depth, canvas->sortingLayer, canvas->sortingOrder, nearness, canvas->node().id());
}

/// Points spread over a rectangle, from its middle outwards.
std::vector<Vec2> SamplePoints(const Rect& area) {
    constexpr int kReach = 4;
    std::vector<Vec2> points;
    for (int y = -kReach; y <= kReach; ++y) {
        for (int x = -kReach; x <= kReach; ++x) {
            // Reach 4 gives 9 by 9 points at the middles of equal cells: 90 units wide, they lie
            // 10 apart from -40 to 40, never on the border.
            points.push_back(area.center() + area.size() * Vec2(x, y) / (2.0f * kReach + 1));
        }
    }
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, area.center()); });
    return points;
}

}  // namespace

PLATFORM_SERVICE(UiEvents);

UiEvents& UiEvents::Get() {
    return Engine::Get<UiEvents>();
}

UiEvents::UiEvents() : pointer(std::make_unique<PointerRouter>()), navigation(std::make_unique<NavigationRouter>()) {
    Engine::on(Phase::Pointer).Add(this, &UiEvents::Update);
    Engine::on(Phase::Layout).Add([] { Roster<Canvas>::ForEach(&Canvas::Refresh); });
}

// Defined here because the header only declares the routers, and `unique_ptr` needs their full
// types to delete them.
UiEvents::~UiEvents() = default;

Node* UiEvents::selected() const {
    return selected_;
}

void UiEvents::Select(Node* node) {
    if (node == selected()) return;
    const Ref<Node> next = node;
    UiHandler::Send(std::exchange(selected_, next), UiEventKind::Deselect, {});
    // A `Deselect` handler may itself select another node. That choice stands, and this one's
    // `Select` is not sent.
    if (selected() == next) UiHandler::Send(next, UiEventKind::Select, {});
}

std::vector<UiHit> UiEvents::Raycast(Vec2 screenPoint) const {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Roster<Canvas>::members()) {
        if (canvas->viewCamera()) canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, std::greater(), DrawingRank);

    std::vector<UiHit> hits;
    for (const Canvas* canvas : canvases) {
        for (const Graphic* graphic : canvas->GraphicsAt(screenPoint)) {
            hits.push_back({&graphic->node(), canvas->viewCamera()});
        }
    }
    return hits;
}

Node* UiEvents::TopAt(Vec2 screenPoint) const {
    const std::vector<UiHit> hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front().node.get();
}

std::optional<Vec2> UiEvents::PointOn(const Node& node) const {
    for (const Graphic* graphic : node.FindAllBelow<Graphic>()) {
        const Camera* camera = graphic->canvas() ? graphic->canvas()->viewCamera() : nullptr;
        if (!camera || !graphic->raycastTarget) continue;
        for (const Vec2& local : SamplePoints(graphic->rect().rect())) {
            const Vec2 point = camera->WorldToScreenPoint(graphic->node().TransformPoint({local, 0}));
            // Each try is a full ray cast, up to 81 for a graphic. The points come nearest first,
            // so the first success is the most central.
            if (const Node* top = TopAt(point); top && top->IsBelow(node)) return point;
        }
    }
    return std::nullopt;
}

void UiEvents::Update() {
    // Stops both routers but not the canvas refresh. A press under way stays in its slot until
    // updates resume.
    if (!enabled) return;
    pointer->Update(*this);
    navigation->Update(*this);
}

}  // namespace Platform
