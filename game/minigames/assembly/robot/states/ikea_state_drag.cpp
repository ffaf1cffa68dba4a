#include "game/minigames/assembly/robot/states/ikea_state_drag.h"

#include <algorithm>
#include <utility>

#include "framework/input/controls_settings.h"
#include "framework/presentation/effects/refusal.h"
#include "game/minigames/assembly/robot/parts/container.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::States {
namespace {

/// How far beside a place that would take it a part may be let go and still go in, of the place's size.
constexpr float kBesideReach = 0.5f;

bool WouldTake(const IkeaPart& target, IkeaPart& part) {
    const auto* container = dynamic_cast<const Parts::Container*>(&target);
    return target.CanConnect(part) || (container && part.CanBeInContainer(container));
}

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(Vec2(bounds.ClosestPoint({Vec2(point), bounds.center.z})), Vec2(point));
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

    IkeaPart* target = TargetFor(part);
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

IkeaPart* IkeaStateDrag::TargetFor(IkeaPart& part) const {
    IkeaPart* target = FindTarget();
    if (target && WouldTake(*target, part)) return target;
    // A part let go just beside a place that takes it, as a peg beside its hole, is meant for that place.
    IkeaPart* beside = nullptr;
    float nearest = 0;
    for (IkeaPart* slot : slots()) {
        const Collider2D* collider = slot && slot != &part ? slot->GetCollider() : nullptr;
        if (!collider || dynamic_cast<const Parts::Container*>(slot) || !slot->CanConnect(part)) continue;
        const Bounds bounds = collider->bounds();
        const float reach = std::max(bounds.size.x, bounds.size.y) * kBesideReach;
        const float distance = std::min(DistanceTo(bounds, position()), DistanceTo(bounds, part.node().position()));
        if (distance <= reach && (!beside || distance < nearest)) {
            beside = slot;
            nearest = distance;
        }
    }
    return beside ? beside : target;
}

void IkeaStateDrag::ExitState() {
    IkeaState::ExitState();
    if (dragging()) Drop(*dragging());
}

void IkeaStateDrag::Drop(IkeaPart& part) const {
    IkeaPart* target = TargetFor(part);
    part.Select(false);
    part.ClearSimulation();
    const bool takes = target && target->CanConnect(part);
    part.EndDrag(takes ? target : nullptr);
    if (!target) return;
    // A place of the right kind that cannot take it, as a socket that has a plug already, says so.
    if (!takes && part.Lists(*target)) Tarnwick::AnimationEffects::AnswerNo(target->node());
    // Both hear of it, also when the drop was refused.
    part.DoInteraction(target);
    target->DoInteraction(&part);
}

}  // namespace Vesk::MiniGames::Ikea::States
