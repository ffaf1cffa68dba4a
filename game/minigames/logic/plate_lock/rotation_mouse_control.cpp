/*
 * Plays the lock by pointer. A press on a plate drags it, and the release either lets it go to
 * snap or, after a short press that hardly moved, starts `TurnAStep`, which turns it by one snap
 * point. The state stays `Drag` throughout a step, while `stepping` sends the frames to
 * `NoteATapWhileStepping`, which can keep one more tap for when the step is done.
 */
#include "game/minigames/logic/plate_lock/rotation_mouse_control.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "framework/core/utils/duration.h"
#include "framework/input/mini_game_pointer.h"
#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DreamLock {

using namespace Tarnwick::Controls;

namespace {

constexpr float kPointerDepth = 10;
/// A press let go sooner, and moved less far in world units, is a tap.
constexpr double kTapSeconds = 0.35;
constexpr float kTapSlop = 12;
constexpr float kStepSeconds = 0.25f;

Vec2 Turned(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

PLATFORM_TYPE(RotationMouseControl, PlateControls);

void RotationMouseControl::Describe(Type<RotationMouseControl>& type) {
    type.Field("mouseCam", &RotationMouseControl::mouseCam);
}

ActionCommand RotationMouseControl::getCursorCommand() const {
    return hover ? ActionCommand::USE : ActionCommand::NONE;
}

void RotationMouseControl::EnableControls() {
    // A button held since before must be released first, or the press that opened the lock could
    // also grab a plate. A press that begins in this very frame may count.
    const bool heldFromBefore = MiniGamePointer::MouseIsDown() && !MiniGamePointer::MouseIsClickDown();
    state = heldFromBefore ? State::ToIdle : State::Idle;
}

void RotationMouseControl::OnFrame() {
    hover = false;
    const Vec3 pointer = mouseCam->ScreenToWorldPoint(MiniGamePointer::mousePosition() + kForward * kPointerDepth);
    const bool held = MiniGamePointer::MouseIsDown();
    // The state is `Drag` during a step, so `UpdateDrag` would work against the routine that is
    // turning the plate.
    if (stepping) return NoteATapWhileStepping(pointer, held);
    switch (state) {
        case State::Lock: break;
        case State::ToIdle: state = held ? State::ToIdle : State::Idle; break;
        case State::Idle: UpdateIdle(pointer, held); break;
        case State::Drag: UpdateDrag(pointer, held); break;
    }
}

Plate* RotationMouseControl::PlateAt(Vec3 pointer) const {
    // Where plates overlap, the one earlier in the list is taken.
    const auto under = std::ranges::find_if(plates, [pointer](const auto& plate) { return plate->Overlap(pointer); });
    return under == plates.end() ? nullptr : under->get();
}

void RotationMouseControl::UpdateIdle(Vec3 pointer, bool held) {
    Plate* under = PlateAt(pointer);
    hover = under != nullptr;
    if (!held) return;

    // A press that begins off the plates must end before it can take one.
    state = hover ? State::Drag : State::ToIdle;
    if (!hover) return;
    draggingPlate = under;
    draggingPlate->StartDrag(pointer);
    pressedAt = pointer;
    pressTime = Time::now();
    moved = false;
}

void RotationMouseControl::UpdateDrag(Vec3 pointer, bool held) {
    hover = held;
    // Once set it stays set, so moving 20 units away and back is still a drag. A press of 0.2
    // seconds that moved 5 units is a tap; one of 0.5 seconds is a drag.
    moved = moved || glm::distance(Vec2(pointer), Vec2(pressedAt)) > kTapSlop;
    if (held) {
        draggingPlate->LookAtPoint(pointer);
    } else if (!moved && Time::now() - pressTime < kTapSeconds && !draggingPlate->snappers.empty()) {
        Start(TurnAStep(draggingPlate));
    } else {
        OnEndDragPlate();
    }
}

void RotationMouseControl::NoteATapWhileStepping(Vec3 pointer, bool held) {
    if (MiniGamePointer::MouseIsClickDown()) {
        // A press beside the plates leaves this null, and its release is then ignored.
        tapping = PlateAt(pointer);
        pressedAt = pointer;
        pressTime = Time::now();
        moved = false;
    } else if (tapping) {
        moved = moved || glm::distance(Vec2(pointer), Vec2(pressedAt)) > kTapSlop;
        if (held) return;
        // Only one tap is kept, and a later one replaces it.
        if (!moved && Time::now() - pressTime < kTapSeconds) nextStep = tapping;
        tapping = nullptr;
    }
}

void RotationMouseControl::OnDisable() {
    tapping = nextStep = nullptr;
    // A step in progress still holds its plate, so the drag is ended here and the state leaves
    // `Drag`.
    if (!std::exchange(stepping, false) || !draggingPlate) return;
    OnEndDragPlate();
}

Routine RotationMouseControl::TurnAStep(Ref<Plate> plate) {
    stepping = true;
    const Vec3 axle = plate->node().position();
    const Vec2 from(plate->GetSnapperPoint() - axle);
    // With 6 snap points this is a sixth of a turn, 60 degrees, clockwise because it is negative.
    // The callers start no step for a plate without snap points, which would divide by zero.
    const float step = -2 * std::numbers::pi_v<float> / static_cast<float>(plate->snappers.size());
    // The hold is taken at the nearest snap point, not at the finger. A dial 3 degrees off that
    // point stays 3 degrees off through the step, and the snap afterwards takes them away.
    plate->StartDrag(axle + Vec3(from, 0));
    for (const Tarnwick::Utils::Duration turn(kStepSeconds); !turn.over();) {
        co_await NextFrame();
        if (!plate) co_return;
        // The wait comes before the turn, so the fraction can pass 1 on the last frame; the cap
        // keeps the dial from overshooting.
        plate->LookAtPoint(axle + Vec3(Turned(from, step * std::min(turn.f(), 1.f)), 0));
    }
    plate->LookAtPoint(axle + Vec3(Turned(from, step), 0));
    stepping = false;
    OnEndDragPlate();
    // A tap that came while the plate was turning, as a child taps twice for two steps, takes the next step.
    const Ref<Plate> next = std::exchange(nextStep, nullptr);
    // A listener may have locked the controls as the drag ended, for instance on a solved lock,
    // and the kept tap is then dropped.
    if (!next || state == State::Lock || next->snappers.empty()) co_return;
    // `OnEndDragPlate` has cleared the plate and left `Drag`, so both are set again for the next
    // step to end the same way.
    draggingPlate = next;
    state = State::Drag;
    Start(TurnAStep(next));
}

}  // namespace Vesk::MiniGames::DreamLock
