/*
 * Holds the puzzle between two moves until the busy parts have finished, then picks the state that
 * follows. Entry collects those parts and a first choice of next state; each update checks them,
 * and once all are done tells them and the held part that the interaction is over.
 */
#include "game/minigames/assembly/robot/states/ikea_state_interaction.h"

#include <algorithm>

#include "game/minigames/assembly/robot/parts/circuit_box.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::States {

PLATFORM_TYPE(IkeaStateInteraction, IkeaState);

void IkeaStateInteraction::Describe(Type<IkeaStateInteraction>& type) {
    type.Field("defaultNextState", &IkeaStateInteraction::defaultNextState);
}

void IkeaStateInteraction::EnterState() {
    IkeaState::EnterState();
    if (!isActiveState) return;
    cursorGO().SetActive(false);
    interactingParts.clear();
    for (IkeaPart* part : stateMachine->parts()) {
        if (part->isSelected) part->Select(false);
        // Tools are left out, so a screwdriver on its way home does not keep the player waiting.
        if (part->interacting && !dynamic_cast<Parts::Tool*>(part)) interactingParts.push_back(part);
    }
    nextState = interactingParts.empty() ? defaultNextState : interactingParts.front()->postInteractionState();
}

void IkeaStateInteraction::DoUpdate() {
    IkeaState::DoUpdate();
    if (std::ranges::any_of(interactingParts, &IkeaPart::interacting)) return;

    for (IkeaPart* part : interactingParts) part->DoInteractionEnd(dragging());
    if (IkeaPart* held = dragging()) {
        held->DoInteractionEnd(held);
        // The held part has a say only if the busy parts left the default in place.
        if (nextState == defaultNextState) nextState = held->postInteractionState();
    }
    // A change of device comes through here with an empty hand, and must not leave the box open over the bench.
    ChangeState(stateMachine->circuit->isOpen() ? State::Wiring : nextState);
}

void IkeaStateInteraction::ExitState() {
    IkeaState::ExitState();
    for (IkeaPart* part : stateMachine->parts()) part->ClearInteraction();
}

}  // namespace Vesk::MiniGames::Ikea::States
