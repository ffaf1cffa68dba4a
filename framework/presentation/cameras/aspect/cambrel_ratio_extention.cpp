/*
 * Scales a virtual camera's orthographic size or field of view by a factor read from a curve over
 * the screen's aspect. AfterStage does the work, while activate is set. Activate and
 * ActivateXoffset each fill their curve if it is empty before raising their flag, and
 * AddKeysToCurve copies listed pairs into the orthographic curve outside play.
 */
#include "framework/presentation/cameras/aspect/cambrel_ratio_extention.h"

#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(CambrelRatioExtention, CameraExtension);

namespace {

// Leaves a curve that has keys untouched. The keys added all have the value 1, so as a factor they
// change nothing at these aspects until someone edits them.
void FillIfEmpty(Curve& curve) {
    if (!curve.keys.empty()) return;
    for (float aspect : {1.7777f, 1.3333f, 2.1666667f, 2.1444445f}) curve.AddKey({aspect, 1});
}

}  // namespace

void KeyFrame::Describe(Type<KeyFrame>& type) {
    type.Field("aspectRatio", &KeyFrame::aspectRatio).Field("keyValue", &KeyFrame::keyValue);
}

void CambrelRatioExtention::Describe(Type<CambrelRatioExtention>& type) {
    type.Field("activate", &CambrelRatioExtention::activate)
        .Field("orthoSizeCurve", &CambrelRatioExtention::orthoSizeCurve)
        .Field("fieldOfViewCurve", &CambrelRatioExtention::fieldOfViewCurve)
        .Field("applyAfter", &CambrelRatioExtention::applyAfter)
        .Field("listOfaspectRatio", &CambrelRatioExtention::listOfaspectRatio)
        .Field("activateXOffset", &CambrelRatioExtention::activateXOffset)
        .Field("Xoffset", &CambrelRatioExtention::Xoffset)
        .Field("Yoffset", &CambrelRatioExtention::Yoffset)
        .Operation("Activate", &CambrelRatioExtention::Activate)
        .Operation("ActivateXoffset", &CambrelRatioExtention::ActivateXoffset);
}

void CambrelRatioExtention::Activate() {
    FillIfEmpty(orthoSizeCurve);
    activate = true;
}

void CambrelRatioExtention::ActivateXoffset() {
    FillIfEmpty(Xoffset);
    activateXOffset = true;
}

void CambrelRatioExtention::AddKeysToCurve() {
    if (Application::current().isPlaying) return;
    for (const KeyFrame& frame : listOfaspectRatio) {
        const auto same = [&](Curve::Key key) { return key.time == frame.aspectRatio && key.value == frame.keyValue; };
        if (std::ranges::any_of(orthoSizeCurve.keys, same)) return;
        orthoSizeCurve.AddKey({frame.aspectRatio, frame.keyValue});
    }
}

void CambrelRatioExtention::AfterStage(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    // Acts at a single stage; without the stage test the factor would be multiplied in again at
    // every stage.
    if (!activate || stage != applyAfter) return;
    if (state.orthographic) {
        // Changes the state passed in, not the camera's own setting. If the curve gives 1.2 at the
        // current aspect, a size of 5 becomes 6.
        state.orthographicSize *= orthoSizeCurve.Evaluate(state.aspect);
    } else {
        state.fieldOfView *= fieldOfViewCurve.Evaluate(state.aspect);
    }
}

}  // namespace Tarnwick::Utils
