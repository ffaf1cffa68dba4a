#include "game/minigames/assembly/robot/states/ikea_state_drag.h"

#include <algorithm>
#include <utility>

#include "framework/input/controls_settings.h"
#include "game/minigames/assembly/robot/parts/container.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::States {
namespace {

bool WouldTake(const IkeaPart& target, IkeaPart& part) {
    const auto* container = dynamic_cast<const Parts::Container*>(&target);
    return target.CanConnect(part) || (container && part.CanBeInContainer(container));
}

}  // namespace

PLATFORM_TYPE(IkeaStateDrag, IkeaState);

void IkeaStateDrag::EnterState() {
    IkeaState::EnterState();
    if (!isActiveState) return;
    cursorGO().SetActive(false);
    IkeaPart& part = *stateMachine->dragging;
    part.Select(false);
    if (IkeaPart* parent = std::exchange(part.parentPart, nullptr)) parent->DetachChild(part);
    ready = false;
    rays.clear();
    part.BeginDrag(position());
}

void IkeaStateDrag::DoUpdate() {
    IkeaState::DoUpdate();
    IkeaPart& part = *stateMachine->dragging;
    rays = {ray()};
    for (const Node* point : part.collisionPoints) rays.push_back({point->position()});
    if (WaitsForReady(ready)) return;

    IkeaPart* target = FindTarget();
    part.Drag(position(), target);
    part.ClearSimulation();
    const bool preview = target && WouldTake(*target, part);
    if (preview) part.SimulateConnect(target, true);

    // The pad keeps hold of a part that nothing would take, except over the panel.
    if (clickUp() && (preview || Controls::ControlsSettings::isTouchMouse() || RayHitsPanel())) {
        ChangeState(State::Interaction);
    }
}

IkeaPart* IkeaStateDrag::FindTarget() const {
    for (IkeaPart* slot : slots()) {
        const auto hits = [slot](const Ray& probe) { return slot->IsColliding(probe); };
        if (slot != dragging() && std::ranges::any_of(rays, hits)) return slot;
    }
    return nullptr;
}

void IkeaStateDrag::ExitState() {
    IkeaState::ExitState();
    if (dragging()) Drop(*dragging());
}

void IkeaStateDrag::Drop(IkeaPart& part) const {
    IkeaPart* target = FindTarget();
    part.Select(false);
    part.ClearSimulation();
    part.EndDrag(target && target->CanConnect(part) ? target : nullptr);
    if (!target) return;
    // Both hear of it, also when the drop was refused.
    part.DoInteraction(target);
    target->DoInteraction(&part);
}

}  // namespace Vesk::MiniGames::Ikea::States
