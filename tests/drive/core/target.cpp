/*
 * Turns a place named in a script into a screen point to press or a pad action to confirm with, or
 * tells what stands in the way. The name is matched against the ends of node paths in the scenes,
 * the matches are narrowed to the likeliest, and each of those is aimed at; an `Aim` with an empty
 * obstacle is a success. The waiting methods search again on every try instead of keeping nodes,
 * so a place may appear, move or be uncovered meanwhile. `Activate` chooses between the pointer's
 * way and the pad's.
 */
#include "tests/drive/core/target.h"

#include <algorithm>
#include <ranges>

#include "framework/pnc/bag/inventory_item_view.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/ui/hud/buttons/state_buttons.h"
#include "platform/physics/collider_base.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/widgets/selectable.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"

namespace Drive {
namespace {

using PnC::Area::Hotspot;

// `Locate` tests for this word before it searches, so a node of that name can be aimed at only by
// a longer path such as "Stage/screen".
constexpr std::string_view kScreen = "screen";

/// How a node takes a press, likeliest first.
enum class Kind { Control, Solid, Picture, Bare };

// What sits on the node itself decides before what lies below it: a collider on the node makes it
// Solid even with a handler underneath. A hotspot below counts even while inactive, which
// `Likeliest` relies on.
Kind KindOf(const Node& node) {
    if (node.Get<UiHandler>() || node.Get<Hotspot>()) return Kind::Control;
    if (node.Get<ColliderBase>()) return Kind::Solid;
    if (node.FindBelow<UiHandler>() || node.FindBelow<Hotspot>(Search::IncludeInactive)) return Kind::Control;
    if (node.FindBelow<ColliderBase>()) return Kind::Solid;
    return node.FindBelow<Renderer>() ? Kind::Picture : Kind::Bare;
}

// Only the node's own renderer is asked, so a node whose pictures are all on its children, without
// a collider, falls back to its position.
Vec3 MiddleOf(const Node& node) {
    if (const auto* collider = node.FindBelow<ColliderBase>()) return collider->bounds().center;
    const auto* renderer = node.Get<Renderer>();
    return renderer ? renderer->bounds().center : node.position();
}

// Compares whole names from the last part upwards: for "Oak/Owl" the node must be called Owl, then
// its parent is tested against "Oak". With a leading slash, as in "/Stage/Owl", Stage must have no
// parent.
bool EndsWithPath(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (node.name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    return slash == 0 ? !node.parent() : node.parent() && EndsWithPath(*node.parent(), path.substr(0, slash));
}

// Lists a parent before what is below it and keeps inactive nodes. The node it starts from is not
// tested itself.
void Collect(const Node& parent, std::string_view path, std::vector<Node*>& matches) {
    for (int index = 0; index < parent.childCount(); ++index) {
        Node& child = parent.child(index);
        if (EndsWithPath(child, path)) matches.push_back(&child);
        Collect(child, path, matches);
    }
}

/// The matches that a player would take the name to mean.
std::vector<Node*> Likeliest(std::vector<Node*> nodes) {
    // An icon in the bag is named after its item, and so is the hotspot where the item lay.
    std::erase_if(nodes, [](const Node* node) { return node->Get<PnC::Inventory::InventoryItemView>(); });
    // On the stage, a hotspot that is not on offer must not be mistaken for the prop of the same name.
    const auto holdsHotspot = [](const Node* node) { return node->FindBelow<Hotspot>(Search::IncludeInactive); };
    // Must come before inactive nodes are dropped: a hotspot that is switched off still has to
    // rule out its prop here, or the prop alone would remain and be pressed.
    if (!Game::RunningMiniGame() && std::ranges::any_of(nodes, holdsHotspot)) {
        std::erase_if(nodes, [](const Node* node) { return KindOf(*node) != Kind::Control; });
    }
    std::erase_if(nodes, [](const Node* node) { return !node->activeInHierarchy(); });
    if (nodes.size() < 2) return nodes;

    // Relies on the order of `Kind`, where the smallest is the likeliest: one Control among two
    // Pictures is all that stays.
    Kind best = Kind::Bare;
    for (const Node* node : nodes) best = std::min(best, KindOf(*node));
    std::erase_if(nodes, [best](const Node* node) { return KindOf(*node) != best; });
    // A copy, because `erase_if` moves elements of `nodes` while its predicate still has to
    // compare against the full list. Of equals that lie within each other, only the innermost
    // stays.
    const std::vector<Node*> equals = nodes;
    std::erase_if(nodes, [&](const Node* node) {
        return std::ranges::any_of(equals,
                                   [node](const Node* other) { return other != node && other->IsBelow(*node); });
    });
    return nodes;
}

/// Why the game would not answer a press on this node, which is in sight.
std::string InputObstacle(const Aim& aim) {
    // Props, pictures and bare points have no hit here and need the game to be open to play as a
    // whole. A control is judged by what is topmost at the point.
    const Node* hit = aim.node && KindOf(*aim.node) == Kind::Control ? UiEvents::Get().TopAt(aim.point) : nullptr;
    if (!hit) return Game::PlayObstacle();
    if (std::string loading = Game::LoadingObstacle(); !loading.empty()) return loading;

    const Hotspot* hotspot = hit->FindAbove<Hotspot>();
    std::string obstacle;
    // One active state that would answer the hotspot is enough, so the loop stops at the first
    // without an obstacle. If all that list it are blocked, the last one's reason is given; if
    // none lists it, the checks for buttons below decide.
    for (const PnC::States::TimelineState* state : Game::ActiveStates()) {
        if (!hotspot || std::ranges::count(state->stateMachine()->hotSpots, hotspot) == 0) continue;
        obstacle = Game::StateObstacle(*state);
        if (obstacle.empty()) break;
    }
    if (!obstacle.empty()) return obstacle;

    const Selectable* control = hit->FindAbove<Selectable>();
    if (control && !control->isUsable()) return control->name() + " is not interactable";
    // The pause button is exempt from what holds up the other buttons.
    return hit->FindAbove<HUD::PauseHudButton>() ? "" : Game::ButtonObstacle();
}

}  // namespace

std::optional<Vec2> OnScreen(Vec3 world, std::optional<int> layer) {
    // Without a layer only the main camera counts, and there may be none, hence the null test
    // below.
    const std::vector<Camera*> cameras = layer ? Camera::all() : std::vector{Camera::main()};
    for (const Camera* camera : cameras | std::views::reverse) {
        if (camera && (!layer || camera->ShowsLayer(*layer)) && camera->Sees({world, Vec3(0)})) {
            return Vec2(camera->WorldToScreenPoint(world));
        }
    }
    return std::nullopt;
}

// `text_` must stay declared before `path`, whose initialiser reads it. "Owl@30,-10" gives the
// path "Owl" and the offset 30, -10; without an @ the path is the whole text and no offset is set.
Target::Target(std::string text) : text_(std::move(text)), path(text_.substr(0, text_.find('@'))) {
    if (path.size() < text_.size()) offset = ParsePair(std::string_view(text_).substr(path.size() + 1));
}

std::vector<Node*> Target::Matches() const {
    std::vector<Node*> matches;
    for (Scene* scene : Scenes::all()) Collect(scene->top(), path, matches);
    return matches;
}

// Takes the first active match in search order, without the choice among likeliest nodes that
// `Locate` makes.
Vec3 Target::WorldPoint() const {
    const Vec3 shift(offset.value_or(Vec2()), 0);
    if (path.empty()) return shift;
    for (const Node* node : Matches()) {
        if (node->activeInHierarchy()) return node->position() + shift;
    }
    throw Failure("no active node is called {}", path);
}

Aim Target::Locate(const Node* carried) const {
    if (path == kScreen) return {.point = offset.value_or(Vec2(0.5f)) * Screen::size()};
    if (path.empty()) {
        const auto point = OnScreen(WorldPoint());
        return {.point = point.value_or(Vec2()), .obstacle = point ? "" : text_ + " is off the screen"};
    }
    const std::vector<Node*> matches = Matches();
    if (matches.empty()) return {.obstacle = "no node is called " + path};

    // This obstacle stands when `Likeliest` leaves nothing.
    Aim best{.obstacle = path + " is hidden"};
    for (Node* node : Likeliest(matches)) {
        const Aim aim = AimAt(*node, carried);
        if (aim.obstacle.empty() && best.obstacle.empty()) {
            return {.obstacle = fmt::format("{} may be {} or {}", path, best.node->path(), node->path())};
        }
        // A blocked aim gives way to the next one, so a node that can be pressed wins wherever it
        // comes in the list. Two that can be pressed are reported as an obstacle, not thrown, so a
        // wait can outlast a moment when both are there.
        if (!best.obstacle.empty()) best = aim;
    }
    return best;
}

Aim Target::AimAt(Node& node, const Node* carried) const {
    const bool isControl = KindOf(node) == Kind::Control;
    std::optional<Vec2> point;
    if (isControl && !offset) {
        point = UiEvents::Get().PointOn(node);
        if (!point) {
            // Only for the message: what lies over the node's position often explains why no point
            // on it can be pressed.
            const auto middle = OnScreen(node.position(), node.layer());
            const Node* top = middle ? UiEvents::Get().TopAt(*middle) : nullptr;
            return {.obstacle = fmt::format("{} is hidden, off the screen or covered{}", node.path(),
                                            top ? "; a press there would hit " + top->path() : "")};
        }
    } else {
        // An offset counts from the node's position, not from the middle of its collider or
        // picture.
        point = OnScreen(offset ? node.position() + Vec3(*offset, 0) : MiddleOf(node), node.layer());
    }
    if (!point) return {.obstacle = text_ + " is off the screen"};
    if (const std::string miss = MissOf(node, *point, carried); !miss.empty()) {
        return {.obstacle = fmt::format("{} is covered: a press at pixel {:.0f}, {:.0f} would hit {}", text_, point->x,
                                        point->y, miss)};
    }
    return {&node, *point};
}

Aim Target::WaitUntilShown(Driver& driver, const Node* carried) const {
    Aim aim = Locate(carried);
    if (aim.obstacle.empty()) return aim;
    // Each try also stores its aim, so the one returned belongs to the try that ended the wait.
    driver.WaitFor([&] { return (aim = Locate(carried)).obstacle; });
    return aim;
}

Aim Target::WaitUntilReady(Driver& driver) const {
    driver.hands.Wake();
    Aim aim;
    driver.WaitFor([&] {
        aim = Locate();
        // Being in sight comes first, as `InputObstacle` presumes it.
        if (!aim.obstacle.empty()) return aim.obstacle;
        return path == kScreen ? Game::LoadingObstacle() : InputObstacle(aim);
    });
    Log::Info("drive: {} is {} at pixel {:.0f}, {:.0f}", text_, aim.node ? aim.node->path() : "a point", aim.point.x,
              aim.point.y);
    return aim;
}

std::string Target::Steer(Driver& driver) const {
    driver.hands.Wake();
    driver.WaitFor(Game::LoadingObstacle);
    for (const double end = driver.now() + driver.timeLimit; driver.now() < end; driver.Frames()) {
        const std::vector<Node*> found = Matches();
        // Held as `Ref` and tested before each use, since a steering is given the driver and may
        // let frames pass in which a node goes away.
        const std::vector<Ref<Node>> matches(found.begin(), found.end());
        // Each steering is tried on all matches before the next one. An empty action still counts
        // as reached and leaves nothing to press, as `Activate` expects; only `nullopt` means to
        // try on.
        for (const Steering steering : Steerings()) {
            for (const Ref<Node>& node : matches) {
                if (const auto action = node ? steering(driver, *node) : std::nullopt) return *action;
            }
        }
    }
    if (Matches().empty()) throw Failure("no node is called {}", path);
    const std::string obstacle = Game::PlayObstacle();
    throw Failure("gave up after {} s: no selection of the pad reaches {}{}", driver.timeLimit, text_,
                  obstacle.empty() ? "" : "; " + obstacle);
}

void WaitToDrop(Driver& driver, const Aim& aim) {
    if (aim.node) WaitToDrop(driver, *aim.node, aim.point);
}

void Activate(Driver& driver, const Target& target, double seconds) {
    if (driver.hands.usePointer()) {
        driver.hands.Tap(target.WaitUntilReady(driver).point, seconds);
    } else if (const std::string action = target.Steer(driver); !action.empty()) {
        driver.hands.Press(action, seconds);
    }
}

}  // namespace Drive
