/*
 * Plays a click effect by dropping the node to a scale of 0.6 and growing it back to 1 in 0.2
 * seconds.
 */
#include "framework/ui/widgets/click_effect.h"

#include "platform/scene/type.h"
#include "platform/tween/tween.h"

namespace Tarnwick::UI {

namespace {

constexpr float kPunchScale = 0.6f;
constexpr float kPunchSeconds = 0.2f;

}  // namespace

PLATFORM_TYPE(ClickEffect, Component);

void ClickEffect::Describe(Type<ClickEffect>& type) {
    type.Operation("Click", &ClickEffect::Click);
}

void ClickEffect::Click() {
    Tween::RewindAll(node());
    // Set after the rewind, so that the punch starts from 0.6 whatever scale the rewind leaves.
    node().setLocalScale(Vec3(kPunchScale));
    Tween::Scale(node(), Vec3(1), kPunchSeconds);
}

}  // namespace Tarnwick::UI
