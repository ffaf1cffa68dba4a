#include "tests/drive/core/cover.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "framework/core/mini_game.h"
#include "framework/input/input_layer.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/map/map_popup.h"
#include "framework/scene/navigation/agent_walker.h"
#include "framework/ui/hints/hint_view.h"
#include "platform/physics/collider_base.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/ui_rect.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using PnC::Area::Hotspot;
using PnC::Interactions::InteractionItem;

/// Points across a picture, each way.
constexpr int kAcross = 7;
/// A thing may lose this much of its paint to covers, and a character this much to another.
constexpr float kMostCovered = 1.0f / 3;
constexpr int kSteadyFrames = 3;

bool IsMost(int count, std::size_t all) {
    return static_cast<float>(count) > kMostCovered * static_cast<float>(all);
}

/// What a running game takes presses on: the pictures of its colliders and hotspots.
std::vector<const Node*> Targets(const Components::MiniGame& game) {
    std::vector<const Node*> targets;
    for (const ColliderBase* collider : game.node().FindAllBelow<ColliderBase>()) {
        if (collider->enabled() && collider->node().activeInHierarchy()) targets.push_back(&collider->node());
    }
    for (const Hotspot* hotspot : game.node().FindAllBelow<Hotspot>()) {
        if (hotspot->node().activeInHierarchy())
            targets.push_back(hotspot->picture ? hotspot->picture.get() : &hotspot->node());
    }
    return targets;
}

/// A popup over the stage, or one still closing.
template <class Popup>
bool Showing() {
    const auto* popup = Scenes::Find<Popup>();
    if (!popup) return false;
    // The hint's cloud, faded out, takes presses until it is put away.
    const Node* cloud = popup->node().FindChild("Cloud");
    return popup->showing() || (cloud && cloud->activeInHierarchy()) ||
           !SurfaceOf(popup->node(), 3, true).solid.empty();
}

/// The children are on the stage, not out of sight behind a close-up.
bool OnStage() {
    return std::ranges::any_of(Game::ActiveStates(), [](const PnC::States::TimelineState* state) {
        return state->freewalkControllable != nullptr;
    });
}

bool AnyoneWalks() {
    return std::ranges::any_of(Scenes::FindAll<Navigation::AgentWalker>(), [](const Navigation::AgentWalker* walker) {
        return walker->node().activeInHierarchy() && (walker->autowalk() || walker->isMoving());
    });
}

/// A level's scenery stands under its STAGE; a close-up's picture does not.
bool IsScenery(const Node& node) {
    const Node* top = &node;
    while (top->parent()) top = top->parent();
    return top->name() == "STAGE";
}

/// The characters in sight.
std::vector<Node*> Characters() {
    std::vector<Node*> characters;
    for (auto* character : Scenes::FindAll<PnC::Controllables::Controllable>()) {
        if (character->node().activeInHierarchy() && character->node().FindBelow<Renderer>()) {
            characters.push_back(&character->node());
        }
    }
    return characters;
}

/// The character that a node belongs to, or null.
const Node* CharacterOf(const Node* node, const std::vector<Node*>& characters) {
    if (!node) return nullptr;
    const auto found = std::ranges::find_if(characters, [&](const Node* each) { return node->IsBelow(*each); });
    return found == characters.end() ? nullptr : *found;
}

/// A hotspot that some active state offers an interaction on just now, and the markers that a press there may play.
struct Offer {
    const Hotspot* hotspot;
    std::set<std::string> markers;
};

/// Every hotspot on offer, but the ground.
std::vector<Offer> Offers() {
    std::vector<Offer> offers;
    for (const PnC::States::TimelineState* state : Game::ActiveStates()) {
        if (!Game::StateObstacle(*state).empty()) continue;
        for (const InteractionItem* item : state->interactionsItems()) {
            if (!item || !item->conditionsOk()) continue;
            for (const Ref<Hotspot>& hotspot : item->hotspots) {
                if (!hotspot || !hotspot->node().activeInHierarchy() || hotspot->freewalk) continue;
                if (std::ranges::count(state->freewalkHotspots, hotspot) > 0) continue;
                auto found = std::ranges::find(offers, hotspot.get(), &Offer::hotspot);
                if (found == offers.end()) found = offers.insert(offers.end(), {hotspot.get(), {}});
                found->markers.insert(item->timelineMarkerOnOk);
            }
        }
    }
    return offers;
}

/// Another hotspot on offer that a press gives the same answer to: the sheep before the gate, or the gate behind them.
bool AnswersAlike(const Offer& offer, const Offer& other) {
    return std::ranges::any_of(
        offer.markers, [&](const std::string& marker) { return !marker.empty() && other.markers.contains(marker); });
}

/// Where a hotspot that stands for no drawing lies: its rectangle.
Surface RectangleOf(const Hotspot& hotspot) {
    const auto corners = UiRect::Of(hotspot.node()).worldCorners();
    const auto low = OnScreen(corners[0], hotspot.node().layer());
    const auto high = OnScreen(corners[2], hotspot.node().layer());
    if (!low || !high) return {};
    Surface surface{.middle = (*low + *high) / 2.f};
    for (int row = 0; row < kAcross; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const Vec2 share((static_cast<float>(column) + 0.5f) / kAcross, (static_cast<float>(row) + 0.5f) / kAcross);
            surface.solid.push_back(*low + share * (*high - *low));
        }
    }
    return surface;
}

/// The solid point nearest the middle of the drawing's box: the middle of a ring is no part of it.
Vec2 MiddleOf(const Surface& surface) {
    return *std::ranges::min_element(surface.solid, {},
                                     [&](Vec2 point) { return glm::distance(point, surface.middle); });
}

std::string Counted(const std::map<std::string, int>& misses) {
    std::vector<std::pair<std::string, int>> sorted(misses.begin(), misses.end());
    std::ranges::sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
    std::string text;
    for (const auto& [what, count] : sorted) text += fmt::format("{}{} ({})", text.empty() ? "" : ", ", what, count);
    return text;
}

}  // namespace

CoverWatch::CoverWatch(Driver& driver) : driver(driver) {
    driver.afterFrame.Add(this, &CoverWatch::AfterFrame);
}

CoverWatch::~CoverWatch() {
    driver.afterFrame.RemoveAll(this);
}

void CoverWatch::AfterFrame() {
    // A level that has come, or a game that has been launched again, brings machines of its own.
    auto* machine = Scenes::Find<PnC::States::StateMachine>();
    if (machine && machine != watched) {
        watched = machine;
        for (auto* each : Scenes::FindAll<PnC::States::StateMachine>(Search::IncludeInactive)) {
            each->onAutosave.Add(this, [this](bool /*forced*/) { saved = true; });
        }
    }
    const bool loading = !Game::LoadingObstacle().empty();
    const auto* bag = Game::Bag();
    const bool onStage = Controls::InputByLayerHelper::Contains(Controls::InputLayer::Game, Game::TopLayer()) &&
                         !Showing<Map::MapPopup>() && !Showing<Hints::HintView>();
    const bool free =
        !loading && onStage && !(bag && bag->isOpen()) && !driver.hands.pointerIsDown() && Game::IdleObstacle().empty();
    freeFrames = free ? freeFrames + 1 : 0;
    if (freeFrames == kSteadyFrames) Check("free to act");
    // What an autosave keeps is seen again on Continue, once those who walk have stopped.
    if (saved && !loading && onStage && !AnyoneWalks()) {
        saved = false;
        Check("autosave");
    }
}

void CoverWatch::Check(std::string_view when) {
    const std::vector<Node*> characters = Characters();
    const std::string at = fmt::format("{} ({})", driver.place(), when);

    const Components::MiniGame* game = Game::RunningMiniGame();
    const std::vector<Offer> offers = game ? std::vector<Offer>() : Offers();
    const auto alike = [&](const Offer& offer, const Node* node, bool byPicture) {
        return node && std::ranges::any_of(offers, [&](const Offer& other) {
                   const Node* part = byPicture ? other.hotspot->picture.get() : &other.hotspot->node();
                   return part && node->IsBelow(*part) && AnswersAlike(offer, other);
               });
    };
    for (const Offer& offer : offers) {
        const Hotspot* hotspot = offer.hotspot;
        const Node* drawing = hotspot->picture.get();
        const Surface surface = drawing ? SurfaceOf(*drawing, kAcross) : RectangleOf(*hotspot);
        if (surface.solid.empty()) continue;
        const auto missAt = [&](Vec2 point) -> std::string {
            std::string miss = MissOf(hotspot->node(), point);
            if (!miss.empty()) return alike(offer, UiEvents::Get().TopAt(point), false) ? "" : miss;
            const Node* over = drawing ? DrawnOver(*drawing, point) : nullptr;
            if (!over || over->IsBelow(hotspot->node()) || alike(offer, over, true)) return "";
            return "the picture " + over->path();
        };
        const std::string thing = hotspot->node().path() + (drawing ? " (its picture " + drawing->name() + ")" : "");

        const Vec2 middle = MiddleOf(surface);
        if (const std::string miss = missAt(middle); !miss.empty()) {
            Report(thing, "middle",
                   fmt::format("{}: the middle, at pixel {:.0f}, {:.0f}, would hit {}", at, middle.x, middle.y, miss));
        }
        std::map<std::string, int> misses;
        std::map<std::string, int> byCharacter;
        for (const Vec2& point : surface.solid) {
            if (const std::string miss = missAt(point); !miss.empty()) ++misses[miss];
            const Node* over = drawing ? DrawnOver(*drawing, point) : TopPictureAt(point);
            if (const Node* character = CharacterOf(over, characters)) {
                ++byCharacter[character->name()];
            }
        }
        const int all = static_cast<int>(surface.solid.size());
        int missed = 0;
        for (const auto& [what, count] : misses) missed += count;
        if (static_cast<float>(missed) > kMostCovered * static_cast<float>(all)) {
            Report(thing, "reach",
                   fmt::format("{}: {} of its {} points are not reached: {}", at, missed, all, Counted(misses)));
        }
        for (const auto& [character, count] : byCharacter) {
            if (static_cast<float>(count) > kMostCovered * static_cast<float>(all)) {
                Report(thing, character, fmt::format("{}: {} covers {} of its {} points", at, character, count, all));
            }
        }
    }

    // What a running game takes presses on: a character must not stand in front of it.
    if (game) {
        for (const Node* target : Targets(*game)) {
            const Surface surface = SurfaceOf(*target, kAcross);
            std::map<std::string, int> byCharacter;
            for (const Vec2& point : surface.solid) {
                if (const Node* character = CharacterOf(DrawnOver(*target, point), characters)) {
                    ++byCharacter[character->name()];
                }
            }
            for (const auto& [character, count] : byCharacter) {
                if (IsMost(count, surface.solid.size())) {
                    Report(
                        target->path(), character,
                        fmt::format("{}: {} covers {} of its {} points", at, character, count, surface.solid.size()));
                }
            }
        }
    }

    // In a close-up the children are out of sight.
    for (const Node* character : game || !OnStage() ? std::vector<Node*>() : characters) {
        const Surface surface = SurfaceOf(*character, kAcross);
        if (surface.solid.empty()) continue;
        std::map<std::string, int> byCharacter;
        int hidden = 0;
        std::map<std::string, int> scenery;
        for (const Vec2& point : surface.solid) {
            const Node* over = DrawnOver(*character, point);
            const Node* other = CharacterOf(over, characters);
            if (other && other != character) ++byCharacter[other->name()];
            if (over && !other && IsScenery(*over)) ++hidden, ++scenery[over->path()];
        }
        const int all = static_cast<int>(surface.solid.size());
        for (const auto& [other, count] : byCharacter) {
            if (IsMost(count, surface.solid.size())) {
                Report(character->name(), other,
                       fmt::format("{}: {} covers {} of its {} points", at, other, count, all));
            }
        }
        // Scenery in front is drawn to be walked behind, but not to swallow a child.
        if (hidden * 3 > all * 2) {
            Report(
                character->name(), "scenery",
                fmt::format("{}: {} of its {} points are behind the scenery: {}", at, hidden, all, Counted(scenery)));
        }
    }
}

void CoverWatch::Report(const std::string& thing, const std::string& cover, const std::string& what) {
    const std::string level = Game::LevelName();
    // Once for each thing and what covers it, wherever it is met again.
    const std::string key = level + "|" + thing + "|" + cover;
    if (!reported.insert(key).second) return;
    const std::string line = fmt::format("covered: {}, {}: {}", level, thing, what);
    fmt::print("{}\n", line);
    std::fflush(stdout);
    failures.push_back(line);
}

void CoverWatch::Verdict() const {
    if (failures.empty()) return;
    throw Failure("{} things a child must reach are covered:\n  {}", failures.size(), fmt::join(failures, "\n  "));
}

}  // namespace Drive
