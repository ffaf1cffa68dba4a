#include "game/minigames/logic/plate_lock/rotation_mouse_control.h"

#include "framework/input/mini_game_pointer.h"
#include "game/minigames/logic/plate_lock/plate.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DreamLock {

using namespace Tarnwick::Controls;

namespace {
constexpr float kPointerDepth = 10;
}

PLATFORM_TYPE(RotationMouseControl, PlateControls);

void RotationMouseControl::Describe(Type<RotationMouseControl>& type) {
    type.Field("mouseCam", &RotationMouseControl::mouseCam);
}

ActionCommand RotationMouseControl::getCursorCommand() const {
    return hover ? ActionCommand::USE : ActionCommand::NONE;
}

void RotationMouseControl::OnFrame() {
    hover = false;
    const Vec3 pointer = mouseCam->ScreenToWorldPoint(MiniGamePointer::mousePosition() + kForward * kPointerDepth);
    const bool held = MiniGamePointer::MouseIsDown();
    switch (state) {
        case State::Lock: break;
        case State::ToIdle: state = held ? State::ToIdle : State::Idle; break;
        case State::Idle: UpdateIdle(pointer, held); break;
        case State::Drag: UpdateDrag(pointer, held); break;
    }
}

void RotationMouseControl::UpdateIdle(Vec3 pointer, bool held) {
    const auto under = std::ranges::find_if(plates, [pointer](const auto& plate) { return plate->Overlap(pointer); });
    hover = under != plates.end();
    if (!held) return;

    // A press that begins off the plates must end before it can take one.
    state = hover ? State::Drag : State::ToIdle;
    if (!hover) return;
    draggingPlate = *under;
    draggingPlate->StartDrag(pointer);
}

void RotationMouseControl::UpdateDrag(Vec3 pointer, bool held) {
    hover = held;
    if (held) {
        draggingPlate->LookAtPoint(pointer);
    } else {
        OnEndDragPlate();
    }
}

}  // namespace Vesk::MiniGames::DreamLock
