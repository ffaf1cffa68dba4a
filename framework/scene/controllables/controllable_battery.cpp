/*
 * Turns a press into a change of the story flag and a short animation that brings the picture into
 * line with it. The flag changes at once and the picture follows, so `currentSide` already tells
 * the new side while the flip still runs.
 */
#include "framework/scene/controllables/controllable_battery.h"

#include "framework/core/utils/duration.h"
#include "framework/pnc/flags/game_event.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(ControllableBattery, ControllablePointer);

namespace {

constexpr float kFlipTime = 0.5f;
constexpr float kRestTime = 0.1f;

/// The curve may overshoot, so neither blend is clamped.
void Pose(Node& picture, const Node& from, const Node& to, float t) {
    picture.setLocalPosition(LerpUnclamped(from.localPosition(), to.localPosition(), t));
    const Quat start = from.localRotation();
    // A quaternion and its negative are the same rotation. If the dot product is -0.8, the end is
    // negated and the blend takes the shorter way round.
    const Quat end = to.localRotation() * Sign(Dot(start, to.localRotation()));
    picture.setLocalRotation(glm::normalize(start * (1 - t) + end * t));
}

}  // namespace

void ControllableBattery::Describe(Type<ControllableBattery>& type) {
    type.Field("rightTransform", &ControllableBattery::rightTransform)
        .Field("wrongTransform", &ControllableBattery::wrongTransform)
        .Field("animationCurve", &ControllableBattery::animationCurve)
        .Field("batteryGameEvent", &ControllableBattery::batteryGameEvent)
        .Operation("Flip", &ControllableBattery::Flip);
}

bool ControllableBattery::currentSide() const {
    return batteryGameEvent->happened();
}

void ControllableBattery::Flip() {
    if (!CanBePress) return;
    // Toggled before the poses are chosen: if the flag is now true, the picture travels from the
    // wrong pose to the right one.
    batteryGameEvent->ToggleValue();
    Start(currentSide() ? FlipDo(wrongTransform, rightTransform) : FlipDo(rightTransform, wrongTransform));
}

Routine ControllableBattery::FlipDo(Ref<Node> from, Ref<Node> to) {
    // A later flip raises the serial, and this one then stops without touching `CanBePress`, which
    // the later one will restore.
    const int flip = ++flipSerial;
    CanBePress = false;
    for (const Utils::Duration progress(kFlipTime); !progress.over();) {
        Pose(*graphicsGO, *from, *to, animationCurve.Evaluate(progress.f()));
        co_await NextFrame();
        if (flip != flipSerial) co_return;
    }
    // The last pose in the loop may fall short of the end, so the final one is set exactly.
    graphicsGO->setLocalPosition(to->localPosition());
    graphicsGO->setLocalRotation(to->localRotation());
    co_await Seconds(kRestTime);
    CanBePress = true;
}

}  // namespace Tarnwick::PnC::Controllables
