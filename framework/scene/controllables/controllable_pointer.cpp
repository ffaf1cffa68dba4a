/*
 * Moves a pointer by stick, by command or by a walk of its own. The stick is ignored while
 * `autowalk_` is set. Each walk remembers the value of `serial` it started with and gives up once
 * that changes, so at most one walk goes on at a time.
 */
#include "framework/scene/controllables/controllable_pointer.h"

#include "framework/input/input_controller_manager.h"
#include "framework/scene/controllables/character_marker.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(ControllablePointer, Controllable);
PLATFORM_TYPE(ControllableHand, ControllablePointer);

namespace {
constexpr float kArrivalDistance = 1;
}

void ControllablePointer::Describe(Type<ControllablePointer>& type) {
    type.Field("speed", &ControllablePointer::speed)
        .Field("maxDistanceMove", &ControllablePointer::maxDistanceMove)
        .Field("constraintCollider", &ControllablePointer::constraintCollider)
        .Field("graphicsGO", &ControllablePointer::graphicsGO)
        .Field("offscreenMarker", &ControllablePointer::offscreenMarker)
        .Field("mobileOffset", &ControllablePointer::mobileOffset);
}

void ControllableHand::Describe(Type<ControllableHand>&) {}

void ControllablePointer::OnCreate() {
    // The picture is shifted once, here, while the node stays where it is. `position()` adds the
    // same offset, so it reports where the picture is.
    if (graphicsGO) graphicsGO->setPosition(graphicsGO->position() + mobileOffset);
}

Vec3 ControllablePointer::position() const {
    return graphicsGO ? node().position() + mobileOffset : node().position();
}

void ControllablePointer::RunCommand(const ControllableCommand& command) {
    using enum ControllableCommand::CommandName;
    switch (command.commandName) {
        case JumpToMarker: Appear(); return PlaceAt(command.marker);
        case FreeWalk: return Appear();
        case Off:
            ShowGraphics(false);
            isOffscreen = true;
            return PlaceAt(offscreenMarker);
        case PendingMarker: ShowGraphics(false); return PlaceAt(command.marker);
        case WalkToMarker:
            Appear();
            if (command.marker) WalkTo(command.marker, {});
            return;
        case JumpToPosition: Appear(); return node().setPosition(command.position);
        // Other orders, such as `Follow` or `Sleep`, are ignored.
        default: return;
    }
}

void ControllablePointer::ShowGraphics(bool show) {
    if (graphicsGO) graphicsGO->SetActive(show);
}

void ControllablePointer::Appear() {
    ShowGraphics(true);
    isOffscreen = false;
}

void ControllablePointer::PlaceAt(const CharacterMarker* marker) {
    if (marker) node().setPosition(marker->position());
}

void ControllablePointer::Move(float, float) {
    const auto* input = Controls::InputControllerManager::S();
    if (autowalk_ || !input) return;
    // Starts from the node's own position, because `position()` would add the mobile offset anew
    // each frame. A full push at speed 100 moves 2 units in a frame of 0.02 seconds.
    const Vec3 moved = node().position() + Vec3(input->moveVector * Time::delta() * speed, 0);
    // The box limits the stick only; commands and walks can lead outside it.
    node().setPosition(constraintCollider ? constraintCollider->bounds().ClosestPoint(moved) : moved);
}

void ControllablePointer::StopWalking() {
    autowalk_ = false;
    // The running walk notices this when it next resumes, and ends without calling its `onDone`.
    ++serial;
}

void ControllablePointer::WalkTo(Vec3 worldPoint, Callback onDone) {
    autowalk_ = true;
    ++serial;
    Start(WalkToDo(worldPoint, std::move(onDone)));
}

Routine ControllablePointer::WalkToDo(Vec3 target, Callback onDone) {
    const int walk = ++serial;
    while (glm::distance(node().position(), target) > kArrivalDistance) {
        // The step is a share of the remaining way, capped at the whole of it so that it cannot
        // overshoot, and then cut to `maxDistanceMove`. At speed 100 and 0.02 seconds a frame the
        // share is 1, so 50 units are covered in steps of 20, 20 and 10.
        const Vec3 step = (target - node().position()) * Clamp01(Time::delta() * speed);
        node().setPosition(node().position() + ClampLength(step, maxDistanceMove));
        co_await NextFrame();
        if (walk != serial) {
            Log::Info("Breaking");
            co_return;
        }
    }
    Log::Info("End Walk to DO");
    node().setPosition(target);
    // Cleared before the callback, because `onDone` may start another walk and that walk's flag
    // must stand.
    autowalk_ = false;
    if (onDone) onDone();
    co_await NextFrame();
}

}  // namespace Tarnwick::PnC::Controllables
