// The pad on the stage: stepping between action zones, or walking into them.

#include "tests/drive/steering/zones.h"

#include <limits>

#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/sprite_renderer.h"
#include "tests/drive/steering/stepping.h"

namespace Drive {
namespace {

using Controls::ActionCommand;
using PnC::Area::ActionZone;
using PnC::Area::ActionZoneSelector;
using PnC::Interactions::InteractionItem;
using PnC::Inventory::InventoryItem;
using PnC::States::TimelineState;

constexpr float kAnyDistance = 10000;
// Serves four purposes at once: finding the ground underfoot, passing a corner, reaching a goal
// and noticing progress.
constexpr float kArrivedDistance = 12;
constexpr double kStuckSeconds = 1.5;

// A state that is gone counts as taking no input, so a true answer also means that the state may
// be dereferenced.
bool TakesInput(const Ref<TimelineState>& state) {
    return state && state->isActiveState() && state->receiveInput();
}

// Which interaction is meant

bool Concerns(const InteractionItem& interaction, const Node& target) {
    const auto lies = [&](const auto& part) { return part && part->node().IsBelow(target); };
    return &interaction.node() == &target || std::ranges::any_of(interaction.hotspots, lies) ||
           std::ranges::any_of(interaction.allZones(), lies);
}

/// Failing one that fits the item, or the lack of one, any at that place: the player can try, and be refused.
InteractionItem* FindInteraction(const TimelineState& state, const Node& target, const InventoryItem* item) {
    InteractionItem* other = nullptr;
    for (InteractionItem* interaction : state.interactionsItems()) {
        if (!interaction || !Concerns(*interaction, target)) continue;
        // An interaction whose conditions fail, or that is not for the pad, does not even serve as
        // the fallback.
        if (!interaction->conditionsOk() || !interaction->isGamepad()) continue;
        // With an item in hand the interaction must list it. With an empty hand it must want no
        // item, or use its item implicitly.
        const bool fits = item ? std::ranges::count(interaction->inventoryItems, item) > 0
                               : !interaction->inventoryInteraction() || interaction->implicitUseItem;
        if (fits) return interaction;
        if (!other) other = interaction;
    }
    return other;
}

/// The button that sets an interaction off, when one does.
std::optional<std::string> ButtonOf(const InteractionItem& interaction) {
    using enum ActionCommand;
    if (TimelineState::CheckActionCommand(interaction.actionCommand, USE)) return EnumName(USE);
    // The order decides when several are listed: BACK and INFO together give BACK.
    for (const ActionCommand command : {BACK, TOGGLE_LEFT, TOGGLE_RIGHT, INFO, RESTART}) {
        if (std::ranges::count(interaction.actionCommand, command) > 0) return EnumName(command);
    }
    return std::nullopt;
}

/// The push of the stick that sets an interaction off, when one does.
std::optional<Vec2> PushOf(const InteractionItem& interaction) {
    struct Way {
        ActionCommand command;
        ActionZone::Movement movement;
        Vec2 push;
    };
    using enum ActionZone::Movement;
    for (const Way& way : {Way{ActionCommand::LEFT, GoLeft, {-1, 0}}, Way{ActionCommand::RIGHT, GoRight, {1, 0}},
                           Way{ActionCommand::UP, GoUp, {0, 1}}, Way{ActionCommand::DOWN, GoDown, {0, -1}}}) {
        if (std::ranges::count(interaction.actionCommand, way.command) > 0 ||
            std::ranges::count(interaction.movements, way.movement) > 0) {
            return way.push;
        }
    }
    return std::nullopt;
}

// Goes by zone, so interactions that share the selected zone all count as selected.
bool IsSelected(const TimelineState& state, const InteractionItem& interaction) {
    const ActionZone* zone = state.zoneManager() ? state.zoneManager()->selectedZone() : nullptr;
    return zone && std::ranges::count(interaction.actionZones, zone) > 0;
}

// Getting there

/// The next corner on the way over the ground; the goal itself for a character that needs no ground.
Vec2 NextCorner(Vec3 from, Vec3 goal) {
    const auto ground = NavSurface::Nearest(from, kArrivedDistance);
    const NavMesh* mesh = ground ? ground->surface->mesh() : nullptr;
    // Without a mesh underfoot the character heads straight for the goal.
    if (!mesh) return goal;
    const std::vector<Vec2> corners = mesh->FindPath(ground->point, mesh->Nearest(goal, kAnyDistance).value_or(goal));
    for (const Vec2& corner : corners) {
        // Corners already within reach are skipped: from (0, 0), with corners (5, 0) and (100, 0),
        // the answer is (100, 0).
        if (glm::distance(corner, Vec2(from)) > kArrivedDistance) return corner;
    }
    // No corner is left, and the caller sees a way of length zero, which ends its walk.
    return from;
}

bool WalkIntoZone(Driver& driver, const Ref<TimelineState>& state, const InteractionItem& interaction) {
    // Without action zones there is nothing to select, so arriving means standing inside a trigger
    // zone.
    const bool isTrigger = !interaction.hasActionZones();
    const Test arrived = [&] {
        if (!isTrigger) return IsSelected(*state, interaction);
        const Vec3 place = state->freewalkControllable->position();
        return std::ranges::any_of(interaction.triggerZones, [&](const auto& zone) { return zone->InZone(place); });
    };
    for (const ActionZone* zone : isTrigger ? interaction.triggerZones : interaction.actionZones) {
        // Where zones overlap, the one whose point is nearest is selected.
        const Vec3 middle = zone->zoneRend ? zone->zoneRend->bounds().center : zone->point();
        for (const Vec3& goal : {zone->point(), middle}) {
            // Arrival is asked again once the stick is released, as the last steps may have
            // carried the character out. The input check comes first because `arrived`
            // dereferences the state.
            if (WalkByStick(driver, state, goal, arrived) && (!TakesInput(state) || arrived())) return true;
        }
    }
    return false;
}

bool StepToZone(Driver& driver, const TimelineState& state, const InteractionItem& interaction) {
    const Ref<ActionZoneSelector> selector = state.zoneManager() ? state.zoneManager()->selector : nullptr;
    if (!selector) return false;
    // `StepTo` gives up without an item to start from, so a first push is made to get one
    // selected.
    if (!selector->selectedInteraction()) driver.hands.Push({1, 0});

    // The way is planned on strategies of our own, as the game's keep state.
    PnC::Area::ActionZoneStrategyDirectional directional;
    PnC::Area::ActionZoneStrategyNatural natural;
    natural.SetThreshold(state.selectionThreshold);
    const auto neighbour = [&](InteractionItem& from, Vec2 push) -> InteractionItem* {
        // This push would set off the interaction it starts from instead of moving on, so no way
        // may lead through it.
        if (PushOf(from) == push) return nullptr;
        PnC::Area::InteractionItems options = selector->usedInteractions;
        switch (selector->strategy) {
            case ActionZoneSelector::ToggleStrategy::Natural: return natural.Move(push, &from, options);
            case ActionZoneSelector::ToggleStrategy::Priorities: {
                PnC::Area::SortByPriority(options);
                const auto place = std::ranges::find(options, &from) - options.begin();
                // Wraps round at both ends: among four options a push to the left from place 0
                // gives (0 + 4 - 1) % 4 = 3. Right and up go forward, left and down back.
                return options[(place + std::ssize(options) + static_cast<int>(push.x + push.y)) % std::ssize(options)];
            }
            default: return directional.Move(push, &from, options);
        }
    };
    const auto sharesZone = [&](InteractionItem& other) {
        return std::ranges::count(interaction.actionZones, PnC::Area::FirstZoneOf(&other)) > 0;
    };
    return StepTo(driver, [&] { return selector->selectedInteraction(); }, neighbour, sharesZone);
}

// Gives the button to press, an empty string when nothing is left to press, or none when something
// else took over on the way.
std::optional<std::string> Reach(Driver& driver, const Ref<TimelineState>& state, const InteractionItem& interaction) {
    const std::string name = interaction.name();
    Log::Info("drive: steering to interaction {}", name);
    const bool walks = state->freewalkControllable && !interaction.allZones().empty();
    // Without a walk and without action zones there is nothing to select first, so it counts as
    // reached.
    const bool reached = walks ? WalkIntoZone(driver, state, interaction)
                               : !interaction.hasActionZones() || StepToZone(driver, *state, interaction);
    // The interaction is read only while its state still exists; the same guard stands first in
    // `isByWalking` below.
    const std::optional<std::string> button = state ? ButtonOf(interaction) : std::nullopt;
    if (!TakesInput(state)) {
        // Getting there set something off. That is all there is to an interaction that a walk or a push begins.
        const bool isByWalking = !state || !button || PushOf(interaction) || !interaction.triggerZones.empty();
        return isByWalking ? std::optional<std::string>("") : std::nullopt;
    }
    if (!reached) throw Failure("the stick finds no way to select the zone of {}", name);
    // Last check before a button is handed back: pressed with another zone selected, it would go
    // to that zone's interaction.
    if (interaction.hasActionZones() && !IsSelected(*state, interaction)) {
        const ActionZone* zone = state->zoneManager() ? state->zoneManager()->selectedZone() : nullptr;
        throw Failure("the pad would confirm {} instead of {}", zone ? zone->node().path() : "nothing", name);
    }
    if (button) return button;

    const std::optional<Vec2> push = PushOf(interaction);
    if (!push && interaction.triggerZones.empty()) throw Failure("{} has no command and no movement for a pad", name);
    // With trigger zones and no push the stick stays centred, and the wait is for the zone to set
    // the interaction off.
    driver.hands.SetStick(push.value_or(Vec2()));
    driver.Until(name + " to begin", [&] { return !TakesInput(state); });
    driver.hands.SetStick({});
    return "";
}

std::optional<std::string> ToZone(Driver& driver, Node& target) {
    return SteerToZone(driver, target, nullptr);
}

DRIVE_STEERING(200, ToZone);

}  // namespace

// Succeeds when `done` holds or the state stops taking input, since walking may itself begin
// something. The way is planned anew every frame.
bool WalkByStick(Driver& driver, Ref<TimelineState> state, Vec3 goal, const Test& done) {
    // Set so far off that the first frame counts as progress.
    Vec2 lastPlace(std::numeric_limits<float>::max());
    double lastProgress = driver.now();
    const double end = driver.now() + driver.timeLimit;
    bool succeeded = true;
    for (; TakesInput(state) && !done(); driver.Frames()) {
        const Vec3 place = state->freewalkControllable->position();
        if (glm::distance(Vec2(place), lastPlace) > kArrivedDistance) {
            lastPlace = place;
            lastProgress = driver.now();
        }
        const Vec2 way = NextCorner(place, goal) - Vec2(place);
        // Gives up at the time limit, or sooner when stuck: with the last progress at 10.0
        // seconds, a character that has not got more than 12 away from that place is given up
        // after 11.5.
        if (glm::length(way) <= kArrivedDistance || driver.now() > std::min(end, lastProgress + kStuckSeconds)) {
            succeeded = false;
            break;
        }
        driver.hands.SetStick(Normalized(way));
    }
    // Reached on every way out of the loop, so the stick is not left pushed for whatever comes
    // next.
    driver.hands.SetStick({});
    driver.Frames(2);
    return succeeded || !TakesInput(state) || done();
}

std::optional<std::string> SteerToZone(Driver& driver, Node& target, const InventoryItem* item) {
    // Held as a `Ref` because frames pass below, and `ready` has to notice if the target is gone
    // by then.
    const Ref<Node> node = &target;
    for (const Ref<TimelineState> state : Game::ActiveStates()) {
        const auto ready = [&] {
            return state && node && state->isActiveState() && Game::StateObstacle(*state).empty();
        };
        if (!ready() || !FindInteraction(*state, target, item)) continue;
        driver.Frames(2);  // Between two states the game looks ready for a moment.
        // Looked up afresh, as the one found before the two frames may no longer be on offer.
        const InteractionItem* interaction = ready() ? FindInteraction(*state, target, item) : nullptr;
        // The first state that is ready and has a fitting interaction settles the answer; later
        // ones are not tried.
        return interaction ? Reach(driver, state, *interaction) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Drive
