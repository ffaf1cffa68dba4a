// How a state answers commands, the HUD's buttons and the stick. Commands reach a blocking state too.

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "framework/scene/controllables/controllable.h"

namespace Tarnwick::PnC::States {
namespace {

/// Below this the stick counts as released.
constexpr float kStickRest = 0.3f;

// Null both without an inventory and with nothing selected, so callers need a single test.
Inventory::InventoryItem* SelectedBagItem() {
    const auto* inventory = StateMachine::inventory();
    return inventory ? inventory->selectedItem() : nullptr;
}

}  // namespace

// Turns one command into at most one answer: put the held item away, use it at the selected zone,
// run a matching interaction, or refuse.
void TimelineState::OnActionCommand(ActionCommand command) {
    if (!receiveInput()) return;
    // A key and the HUD button that it presses both send the command.
    if (lastActionCommandFrame == Time::frameCount() && lastProcessedCommand == command) return;
    // Recorded only once input is accepted, so a command turned away above does not block its
    // repeat within the same frame.
    lastActionCommandFrame = Time::frameCount();
    lastProcessedCommand = command;

    InventoryItem* held = SelectedBagItem();
    // Putting the item away uses up the command, so no BACK interaction runs on the same press.
    if (command == ActionCommand::BACK && held) return held->Deselect();

    ActionZone* zone = zoneManager() ? zoneManager()->selectedZone() : nullptr;
    const InteractionItem* selected = selectedInteraction();
    // The zone manager can be shared by several states, so the selected zone may belong to another
    // state's item, which is not this state's to answer.
    if (zone && selected->timelineState() != this) return;

    const bool usesZone = command == ActionCommand::USE && zone;
    // A leave interaction takes no item: it runs as a plain USE below, even with something held.
    if (usesZone && held && !selected->isLeaveInteraction()) {
        held->Deselect();
        if (!OnActionZoneUseItem(zone, held)) RefuseItem(*held);
    } else if (!RunCommandItem(command, zone) && usesZone) {
        // Only USE at a selected zone is refused aloud. Another command, or USE with no zone,
        // passes in silence when nothing matches.
        SayNo();
    }
}

bool TimelineState::RunCommandItem(ActionCommand command, const ActionZone* zone) {
    InteractionItem* found = FindItem([&](const InteractionItem& item) {
        // Items that wait for an inventory item are left to `OnActionZoneUseItem`.
        if (!item.isGamepad() || item.waitsForItem() || !CheckActionCommand(item.actionCommand, command)) return false;
        // BACK works from anywhere; for other commands an item with zones must be offered at the
        // selected one.
        if (command != ActionCommand::BACK && item.hasActionZones() && !item.IsOfferedAt(zone)) return false;
        return item.hotspots.empty() || !Controls::ControlsSettings::isTouchMouse();
    });
    if (!found) return false;
    // Unlike `DoInteraction`, this leaves the zones showing.
    activeInteraction = found;
    // `activeInteraction` is set before this call, so `interacting()` already holds while the
    // interaction starts.
    found->Do(ResumeWhenDone());
    return true;
}

// USE also triggers items listed as TALK or LOOK, but not the reverse: {TALK} answers USE, while
// {USE} does not answer TALK. An empty list matches nothing.
bool TimelineState::CheckActionCommand(const std::vector<ActionCommand>& commands, ActionCommand command) {
    return std::ranges::any_of(commands, [command](ActionCommand listed) {
        const bool kindOfUse = listed == ActionCommand::TALK || listed == ActionCommand::LOOK;
        return listed == command || (command == ActionCommand::USE && kindOfUse);
    });
}

// False also when the state takes no input; `OnActionCommand` then refuses the item.
bool TimelineState::OnActionZoneUseItem(ActionZone* zone, InventoryItem* used) {
    const auto answers = [=](const InteractionItem& item) { return item.IsOfferedAt(zone) && item.Accepts(used); };
    return receiveInput() && RunItem(answers);
}

void TimelineState::OnCustomHUDClick(int index) {
    RunItem([index](const InteractionItem& item) { return std::ranges::count(item.customHudButtonClick, index) > 0; });
}

// The state's own refusal comes first, then the character's. With neither, the zones are simply
// offered again.
void TimelineState::SayNo() {
    if (noInteraction) {
        activeInteraction = noInteraction;
        noInteraction->Do([state = Ref(this)] { state->activeInteraction = nullptr; });
    } else if (freewalkControllable) {
        // Holds off commands and movement until `EndRefusal` clears it and offers the zones that
        // go dark here.
        activeControllableInteraction = true;
        EnableActionZones(false);
        freewalkControllable->SayNo([state = Ref(this)] {
            if (state) state->EndRefusal();
        });
    } else {
        EnableActionZones(true);
    }
}

void TimelineState::RefuseItem(InventoryItem& item) {
    // The free-walking character says so as it shakes its head.
    if (!freewalkControllable) Log::Info("{} says no to the {}", name(), item.name());
    SayNo();
    if (item.thought && freewalkControllable && stateMachine_) {
        stateMachine_->Think(*item.thought, freewalkControllable->node());
    }
}

// The flag is cleared even if the state was left during the refusal, but zones are offered only
// while it is active, since the manager may by then serve another state.
void TimelineState::EndRefusal() {
    if (auto* inventory = StateMachine::inventory()) inventory->RemoveSelectedItem();
    activeControllableInteraction = false;
    if (isActiveState()) SelectZoneAtCharacter();
}

void TimelineState::OnMovementEvent(Vec2 movement) {
    // `receiveInput` is not used here because it also fails during `inInit`: the character may
    // already walk then, though no interaction starts.
    if (blockAllInteractions || !ownsInputLayer() || activeInteraction || activeControllableInteraction) return;

    auto* zones = zoneManager();
    const float push = glm::length(movement);
    // Without a character, (0.2, 0.2) has length 0.28, under 0.3, and clears the move; (0.3, 0.1)
    // has 0.32 and goes on.
    if (!freewalkControllable && zones && push < kStickRest) return zones->ClearMove();
    if (freewalkControllable && push < freewalkControllable->minMoveThreshold) return;
    // An interaction uses up the movement, so the character does not also take a step.
    if (receiveInput() && CheckMovementInteractions(movement)) return;

    if (freewalkControllable) freewalkControllable->Move(movement.x, movement.y);
    if (zones) zones->Move(inputLayer, movement.x, movement.y, freewalkControllable);
}

// Only signs count, not the angle: (-0.5, 0.5) satisfies both GoLeft and GoUp. A zero direction
// satisfies Enter alone.
bool TimelineState::CheckMovementInteraction(ActionZone::Movement rule, Vec2 direction) const {
    if (interacting()) return false;
    switch (rule) {
        case ActionZone::Movement::Enter: return true;
        case ActionZone::Movement::GoLeft: return direction.x < 0;
        case ActionZone::Movement::GoRight: return direction.x > 0;
        case ActionZone::Movement::GoUp: return direction.y > 0;
        case ActionZone::Movement::GoDown: return direction.y < 0;
        default: return false;
    }
}

bool TimelineState::MatchesMovement(const InteractionItem& item, Vec2 direction) const {
    return std::ranges::any_of(item.movements, [&](auto rule) { return CheckMovementInteraction(rule, direction); });
}

// The first item in list order that applies wins, and at most one runs per event.
bool TimelineState::CheckMovementInteractions(Vec2 direction) {
    for (InteractionItem* item : interactionsItems_) {
        if (!MatchesMovement(*item, direction) || !item->conditionsOk()) continue;
        // An item without zones is not tied to a place and runs wherever the character stands.
        if (item->allZones().empty()) {
            DoInteraction(item);
            return true;
        }
        if (CheckMovementInActionZones(direction, item)) return true;
    }
    return false;
}

bool TimelineState::CheckMovementInActionZones(Vec2 direction, InteractionItem* item) {
    const auto applies = [this](const ActionZone* zone) {
        // Without a free-walking character there is no position to test, so every zone counts as
        // reached.
        return !freewalkControllable || !zone || zone->alwaysActive || zone->InZone(freewalkControllable->position());
    };
    // An item with an empty `actionZones` fails here, as `none_of` is true for an empty list.
    if (std::ranges::none_of(item->actionZones, applies) || !MatchesMovement(*item, direction)) return false;
    DoInteraction(item);
    return true;
}

}  // namespace Tarnwick::PnC::States
