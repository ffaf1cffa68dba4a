#include "tests/drive/core/hits.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <tuple>

#include "framework/input/controls_settings.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/presentation/effects/thought.h"
#include "framework/scene/areas/hotspot.h"
#include "platform/clips/puppet.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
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
    // A triangle with no area, as a picture scaled to nothing draws, covers no point.
    if ((b - a).x * (c - a).y == (b - a).y * (c - a).x) return false;
    const std::array sides{side(a, b), side(b, c), side(c, a)};
    return std::ranges::all_of(sides, [](float s) { return s >= 0; }) ||
           std::ranges::all_of(sides, [](float s) { return s <= 0; });
}

/// As the bake judges paint that is solid.
constexpr std::uint8_t kSolidAlpha = 253;

/// The picture of a sprite renderer, or of a puppet's part, that a batch draws with. Only a small picture has no solid
/// parts of its own, and only its pixels are read, unless `anySize`: a large picture blends in the edges of what it
/// paints solid, such as a trunk drawn thinner than its solid parts.
const Sprite* PlainPictureOf(const Renderer& renderer, const DrawList::Batch& batch, bool anySize) {
    if (batch.state.repeats) return nullptr;
    const auto drawsWith = [&](const Sprite* picture) {
        return picture && &picture->texture() == batch.state.texture && (anySize || picture->patches().empty());
    };
    if (const auto* sprites = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        for (const Sprite* picture : {sprites->material.texture.get(), sprites->sprite.get()}) {
            if (drawsWith(picture)) return picture;
        }
    }
    if (const auto* puppet = dynamic_cast<const Puppet*>(&renderer)) {
        for (const Asset<Sprite>& picture : puppet->drawings()) {
            if (drawsWith(picture.get())) return picture.get();
        }
    }
    return nullptr;
}

/// Whether the picture is solid at this place, counted from its top left as uv are. Pixels are read once a picture.
bool SolidAt(const Sprite& picture, Vec2 uv) {
    static std::map<std::string, Bitmap, std::less<>> read;
    auto found = read.find(picture.name());
    if (found == read.end()) found = read.emplace(picture.name(), picture.ReadPixels()).first;
    const Bitmap& pixels = found->second;
    const int x = static_cast<int>(uv.x * static_cast<float>(pixels.width));
    const int y = static_cast<int>(uv.y * static_cast<float>(pixels.height));
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return false;
    return pixels.at(x, y).a >= kSolidAlpha;
}

/// The weights of a triangle's corners at a point inside it.
Vec3 Weights(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0) return {1, 0, 0};
    const float wb = ((point.x - a.x) * (c.y - a.y) - (c.x - a.x) * (point.y - a.y)) / area;
    const float wc = ((b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y)) / area;
    return {1 - wb - wc, wb, wc};
}

/// Whether the renderer paints the point, and with `opaque` only where it paints solid: the solid parts of a large
/// picture, which are drawn without blending, or the solid pixels of a small one drawn at full strength, and with
/// `everyPixel` also those that a large picture blends in. It is drawn by its own code into a list of its own, which
/// the game never sees.
bool Paints(const Drawn& drawn, Vec2 point, bool opaque, bool everyPixel = false) {
    DrawList list(*drawn.camera);
    list.SetMaterial(&drawn.renderer->material);
    try {
        drawn.renderer->Draw(list);
    } catch (const std::exception&) {
        return false;  // the game's own drawing logs it
    }
    const auto corners = list.corners();
    for (const DrawList::Batch& batch : list.batches()) {
        const bool solid = batch.state.blend == DrawList::Blend::Replace;
        const bool plain = batch.state.blend == DrawList::Blend::Over && batch.state.effect == SpriteEffect();
        const Sprite* small = plain ? PlainPictureOf(*drawn.renderer, batch, everyPixel) : nullptr;
        if (opaque && !solid && !small) continue;
        if (batch.state.clip && !batch.state.clip->Contains(point)) continue;
        for (int first = batch.first; first + 2 < batch.first + batch.count; first += 3) {
            std::array<Vec2, 3> at;
            bool full = true;
            for (int corner = 0; corner < 3; ++corner) {
                const DrawList::Corner& each = corners[static_cast<std::size_t>(first + corner)];
                at[static_cast<std::size_t>(corner)] = Vec2(drawn.camera->WorldToScreenPoint(each.position));
                full = full && each.color.a == std::numeric_limits<std::uint8_t>::max();
            }
            if (!InTriangle(point, at[0], at[1], at[2])) continue;
            if (!opaque || solid) return true;
            const Vec3 weights = Weights(point, at[0], at[1], at[2]);
            Vec2 uv(0);
            for (int corner = 0; corner < 3; ++corner) {
                uv += weights[corner] * corners[static_cast<std::size_t>(first + corner)].uv;
            }
            if (full && SolidAt(*small, uv)) return true;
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

/// A thought that only waits for the next press: the press goes through it, and takes it away.
bool IsLingeringThought(const Node& node) {
    const auto* thought = node.FindAbove<AnimationEffects::Thought>();
    return thought && thought->lingering();
}

/// A mark of pad play that the press of a finger or the mouse, which takes the game to the pointer, puts away.
bool GoesForThePointer(const Node& node) {
    return Controls::ControlsSettings::isGamePadKeyboard() && IsPadMark(node);
}

/// A picture of something else that is drawn opaque over the point after `meant`: over its uppermost picture there, or
/// for a control, which is not drawn, by a camera that draws after the control's `camera`.
const Node* PictureOver(const Node& meant, Vec2 point, const Node* carried, const Camera* camera = nullptr,
                        bool everyPixel = false) {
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
        if (isMeant(*above) || isCarried || IsLingeringThought(node) || GoesForThePointer(node)) continue;
        if (Paints(*above, point, true, everyPixel)) return &node;
    }
    return nullptr;
}

/// What the game itself would hit instead of `meant`: the UI, then colliders. With `seen`, also the pictures over it.
std::string Miss(const Node& meant, Vec2 point, const Node* carried, bool seen) {
    const std::vector<UiHit> hits = UiEvents::Get().Raycast(point);
    if (!hits.empty() && hits.front().node) {
        Node& top = *hits.front().node;
        Node& pressed = PressedNode(top);
        if (!top.IsBelow(meant) && !meant.IsBelow(pressed)) return pressed.path();
        const Node* picture = seen ? PictureOver(pressed, point, carried, hits.front().camera) : nullptr;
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
    const Node* picture = seen ? PictureOver(meant, point, carried) : nullptr;
    return picture ? "the picture " + picture->path() : "";
}

/// Waits until `miss` gives nothing, and fails after the time limit with what a press there would hit.
void WaitUntilClear(Driver& driver, const std::string& what, Vec2 point, const std::function<std::string()>& miss) {
    if (miss().empty()) return;
    driver.WaitFor([&] {
        const std::string hit = miss();
        return hit.empty() ? "" : fmt::format("a {} at pixel {:.0f}, {:.0f} would hit {}", what, point.x, point.y, hit);
    });
}

}  // namespace

const Node* DrawnOver(const Node& meant, Vec2 point) {
    return PictureOver(meant, point, nullptr);
}

const Node* PaintedOver(const Node& meant, Vec2 point) {
    return PictureOver(meant, point, nullptr, nullptr, true);
}

const Node* TopPictureAt(Vec2 point) {
    const std::vector<Drawn> drawn = DrawnAt(point);
    for (auto above = drawn.rbegin(); above != drawn.rend(); ++above) {
        if (Paints(*above, point, true)) return &above->renderer->node();
    }
    return nullptr;
}

Surface SurfaceOf(const Node& drawing, int across, bool solidOnly) {
    std::vector<Drawn> drawn;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    const Rect screen = Rect::FromMinMax(Vec2(0), Screen::size());
    const std::vector<Camera*> cameras = Camera::all();
    for (const Camera* camera : cameras) {
        for (Renderer* renderer : Roster<Renderer>::members()) {
            if (!renderer->node().IsBelow(drawing) || !renderer->IsSeenBy(*camera)) continue;
            const Bounds box = renderer->bounds();
            for (const float x : {-1.f, 1.f}) {
                for (const float y : {-1.f, 1.f}) {
                    const Vec2 corner(camera->WorldToScreenPoint(box.center + box.extents() * Vec3(x, y, 0)));
                    low = glm::min(low, corner);
                    high = glm::max(high, corner);
                }
            }
            drawn.push_back({{}, renderer, camera});
        }
    }
    low = glm::max(low, screen.min());
    high = glm::min(high, screen.max());
    if (drawn.empty() || low.x >= high.x || low.y >= high.y) return {};

    Surface surface{.middle = (low + high) / 2.f};
    for (const bool opaque : {true, false}) {
        for (int row = 0; row < across; ++row) {
            for (int column = 0; column < across; ++column) {
                const Vec2 share((static_cast<float>(column) + 0.5f) / static_cast<float>(across),
                                 (static_cast<float>(row) + 0.5f) / static_cast<float>(across));
                const Vec2 point = low + share * (high - low);
                const auto paints = [&](const Drawn& each) { return Paints(each, point, opaque); };
                if (std::ranges::any_of(drawn, paints)) surface.solid.push_back(point);
            }
        }
        if (!surface.solid.empty() || solidOnly) break;
    }
    return surface;
}

std::string MissOf(const Node& meant, Vec2 point, const Node* carried) {
    return Miss(meant, point, carried, true);
}

std::string DropMiss(const Node& meant, Vec2 point) {
    return Miss(meant, point, nullptr, false);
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
    WaitUntilClear(driver, "press on " + path, point, [&] {
        if (!living) throw Failure("{} is gone", path);
        return MissOf(meant, point, carried);
    });
}

void WaitToDrop(Driver& driver, const Node& meant, Vec2 point) {
    const Ref<const Node> living = &meant;
    const std::string path = meant.path();
    WaitUntilClear(driver, "drop on " + path, point, [&] {
        if (!living) throw Failure("{} is gone", path);
        return DropMiss(meant, point);
    });
}

void WaitForPlayfield(Driver& driver, Vec2 point) {
    WaitUntilClear(driver, "press on the game", point, [&] { return PlayfieldMiss(point); });
}

}  // namespace Drive
