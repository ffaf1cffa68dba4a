/*
 * Runs a countdown from the first frame, at whose end the node is destroyed or merely switched
 * off. The shrinking is a separate routine on the same countdown, timed to end together with it.
 */
#include "framework/core/components/late_destroy.h"

#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(LateDestroy, Component);

void LateDestroy::Describe(Type<LateDestroy>& type) {
    type.Field("disableInsteadOfDestroy", &LateDestroy::disableInsteadOfDestroy)
        .Field("destoryAfter", &LateDestroy::destoryAfter)
        .Field("minimizeTime", &LateDestroy::minimizeTime)
        .Field("targetSize", &LateDestroy::targetSize)
        .ShortForm("destoryAfter")
        .Operation("DisableSceneNode", &LateDestroy::DisableSceneNode);
}

void LateDestroy::OnFirstFrame() {
    if (minimizeTime >= 0) Start(Minimize());
    if (disableInsteadOfDestroy) {
        Start(DisableLater());
    } else {
        node().Destroy(destoryAfter);
    }
}

Routine LateDestroy::DisableLater() {
    co_await Seconds(destoryAfter);
    DisableSceneNode();
}

Routine LateDestroy::Minimize() {
    // With destoryAfter 5 and minimizeTime 2 it waits 3 seconds and shrinks during the last 2.
    co_await Seconds(destoryAfter - minimizeTime);
    // Read after the wait, so that a scale changed in the meantime is the one it shrinks from.
    const Vec3 fullSize = node().localScale();
    const double start = Time::now();
    // With a minimizeTime of 0 the loop is skipped, which also avoids dividing by 0, and the size
    // jumps to its target.
    while (Time::now() - start < minimizeTime) {
        node().setLocalScale(Lerp(fullSize, targetSize, static_cast<float>((Time::now() - start) / minimizeTime)));
        co_await NextFrame();
    }
    node().setLocalScale(targetSize);
}

}  // namespace Tarnwick::Utils
