#include "game/minigames/arcade/crane/rig/crane_pointer.h"

#include "framework/input/mini_game_pointer.h"
#include "game/minigames/arcade/crane/rig/rope_controller.h"
#include "game/minigames/arcade/crane/rig/rope_wheel.h"
#include "platform/physics/rope.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/ui/events/ui_events.h"

namespace Vesk::MiniGames::RopeMagnet {

namespace Pointer = Tarnwick::Controls::MiniGamePointer;

PLATFORM_TYPE(CranePointer, Component);

void CranePointer::Describe(Type<CranePointer>& type) {
    type.Field("controller", &CranePointer::controller)
        .Field("camera", &CranePointer::camera)
        .Field("fullTiltDistance", &CranePointer::fullTiltDistance);
}

void CranePointer::OnFrame() {
    if (Pointer::MouseIsClickDown()) holding = !UiEvents::Get().TopAt(Pointer::mousePosition());  // not on the HUD
    if (!Pointer::MouseIsDown()) holding = false;
    controller->ClickMagnet(holding);
    controller->MouseMove(holding ? Tilt() : Vec2());
}

Vec2 CranePointer::Tilt() const {
    const RopeWheel& wheel = *controller->ropeWheel;
    const Vec3 finger = camera->ScreenPointToRay(Pointer::mousePosition()).origin;
    // A finger out of reach counts as at the nearest place within it, or one axis would starve the other.
    const Vec3 wanted = wheel.bounds().ClosestPoint(finger + kUp * wheel.ropeUpdater->length);
    return ClampLength(Vec2(wanted - wheel.goal) / fullTiltDistance, 1);
}

}  // namespace Vesk::MiniGames::RopeMagnet
