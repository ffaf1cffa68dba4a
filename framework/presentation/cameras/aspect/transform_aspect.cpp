/*
 * Changes a node's position, scale or size by three curves read at the main camera's aspect. The
 * base class decides when: `Adapt` reads the curves and hands their values to the derived `Apply`,
 * which combines them with a stored starting value. That value has to be captured before the first
 * `Adapt`, which is why the `OnCreate` methods here take it first. Since the result is worked out
 * from the stored value and not from the node's present one, repeated changes do not add up.
 */
#include "framework/presentation/cameras/aspect/transform_aspect.h"

#include "platform/scene/type.h"
#include "platform/ui/ui_rect.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(AspectAdapter, Component);
PLATFORM_TYPE(TransformAspect, AspectAdapter);
PLATFORM_TYPE(TransformLocalAspect, AspectAdapter);
PLATFORM_TYPE(TransformLocalScaleAspect, AspectAdapter);
PLATFORM_TYPE(RectTransformLocalScaleAspect, AspectAdapter);
PLATFORM_TYPE(TransformMobile, Component);

namespace {

constexpr float kLeastChange = 0.01f;

bool IsUnset(Vec3 value) {
    return Normalized(value) == Vec3(0);
}

}  // namespace

void AspectAdapter::Describe(Type<AspectAdapter>& type) {
    type.Field("originalAspect", &AspectAdapter::originalAspect)
        .Field("TargetXCurve", &AspectAdapter::TargetXCurve)
        .Field("TargetYCurve", &AspectAdapter::TargetYCurve)
        .Field("TargetZCurve", &AspectAdapter::TargetZCurve);
}

void AspectAdapter::OnFrame() {
    // Measured from the last applied aspect, not from the last frame, so a slow drift is caught
    // once it adds up: after 2.0 was applied, 2.005 is ignored and 2.02 adapts.
    if (std::abs(MainCameraAspect() - currentAspect) > kLeastChange) Adapt();
}

void AspectAdapter::Adapt() {
    const float aspect = MainCameraAspect();
    if (aspect == originalAspect) return;
    const Vec3 values(TargetXCurve.Evaluate(aspect), TargetYCurve.Evaluate(aspect), TargetZCurve.Evaluate(aspect));
    // The aspect counts as applied only when `Apply` reports a write.
    if (Apply(values)) currentAspect = aspect;
}

void TransformAspect::Describe(Type<TransformAspect>&) {}

bool TransformAspect::Apply(Vec3 values) {
    // Only the x and y curves matter here. A base x of 2 goes to 2.5 with a curve value of 0.5,
    // and later to 3 with 1, not to 3.5.
    const Vec2 place = positionOld + Vec2(values);
    if (place == newPosition) return false;
    newPosition = place;
    node().setPosition({place, 0});
    return true;
}

void TransformLocalAspect::Describe(Type<TransformLocalAspect>& type) {
    type.Field("positionOld", &TransformLocalAspect::positionOld);
}

void TransformLocalAspect::OnCreate() {
    // A position set in the data wins over the node's own.
    if (IsUnset(positionOld)) positionOld = node().localPosition();
    Adapt();
}

bool TransformLocalAspect::Apply(Vec3 values) {
    newPosition = positionOld + values;
    node().setLocalPosition(newPosition);
    return true;
}

void TransformLocalScaleAspect::Describe(Type<TransformLocalScaleAspect>& type) {
    type.Field("OldLocalScale", &TransformLocalScaleAspect::OldLocalScale);
}

void TransformLocalScaleAspect::OnCreate() {
    if (IsUnset(OldLocalScale)) OldLocalScale = node().localScale();
    Adapt();
}

bool TransformLocalScaleAspect::Apply(Vec3 values) {
    // A curve value of 1 keeps that axis at its stored scale.
    node().setLocalScale(OldLocalScale * values);
    return true;
}

void RectTransformLocalScaleAspect::Describe(Type<RectTransformLocalScaleAspect>& type) {
    type.Field("oldWidth", &RectTransformLocalScaleAspect::oldWidth)
        .Field("oldHeight", &RectTransformLocalScaleAspect::oldHeight);
}

void RectTransformLocalScaleAspect::OnCreate() {
    // One stored side is enough to keep both as they are; the rectangle is measured only when both
    // are zero.
    if (oldWidth == 0 && oldHeight == 0) {
        const Rect rect = UiRect::Of(node()).rect();
        oldWidth = rect.width;
        oldHeight = rect.height;
    }
    Adapt();
}

bool RectTransformLocalScaleAspect::Apply(Vec3 values) {
    // A 200 by 100 rectangle with curve values 1.5 and 1 becomes 300 by 100. The z curve has no
    // effect.
    newWidth = oldWidth * values.x;
    newHeight = oldHeight * values.y;
    UiRect::Of(node()).size = Vec2(newWidth, newHeight);
    return true;
}

void TransformMobile::Describe(Type<TransformMobile>& type) {
    type.Field("mobileOffset", &TransformMobile::mobileOffset);
}

}  // namespace Tarnwick::Utils
