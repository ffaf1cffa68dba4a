#include "tests/drive/core/hits.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/hotspot.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/ui_events.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"

namespace Drive {
namespace {

using PnC::Area::Hotspot;

/// Where a picture comes in the drawing: by camera, then as each camera orders its renderers (by layer, order, distance
/// and age, as a draw list does).
using DrawingRank = std::tuple<int, int, int, float, int>;

/// One renderer as one camera draws it.
struct Drawn {
    DrawingRank rank;
    Renderer* renderer;
    const Camera* camera;
};

/// The nearest node, from a hit graphic upwards, that answers a press; null when none does.
Node* Receiving(Node& hit) {
    using enum UiEventKind;
    for (const UiEventKind kind : {Down, Click, PrepareDrag, Up}) {
        if (Node* receiver = UiHandler::Receiver(&hit, kind)) return receiver;
    }
    return nullptr;
}

/// What takes a press on a hit graphic: its receiver, else the graphic itself.
Node& PressedNode(Node& hit) {
    Node* receiver = Receiving(hit);
    return receiver ? *receiver : hit;
}

/// The topmost camera that shows the layer at this point.
const Camera* CameraAt(Vec2 point, int layer) {
    const std::vector<Camera*> cameras = Camera::all();
    const auto shows = [&](const Camera* camera) {
        return camera->ShowsLayer(layer) && camera->pixelRect().Contains(point);
    };
    const auto found = std::ranges::find_if(cameras.rbegin(), cameras.rend(), shows);
    return found == cameras.rend() ? nullptr : *found;
}

bool Meets(ColliderBase& collider, const Ray& ray) {
    if (auto* solid = dynamic_cast<Collider*>(&collider))
        return solid->Raycast(ray, std::numeric_limits<float>::infinity()).has_value();
    const auto* flat = dynamic_cast<const Collider2D*>(&collider);
    if (!flat || ray.direction.z == 0) return false;
    const float distance = (flat->node().position().z - ray.origin.z) / ray.direction.z;
    return flat->Contains(Vec2(ray.PointAt(distance)));
}

bool InTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [&](Vec2 from, Vec2 to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const std::array sides{side(a, b), side(b, c), side(c, a)};
    return std::ranges::all_of(sides, [](float s) { return s >= 0; }) ||
           std::ranges::all_of(sides, [](float s) { return s <= 0; });
}

/// Whether the renderer paints the point, and with `opaque` only where it paints without blending: the solid parts of
/// a large picture. It is drawn by its own code into a list of its own, which the game never sees.
bool Paints(const Drawn& drawn, Vec2 point, bool opaque) {
    DrawList list(*drawn.camera);
    list.SetMaterial(&drawn.renderer->material);
    try {
        drawn.renderer->Draw(list);
    } catch (const std::exception&) {
        return false;  // the game's own drawing logs it
    }
    const auto corners = list.corners();
    for (const DrawList::Batch& batch : list.batches()) {
        if (opaque && batch.state.blend != DrawList::Blend::Replace) continue;
        if (batch.state.clip && !batch.state.clip->Contains(point)) continue;
        for (int first = batch.first; first + 2 < batch.first + batch.count; first += 3) {
            const auto at = [&](int index) {
                return Vec2(drawn.camera->WorldToScreenPoint(corners[static_cast<std::size_t>(index)].position));
            };
            if (InTriangle(point, at(first), at(first + 1), at(first + 2))) return true;
        }
    }
    return false;
}

/// Whether the renderer's box, as the camera shows it, holds the point. A canvas on the screen always does.
bool ReachesOver(const Camera& camera, const Renderer& renderer, Vec2 point) {
    const Bounds box = renderer.bounds();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {-1.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                const Vec2 corner(camera.WorldToScreenPoint(box.center + box.extents() * Vec3(x, y, z)));
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    }
    const auto* canvas = dynamic_cast<const Canvas*>(&renderer);
    const bool onScreen = canvas && canvas->space == CanvasSpace::Screen;
    return onScreen || Rect::FromMinMax(low, high).Contains(point);
}

/// Every renderer that some camera draws over this point, in drawing order.
std::vector<Drawn> DrawnAt(Vec2 point) {
    std::vector<Drawn> drawn;
    const std::vector<Camera*> cameras = Camera::all();
    for (int index = 0; index < std::ssize(cameras); ++index) {
        const Camera& camera = *cameras[static_cast<std::size_t>(index)];
        if (!camera.pixelRect().Contains(point)) continue;
        const Vec3 forward = camera.node().forward();
        for (Renderer* renderer : Roster<Renderer>::members()) {
            if (!renderer->IsSeenBy(camera) || !ReachesOver(camera, *renderer, point)) continue;
            const float nearness = -glm::dot(renderer->node().position(), forward);
            drawn.push_back({{index, renderer->sortingLayer, renderer->sortingOrder, nearness, renderer->node().id()},
                             renderer,
                             &camera});
        }
    }
    std::ranges::sort(drawn, {}, &Drawn::rank);
    return drawn;
}

/// A picture of something else that is drawn opaque over the point after `meant`: over its uppermost picture there, or
/// for a control, which is not drawn, by a camera that draws after the control's `camera`.
const Node* PictureOver(const Node& meant, Vec2 point, const Node* carried, const Camera* camera = nullptr) {
    const std::vector<Drawn> drawn = DrawnAt(point);
    const auto isMeant = [&](const Drawn& each) { return each.renderer->node().IsBelow(meant); };
    const std::vector<Camera*> cameras = Camera::all();
    const auto cameraIndex = std::ranges::find(cameras, camera) - cameras.begin();
    const auto below = std::ranges::find_if(drawn.rbegin(), drawn.rend(), [&](const Drawn& each) {
        return camera ? std::get<0>(each.rank) <= cameraIndex : isMeant(each) && Paints(each, point, false);
    });
    if (below == drawn.rend() && !camera) return nullptr;
    for (auto above = drawn.rbegin(); above != below; ++above) {
        const Node& node = above->renderer->node();
        const bool isCarried = carried && node.IsBelow(*carried);
        if (!isMeant(*above) && !isCarried && Paints(*above, point, true)) return &node;
    }
    return nullptr;
}

}  // namespace

std::string MissOf(const Node& meant, Vec2 point, const Node* carried) {
    const std::vector<UiHit> hits = UiEvents::Get().Raycast(point);
    if (!hits.empty() && hits.front().node) {
        Node& top = *hits.front().node;
        Node& pressed = PressedNode(top);
        if (!top.IsBelow(meant) && !meant.IsBelow(pressed)) return pressed.path();
        const Node* picture = PictureOver(pressed, point, carried, hits.front().camera);
        return picture ? "the picture " + picture->path() : "";
    }
    if (meant.FindBelow<UiHandler>()) return "nothing";

    if (const auto colliders = meant.FindAllBelow<ColliderBase>(); !colliders.empty()) {
        const Camera* camera = CameraAt(point, meant.layer());
        const auto meets = [&](ColliderBase* collider) {
            return collider->enabled() && Meets(*collider, camera->ScreenPointToRay(point));
        };
        if (!camera || std::ranges::none_of(colliders, meets)) return "nothing of " + meant.path();
    }
    const Node* picture = PictureOver(meant, point, carried);
    return picture ? "the picture " + picture->path() : "";
}

std::string GroundMiss(Vec2 point) {
    Node* top = UiEvents::Get().TopAt(point);
    if (!top) return "nothing";
    const Hotspot* hotspot = top->FindAbove<Hotspot>();
    for (const PnC::States::TimelineState* state : Game::ActiveStates()) {
        if (hotspot && std::ranges::count(state->freewalkHotspots, hotspot) > 0) return "";
    }
    return PressedNode(*top).path();
}

std::string PlayfieldMiss(Vec2 point) {
    Node* top = UiEvents::Get().TopAt(point);
    const Node* control = top ? Receiving(*top) : nullptr;
    return control && !GroundMiss(point).empty() ? control->path() : "";
}

void WaitToReach(Driver& driver, const Node& meant, Vec2 point, const Node* carried) {
    const Ref<const Node> living = &meant;
    const std::string path = meant.path();
    const auto miss = [&]() -> std::string {
        if (!living) throw Failure("{} is gone", path);
        return MissOf(meant, point, carried);
    };
    if (miss().empty()) return;
    driver.WaitFor([&] {
        const std::string hit = miss();
        return hit.empty()
                   ? ""
                   : fmt::format("a press on {} at pixel {:.0f}, {:.0f} would hit {}", path, point.x, point.y, hit);
    });
}

void WaitForPlayfield(Driver& driver, Vec2 point) {
    if (PlayfieldMiss(point).empty()) return;
    driver.WaitFor([&] {
        const std::string hit = PlayfieldMiss(point);
        return hit.empty()
                   ? ""
                   : fmt::format("a press on the game at pixel {:.0f}, {:.0f} would hit {}", point.x, point.y, hit);
    });
}

}  // namespace Drive
