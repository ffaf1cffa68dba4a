/*
 * Searches the loaded level for mistakes in how it is set up and returns one line of text for
 * each. FindLevelProblems makes an Inspection, whose Run calls the checks one after another; they
 * read the scene and the shared registry and append to one list, through Need for what the level
 * as a whole lacks and mostly through Require for what is wrong with one component. A finding does
 * not end the run, so one pass reports problems of many kinds. The level must be loaded with its
 * ReferenceHelper beforehand, since the registry is taken from it at construction.
 */
#include "tests/content/level_rules.h"

#include <algorithm>
#include <set>

#include "framework/core/mini_game.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/utils/geometry.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/input_layer_manager.h"
#include "framework/pnc/bag/inventory_sub_view.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/flags/depended_game_state.h"
#include "framework/pnc/flags/game_event_counter.h"
#include "framework/pnc/flags/game_events_man.h"
#include "framework/pnc/flags/game_rule.h"
#include "framework/pnc/flags/position_game_events.h"
#include "framework/pnc/interactions/interaction_game_outcome.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/load_next_level_state.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state_game.h"
#include "framework/pnc/timeline/timeline_check.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/hints/hint_manager.h"
#include "framework/ui/hud/hud.h"
#include "game/boardgame/controls/mouse_click_control.h"
#include "game/boardgame/controls/mouse_game_control.h"
#include "game/boardgame/controls/mouse_slide_control.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/level_info.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_rect.h"

namespace Tarnwick {
namespace {

using namespace PnC::GameEvents;
using namespace PnC::Interactions;
using namespace PnC::Inventory;
using namespace PnC::States;
using Components::MiniGame;
using Timeline::TimelineController;

// Takes in inactive objects too: a popup or a later state may start switched off, and
// RequireActive could not report what it is not given.
template <class T>
std::vector<T*> All() {
    return Scenes::FindAll<T>(Search::IncludeInactive);
}

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* wanted) {
    return std::ranges::any_of(list, [wanted](const T* entry) { return entry == wanted; });
}

// Whether running the interaction makes one of its own conditions false. A plain term is undone by
// removing its flag and a negated one by adding it: `AndNot lit` is undone when `lit` is among the
// flags to add. Items work the same way, and a single undone term is enough.
bool UndoesItsCondition(const Interaction& interaction) {
    const auto undone = [&](const Conditional& term) {
        const bool negated =
            term.condition == Conditional::Condition::AndNot || term.condition == Conditional::Condition::OrNot;
        return Holds(negated ? interaction.gameEventsToAdd : interaction.gameEventsToRemove, term.gameEvent.get());
    };
    const auto removed = [&](const InventoryItem* item) { return Holds(interaction.itemsToRemove, item); };
    const auto added = [&](const InventoryItem* item) { return Holds(interaction.itemsToAdd, item); };
    return std::ranges::any_of(interaction.conditions, undone) ||
           std::ranges::any_of(interaction.mustHaveItems, removed) ||
           std::ranges::any_of(interaction.mustNotHaveItems, added);
}

/// The rules that this one can set off, at any remove.
std::set<const GameRule*> ReachOf(const GameRule& first) {
    // The starting rule is not entered here, so it is in the result only if a chain of flags leads
    // back to it. FlipsForEver relies on that.
    std::set<const GameRule*> reached;
    std::vector<const GameRule*> open{&first};
    while (!open.empty()) {
        // Refers to the rule itself, not to the vector's slot, so it stays valid after the pop and
        // while the vector grows.
        const GameRule& rule = *open.back();
        open.pop_back();
        const auto written = [&](const GameEvent* flag) {
            return Holds(rule.gameEventsToAdd, flag) || Holds(rule.gameEventsToRemove, flag);
        };
        for (const GameRule* next : All<GameRule>()) {
            // A rule follows when it listens to a flag that this one sets or clears. Only a newly
            // reached rule is opened, which ends the walk when rules form a cycle.
            if (std::ranges::any_of(next->allUsedEvents(), written) && reached.insert(next).second)
                open.push_back(next);
        }
    }
    return reached;
}

/// Whether the rule is part of a cycle that both sets and clears one of the flags it listens to.
bool FlipsForEver(const GameRule& rule) {
    // Keeps the rules that this one reaches and that reach it back. If A hears x and clears it,
    // and B hears x and sets it, both keep {A, B}; x is then set by one and cleared by the other,
    // so the answer is true. With A alone nothing sets x, and it is false. A rule outside any
    // cycle ends with an empty set.
    std::set<const GameRule*> cycle = ReachOf(rule);
    std::erase_if(cycle, [&rule](const GameRule* other) { return !ReachOf(*other).contains(&rule); });
    return std::ranges::any_of(rule.allUsedEvents(), [&cycle](const GameEvent* flag) {
        return std::ranges::any_of(cycle, [flag](const auto* each) { return Holds(each->gameEventsToAdd, flag); }) &&
               std::ranges::any_of(cycle, [flag](const auto* each) { return Holds(each->gameEventsToRemove, flag); });
    });
}

// Meant for one run: the list is kept in the object, so running it again would repeat the earlier
// findings.
class Inspection {
public:
    std::vector<std::string> Run() {
        // The checks share only the registry and the list of findings, so their order decides just
        // the order of the lines.
        CheckServices();
        CheckMainMachine();
        CheckSavedObjects();
        CheckFlags();
        CheckItems();
        for (const auto* controller : All<TimelineController>()) {
            std::ranges::copy(CheckTimeline(*controller), std::back_inserter(problems));
        }
        for (const auto* state : All<TimelineStateGame>()) CheckGame(*state);
        for (const auto* state : All<LoadNextLevelState>()) CheckExit(*state);
        for (const auto* interaction : All<Interaction>()) CheckInteraction(*interaction);
        for (const auto* item : All<InteractionItem>()) CheckInput(*item);
        for (const auto* state : All<TimelineState>()) CheckMarkedHotspots(*state);
        CheckDropTargets();
        CheckBoardTaps();
        CheckLures();
        for (const auto* manager : All<Hints::HintManager>()) CheckHints(*manager);
        return problems;
    }

private:
    void Need(bool present, std::string_view what) {
        if (!present) problems.push_back(fmt::format("the level lacks {}", what));
    }

    void Require(bool holds, const Component& subject, std::string_view problem) {
        if (!holds) problems.push_back(fmt::format("{}: {}", subject.node().path(), problem));
    }

    // The first component of a name passes and every later one is reported, so three alike give
    // two lines.
    template <class List>
    void RequireUniqueNames(const List& components) {
        std::set<std::string> names;
        for (const auto& each : components) Require(names.insert(each->name()).second, *each, "its name is taken");
    }

    // Looks at the whole hierarchy, so an active object below an inactive parent is reported as
    // well.
    template <class T>
    void RequireActive(std::string_view why) {
        for (const T* each : All<T>()) Require(each->node().activeInHierarchy(), *each, why);
    }

    void CheckServices() {
        Need(Save::GameData::instance(), "a GameData");
        Need(registry.mainCamera, "a camera");
        // The HUD is tested before its panel is read, so a level without one is reported rather
        // than dereferencing null.
        Need(registry.hud() && registry.hud()->inventoryPanel, "the HUD with its bag");
        Need(registry.clicks(), "a ClicksEmitter");
        Need(registry.inventory, "an INVENTORY");
        Need(!registry.gameEventsMan.empty(), "a GameEventsMan");
        Need(!registry.actionZoneManagers.empty(), "an ActionZonesManager");
        Need(Scenes::Find<Controls::ControlsSettings>() && Scenes::Find<Controls::InputLayerManager>() &&
                 Scenes::Find<Controls::InputControllerManager>(),
             "the input front end");
        Need(std::ranges::any_of(All<TimelineState>(), &TimelineState::save), "a state that saves");
        Need(!All<LoadNextLevelState>().empty(), "a LoadNextLevelState");
    }

    void CheckMainMachine() {
        const StateMachine* machine = registry.mainStateMachine;
        Need(machine, "the machine STATES");
        // Everything below reads through the machine, and its absence has just been reported.
        if (!machine) return;
        Require(machine->hotspotsRoot, *machine, "no hotspotsRoot");
        const TimelineController* controller = machine->timelineController;
        Require(controller && controller->timeline && controller->timeline->playOnWake, *machine,
                "no timeline that plays on wake");

        const auto states = machine->GetAllStates();
        const auto flagged = std::ranges::find_if(states, &TimelineState::isDefault);
        // A default state named by the machine wins; otherwise the first state flagged as default
        // is taken. With neither, the pointer stays null and the requirement fails.
        const TimelineState* fallback = machine->defaultState;
        if (!fallback && flagged != states.end()) fallback = *flagged;
        Require(fallback && fallback->blockAllInteractions, *machine, "no default state that blocks interactions");
    }

    void CheckSavedObjects() {
        constexpr std::string_view kUnsaved = "it starts inactive, so it is never saved";
        RequireActive<StateMachine>(kUnsaved);
        RequireActive<GameEventsMan>(kUnsaved);
        RequireActive<Inventory>(kUnsaved);
        for (const auto* game : All<MiniGame>()) {
            // A mini-game that is not saved may start inactive.
            Require(!game->shouldSerialize() || game->node().activeInHierarchy(), *game, kUnsaved);
        }
        RequireUniqueNames(registry.stateMachines);
        RequireUniqueNames(registry.gameEventsMan);
        RequireUniqueNames(registry.inventories);
        RequireUniqueNames(registry.controllables);
        // A copy, so that dropping the timelines that are not saved leaves the registry's own list
        // whole. Those dropped may share names.
        auto savedTimelines = registry.timelineControllers;
        std::erase_if(savedTimelines, [](const auto& controller) { return !controller->shouldSave; });
        RequireUniqueNames(savedTimelines);
    }

    void CheckFlags() {
        // Names must be unique within one manager only; two managers may each have a flag of the
        // same name.
        for (const auto& manager : registry.gameEventsMan) RequireUniqueNames(manager->gameEvents);
        RequireActive<GameEventCounter>("a counter must start active");
        RequireActive<GameEventZoneTrigger>("a zone trigger must start active");
        for (const auto* counter : All<GameEventCounter>()) Require(!counter->group, *counter, "a counter in a group");
        for (const auto* dependent : All<DependedGameState>()) {
            // Asks for the object's own switch and not its parents', so a dependent inside a popup
            // that starts closed passes.
            Require(dependent->node().active(), *dependent, "it starts inactive, so it never hears its flags");
        }
        // Each rule is judged by the flags it listens to itself, so a cycle of two rules that both
        // hear the flag gives two lines.
        for (const auto* rule : All<GameRule>()) Require(!FlipsForEver(*rule), *rule, "rules flip a flag in a cycle");
    }

    void CheckItems() {
        for (const auto& inventory : registry.inventories) RequireUniqueNames(inventory->items);
        for (const auto* item : All<InventoryItem>()) {
            Require(item->name() != "_owner", *item, "that name is reserved");
            Require(item->itemNumber > 0 || item->cursorNumber(), *item,
                    "its cursor sprite's name has no number, so the pad's bubble cannot show it");
        }

        const InventoryView* bag = registry.hud() ? registry.hud()->inventoryPanel.get() : nullptr;
        // CheckServices reports either of these as missing, so nothing is added here.
        if (!bag || !registry.inventory) return;
        Require(bag->node().activeInHierarchy(), *bag, "the bag must stay active");
        const auto panels = bag->node().FindAllBelow<InventorySubView>(Search::IncludeInactive);
        // Only the main inventory is shown in the bag, so items of other inventories need no
        // panel.
        for (const auto& item : registry.inventory->items) {
            Require(std::ranges::count(panels, item->owner, &InventorySubView::owner) > 0, *item,
                    "the bag has no panel for its owner");
        }
    }

    void CheckGame(const TimelineStateGame& state) {
        Require(state.game, state, "it has no game");
        // A missing game was just reported, and one that cannot be skipped needs no answer to a
        // skip.
        if (!state.game || !state.game->skippable) return;
        // Any one of three will do: the state's own skip interaction, an outcome listed for SKIP,
        // or an outcome interaction somewhere below the state. The last counts by its presence
        // alone; its markers are looked at in CheckInteraction.
        const bool answered =
            state.skipInteraction ||
            std::ranges::count(state.outcomes, MiniGame::SKIP, &TimelineStateGame::InteractionItemGame::outcome) > 0 ||
            state.node().FindBelow<InteractionGameOutcome>(Search::IncludeInactive);
        Require(answered, state, "nothing answers a skip of its game");
    }

    /// A skip on offer must do something: a game that cannot be skipped needs an interaction to take its place.
    void CheckHints(const Hints::HintManager& manager) {
        for (const auto& hint : manager.hints) {
            const bool taken = hint.skipInteraction || hint.canSkipMinigame();
            // The number comes from the hint's place in memory, so the loop must go by reference:
            // with a copy the subtraction would be meaningless.
            Require(!hint.offersSkip() || taken, manager,
                    fmt::format("hint {} offers a skip that does nothing", &hint - manager.hints.data()));
        }
    }

    /// An item dropped anywhere on the drawing of what it is used on must reach it: the hotspot covers the picture it
    /// names, and any drawing of the stage that it stands on and that stands on it: each holds the other's middle.
    void CheckDropTargets() {
        // A set, so a hotspot that several items share is examined once. Only interactions that
        // use something from the inventory contribute.
        std::set<const PnC::Area::Hotspot*> targets;
        for (const auto* item : All<InteractionItem>()) {
            if (item->inventoryInteraction()) targets.insert(item->hotspots.begin(), item->hotspots.end());
        }
        for (const PnC::Area::Hotspot* target : targets) {
            // Corner 0 is used as the lower left and corner 2 as the upper right, which holds only
            // for a rect that is not rotated or mirrored.
            const auto corners = Ref(target->node().Get<UiRect>())->worldCorners();
            const auto covers = [&](const Bounds& ink) {
                constexpr float kSlack = 0.5f;
                // The slack forgives half a unit on each side: a hotspot from 10 to 50 covers a
                // drawing from 9.6 to 50.4, but not one that begins at 9.4.
                return corners[0].x <= ink.min().x + kSlack && corners[0].y <= ink.min().y + kSlack &&
                       corners[2].x >= ink.max().x - kSlack && corners[2].y >= ink.max().y - kSlack;
            };
            const auto under = [&](Vec3 point) {
                return point.x > corners[0].x && point.y > corners[0].y && point.x < corners[2].x &&
                       point.y < corners[2].y;
            };
            if (target->picture) {
                const Bounds ink = Utils::Extensions::TotalMeshBounds(*target->picture, true);
                // A picture that draws nothing has no extent to compare, so it gets its own
                // message.
                Require(ink.size != Vec3(0), *target, "its picture draws nothing");
                Require(covers(ink), *target, "it does not cover all of its picture");
            }
            for (const Renderer* drawing : All<Renderer>()) {
                const Bounds ink = drawing->bounds();
                const Vec3 middle = target->node().Get<UiRect>()->worldCenter();
                // Compares the distance between middles with half the drawing's size, in x and y
                // only. With a centre at 100 and a half width of 20, a hotspot centred on 115 is
                // on it and one on 120 is not.
                const bool onIt = glm::all(glm::lessThan(glm::abs(Vec2(middle - ink.center)), Vec2(ink.extents())));
                // Both middles have to match so that neighbours are left out: a cup's hotspot may
                // stand on a wide shelf, but the shelf's middle is not under it, so the cup need
                // not cover the shelf.
                if (!IsPropOfTheStage(*drawing) || !under(ink.center) || !onIt || covers(ink)) continue;
                problems.push_back(
                    fmt::format("{}: an item is used on it, but it leaves out part of {}: name it as "
                                "its picture",
                                target->node().path(), drawing->node().path()));
            }
        }
    }

    /// What the eye marks in a state answers a tap there, in some turn of the story: with a look, a thought of what it
    /// needs, or the step. The eye marks the first hotspot of each of the state's items.
    void CheckMarkedHotspots(const TimelineState& state) {
        const auto items = state.node().FindAllBelow<InteractionItem>(Search::IncludeInactive);
        for (const InteractionItem* item : items) {
            const PnC::Area::Hotspot* marked = item && !item->hotspots.empty() ? item->hotspots.front().get() : nullptr;
            // Left out are places to walk to, hotspots whose hint is turned off, and items that
            // touch and mouse do not play.
            if (!marked || marked->freewalk || marked->disableHotspotHint() || !item->isTouchMouse()) continue;
            // The answer may come from another item of the state than the one that marks the
            // hotspot. It must list the hotspot, take touch or mouse, and need neither an item nor
            // a swipe. Its conditions are not examined, as it may answer at some other point of
            // the story.
            const bool answered = std::ranges::any_of(items, [marked](const InteractionItem* each) {
                return each && each->Lists(marked) && each->isTouchMouse() && !each->waitsForItem() &&
                       each->swipeDirection == PnC::Area::Hotspot::Direction::None;
            });
            Require(answered, *marked,
                    fmt::format("the eye marks it in {}, but a tap there has no answer", state.name()));
        }
    }

    /// A board that lights a pressed piece's moves takes a tap on a lit square as well as the swipe or the drag, and
    /// the piece stays chosen for it, as in the sheep pen.
    void CheckBoardTaps() {
        using namespace Vesk::MiniGames::GraphGame;
        const auto clicks = All<MouseClickControl>();
        const auto check = [&](const Component& control, const GameBoard* board, bool keepsChoice) {
            // Without lit squares the player is promised no tap, so nothing is asked of the
            // control.
            if (!board || !board->glowLegalMoveSlots()) return;
            // One that is given its board with each level of the game sits beside the control.
            const auto tap = std::ranges::find_if(clicks, [&](const MouseClickControl* each) {
                return each->gameBoard.get() == board || (!each->gameBoard && &each->node() == &control.node());
            });
            Require(tap != clicks.end(), control, "its board lights the moves, but a tap on a lit square plays none");
            // Applies only where a tap control was found, which also keeps the end iterator from
            // being read. One that takes lit squares only depends on the piece staying chosen
            // after it is tapped.
            Require(tap == clicks.end() || !(*tap)->glowingOnly || keepsChoice, control,
                    "the lit squares take a tap, but a tapped piece does not stay chosen for it");
        };
        for (const auto* slide : All<MouseSlideControl>()) check(*slide, slide->gameBoard, slide->keepChoice);
        for (const auto* drag : All<MouseGameControl>()) check(*drag, drag->gameBoard, drag->keepChoice);
    }

    /// A level whose board holds a lure, a piece that the others go after and that the child does not steer, as the
    /// maze's shadows, teaches it with a lesson: nothing on the board says what a hunter follows.
    void CheckLures() {
        using namespace Vesk::MiniGames::GraphGame;
        const auto lure = [](const CellDescriptor* piece) {
            // Pieces without a cell are passed over before anything is read from them.
            return piece->cell && piece->cell->isTarget() && !piece->cell->playerControlled();
        };
        for (const auto* level : All<LevelInfo>()) {
            // Any lesson is enough; whether it is about the lure is not examined.
            if (!level->gameBoard || level->lesson) continue;
            Require(std::ranges::none_of(level->gameBoard->descriptors(), lure), *level,
                    "its board holds a lure for the hunters, but no lesson shows it");
        }
    }

    /// Drawn on the stage from the start as a thing of its own: not a backdrop, a character, a thought, a popup's, or
    /// what comes and goes with the story.
    static bool IsPropOfTheStage(const Renderer& drawing) {
        if (!drawing.node().activeInHierarchy()) return false;
        constexpr float kBackdrop = 900;
        const Bounds ink = drawing.bounds();
        // Either side reaching 900 units makes a drawing a backdrop: 950 by 40 is left out, 850 by
        // 850 is not. A drawing without size has nothing to cover.
        if (ink.size.x >= kBackdrop || ink.size.y >= kBackdrop || ink.size == Vec3(0)) return false;
        constexpr int kThoughts = 800;
        if (drawing.sortingOrder >= kThoughts) return false;
        bool onStage = false;
        // Climbs from the drawing itself to the root and does not stop at STAGE, because a parent
        // further up may still rule it out.
        for (const Node* node = &drawing.node(); node; node = node->parent()) {
            const auto* drawn = node->Get<Renderer>();
            // What shows only for a part of the story is left to the picture that a hotspot names.
            if (node->Get<PnC::Controllables::Controllable>() || node->Get<PnC::GameEvents::DependedGameState>() ||
                (drawn && drawn->sortingOrder >= kThoughts))
                return false;
            // Remembered rather than returned at once, so that the remaining parents are examined
            // too.
            onStage = onStage || node->name() == "STAGE";
        }
        return onStage;
    }

    void CheckExit(const LoadNextLevelState& state) {
        Require(state.levelToLoad != Settings::Level::None || !state.jsonToLoad.empty(), state, "it may lead nowhere");
        // This is a plain search in the text: it shows that the additions mention the marker, not
        // that the value they give it is right.
        Require(state.saveKeyToLoad.empty() || state.jsonAdditions.find("currentMarker") != std::string::npos, state,
                "the snapshot it loads would exit again: its additions must replace currentMarker");
    }

    void CheckInteraction(const Interaction& interaction) {
        const auto* machine = interaction.node().FindAbove<StateMachine>(Search::IncludeInactive);
        const TimelineController* controller = interaction.timelineController;
        // The interaction's own controller goes first; otherwise the one of the nearest machine
        // above it is used. If neither exists, a marker it names is reported as unknown.
        if (!controller && machine) controller = machine->timelineController;

        std::vector<std::string> markers{interaction.timelineMarkerOnOk};
        if (const auto* ending = dynamic_cast<const InteractionGameOutcome*>(&interaction)) {
            // The three markers for the ways a game can end take the place of the usual one, which
            // is not looked up for this kind.
            markers = {ending->timelineMarkerOnWin, ending->timelineMarkerOnFail, ending->timelineMarkerOnSkip};
        }
        for (const std::string& marker : markers) {
            // An empty marker means no jump, and SKIP is a reserved word rather than the name of a
            // clip, so neither is looked up.
            if (marker.empty() || marker == TimelineController::SKIP) continue;
            Require(controller && controller->GetClip(marker), interaction, "unknown marker '" + marker + "'");
        }

        // An updated interaction runs without a tap, so something has to end it: a jump in the
        // timeline, an event, or undoing its own condition. The first two are taken as leading
        // away without a look at where they lead.
        const bool mayLeave = !interaction.timelineMarkerOnOk.empty() || !interaction.eventToRun.empty();
        Require(!interaction.updated || mayLeave || UndoesItsCondition(interaction), interaction,
                "it is updated and would repeat for ever");
    }

    void CheckInput(const InteractionItem& item) {
        if (!item.isGamepad()) return;
        // A pad has no pointer to put on a hotspot, so an item that lists hotspots needs an input
        // event, a movement or a trigger zone as well. One without hotspots passes.
        Require(item.hotspots.empty() || item.hasInputEvents() || !item.movements.empty() || !item.triggerZones.empty(),
                item, "a pad cannot play it: give it a command, or `supportedControls: Touch`");

        const auto* state = item.node().FindAbove<TimelineState>(Search::IncludeInactive);
        // True for an item that nothing ties to a place or an object and whose command accepts
        // USE, so that any use at all would set it off.
        const bool takesAnyUse = item.hotspots.empty() && !item.hasActionZones() && !item.waitsForItem() &&
                                 TimelineState::CheckActionCommand(item.actionCommand, Controls::ActionCommand::USE);
        // It matters only where touch or mouse can play the item and the state above it lets the
        // bag be used; an item outside any state passes.
        Require(!takesAnyUse || !item.isTouchMouse() || !state || !state->allowInventory, item,
                "dragging an item out of the bag would run it");
    }

    // Bound when the inspection is made and held as a reference, so the inspection must not
    // outlive the loaded level.
    const Components::ReferenceHelper& registry = *Ref(Components::ReferenceHelper::instance());
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> FindLevelProblems() {
    // A new inspection for each call, so findings from an earlier level are not carried over.
    return Inspection().Run();
}

}  // namespace Tarnwick
