/*
 * Answers questions about the running game by looking it up afresh at each call; nothing is kept
 * in between. The obstacle functions build on one another: `IdleObstacle` adds walking to
 * `PlayObstacle`, which asks about loading, then what is busy, then the mini-game or else the
 * states. The first reason found is returned, and an empty text means the way is clear.
 * `CameraView` gives a snapshot that the caller keeps and hands to `CamerasRest` a frame later.
 */
#include "tests/drive/core/game_state.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/mini_game.h"
#include "framework/core/reference_helper.h"
#include "framework/core/settings/level_settings.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_layer_manager.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/navigation/agent_walker.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type_info.h"
#include "tests/drive/core/registry.h"

namespace Drive::Game {

using Components::ReferenceHelper;
using Controls::InputLayer;
using PnC::States::TimelineState;

std::string LevelName() {
    return EnumName(Settings::LevelSettings::currentLevel());
}

InputLayer TopLayer() {
    // Not through `S`, which would make a stack where there is none.
    const Controls::InputLayerManager* stack = Utils::Registered<Controls::InputLayerManager>::instance;
    return stack ? stack->currentLayer() : InputLayer::None;
}

std::vector<TimelineState*> ActiveStates() {
    const ReferenceHelper* registry = ReferenceHelper::instance();
    std::vector<TimelineState*> states = registry ? registry->activeStates() : std::vector<TimelineState*>();
    // Callers use the states without a test for null.
    std::erase(states, nullptr);
    return states;
}

std::vector<std::string> Markers() {
    std::vector<std::string> markers;
    for (const auto* controller : Scenes::FindAll<Timeline::TimelineController>()) {
        if (!controller->currentMarker.empty()) markers.push_back(controller->currentMarker);
    }
    return markers;
}

Components::MiniGame* RunningMiniGame() {
    for (auto* game : Scenes::FindAll<Components::MiniGame>()) {
        if (game->gameOn) return game;
    }
    return nullptr;
}

PnC::Inventory::InventoryView* Bag() {
    return Scenes::Find<PnC::Inventory::InventoryView>();
}

PnC::Inventory::InventoryItem* FindItem(std::string_view name) {
    // Searches inactive nodes too, so an item is found while it is hidden. Of several with one
    // name, the first found is taken.
    for (auto* item : Scenes::FindAll<PnC::Inventory::InventoryItem>(Search::IncludeInactive)) {
        if (item->name() == name) return item;
    }
    return nullptr;
}

std::string ClassName(const Object& object) {
    const std::string name = TypeName(typeid(object));
    // "Puzzles.Maze" gives "Maze". Without a dot, `rfind` gives `npos`, which plus one wraps to 0,
    // and the whole name stays.
    return name.substr(name.rfind('.') + 1);
}

std::string LoadingObstacle() {
    const Loader::Loader* cover = Loader::Loader::S();
    if (cover && cover->node().activeInHierarchy()) return "the loading cover is up";
    const ReferenceHelper* registry = ReferenceHelper::instance();
    // The whole chain before the question mark is the condition, so a missing registry or scene
    // loader counts as not loading.
    return registry && registry->sceneLoader() && registry->sceneLoader()->isLoading ? "a level is loading" : "";
}

// Goes from the machine to the state, then to the input layer and the bag. The state must belong
// to a machine, which is used without a test.
std::string StateObstacle(const TimelineState& state) {
    if (state.stateMachine()->ignore) return fmt::format("{} ignores input", state.stateMachine()->name());
    if (state.blockAllInteractions) return fmt::format("state {} blocks interactions", state.name());
    if (state.interacting()) return fmt::format("state {} is busy", state.name());
    if (!state.receiveInput() || !state.stateMachine()->receiveInput()) {
        return fmt::format("layer {} has the input", EnumName(TopLayer()));
    }
    const auto* bag = Bag();
    // A scene without a bag has nothing to wait for here.
    return bag && (bag->inPickupSequence() || bag->closing()) ? "the bag is moving" : "";
}

std::string ButtonObstacle() {
    // When a layer other than the game's is on top, what the scene is doing does not hold up a
    // press, so nothing is in the way.
    if (!Controls::InputByLayerHelper::Contains(InputLayer::Game, TopLayer())) return "";
    const ReferenceHelper* registry = ReferenceHelper::instance();
    const TimelineState* state = registry ? registry->activeState() : nullptr;
    return state && state->inInit ? fmt::format("state {} is starting", state->name()) : BusyReason();
}

std::string PlayObstacle() {
    if (std::string loading = LoadingObstacle(); !loading.empty()) return loading;
    if (std::string busy = BusyReason(); !busy.empty()) return busy;
    if (const Components::MiniGame* game = RunningMiniGame()) {
        // A mini-game answers under its own layer or the game's. While one runs, the states of the
        // scene are not asked.
        const bool onTop = Controls::InputByLayerHelper::Contains(game->inputLayer | InputLayer::Game, TopLayer());
        return onTop ? "" : fmt::format("layer {} has the input", EnumName(TopLayer()));
    }
    // Without a state machine in the scene, no state is expected and nothing is in the way. With
    // one, the loop below replaces this text as soon as there is an active state.
    std::string obstacle = Scenes::Find<PnC::States::StateMachine>() ? "no state is active" : "";
    for (const TimelineState* state : ActiveStates()) {
        obstacle = StateObstacle(*state);
        // One state that would answer is enough. With A busy and B free the result is empty; with
        // both held up, it is the reason of the last one.
        if (obstacle.empty()) break;
    }
    return obstacle;
}

std::string IdleObstacle() {
    for (const TimelineState* state : ActiveStates()) {
        // Asked before `PlayObstacle`, so walking is the reason given even when something else is
        // in the way too.
        if (state->freewalkControllable && state->freewalkControllable->autowalk()) return "the character is walking";
    }
    return PlayObstacle();
}

bool AnyoneWalks() {
    return std::ranges::any_of(Scenes::FindAll<Navigation::AgentWalker>(), [](const Navigation::AgentWalker* walker) {
        // Looks at all active walkers, and at movement of any kind, where `IdleObstacle` asks just
        // about the autowalk of the characters that the active states control.
        return walker->node().activeInHierarchy() && (walker->autowalk() || walker->isMoving());
    });
}

std::vector<Vec2> CameraView() {
    std::vector<Vec2> view;
    for (const Camera* camera : Camera::all()) {
        // One point could stay in place while a camera zooms or turns about it; a second one gives
        // that away. Two cameras make four entries, in the order of `Camera::all`.
        for (const Vec3& point : {Vec3(0), Vec3(100, 100, 0)}) view.emplace_back(camera->WorldToScreenPoint(point));
    }
    return view;
}

bool CamerasRest(const std::vector<Vec2>& now, const std::vector<Vec2>& before) {
    constexpr float kStillPixels = 1.5f;  ///< how far a point of the world may go on the screen in a frame
    // Entries are compared by position, so a differing count, as when a camera comes or goes,
    // means no rest. A point that went 1 pixel rests, one that went 2 does not, and a single
    // moving point is enough to say no.
    return now.size() == before.size() && std::ranges::equal(now, before, [](Vec2 one, Vec2 other) {
               return glm::distance(one, other) < kStillPixels;
           });
}

// Goes into the report of a failed script line, so it also has words for a moment without a
// mini-game. The engine must be running.
std::string Status() {
    std::vector<std::string> states;
    for (const TimelineState* state : ActiveStates()) states.push_back(state->name());
    const Components::MiniGame* game = RunningMiniGame();
    return fmt::format("at {:.2f} s: level {}, states [{}], markers [{}], top layer {}, game {}, controls {}",
                       Time::unscaledNow(), LevelName(), fmt::join(states, ", "), fmt::join(Markers(), ", "),
                       EnumName(TopLayer()), game ? ClassName(*game) : "none",
                       EnumName(Controls::ControlsSettings::controlType()));
}

}  // namespace Drive::Game
