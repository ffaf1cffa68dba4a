/*
 * Fits cameras to the screen by reading curves at an aspect and writing the result to the camera.
 * The work is done once, at creation or on the first frame, and a later change of aspect is not
 * followed here. Where a curve gives a factor, the camera's own size is stored before the first
 * write, because the factor has to multiply the untouched value.
 */
#include "framework/presentation/cameras/aspect/camera_fixers.h"

#include "framework/presentation/cameras/aspect/aspect.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(AspectFixer, Component);
PLATFORM_TYPE(PovAspectFixer, Component);
PLATFORM_TYPE(OffsetPhysicalCameras, Component);
PLATFORM_TYPE(OffsetCamera, Component);
PLATFORM_TYPE(LetterBoxer, Component);

void AspectFixer::Describe(Type<AspectFixer>& type) {
    type.Field("orthoSizeCurve", &AspectFixer::orthoSizeCurve)
        .Field("fieldOfViewCurve", &AspectFixer::fieldOfViewCurve)
        .Field("cam", &AspectFixer::cam)
        .Field("povSizeOld", &AspectFixer::povSizeOld);
}

float AspectFixer::aspect() const {
    return MainCameraAspect();
}

void AspectFixer::OnCreate() {
    // Zero stands for unset. The field of view is taken at creation because `OnFirstFrame`
    // overwrites it.
    if (cam && povSizeOld == 0) povSizeOld = cam->fieldOfView;
}

void AspectFixer::OnFirstFrame() {
    if (!cam) return;
    if (cam->orthographic) {
        cam->orthographicSize = orthoSizeCurve.Evaluate(cam->aspect());
    } else {
        // This curve is a factor, unlike the orthographic one above, which gives the size itself:
        // 60 degrees with a curve value of 1.2 become 72.
        cam->fieldOfView = povSizeOld * fieldOfViewCurve.Evaluate(cam->aspect());
    }
}

void PovAspectFixer::Describe(Type<PovAspectFixer>& type) {
    type.Field("fieldOfViewCurve", &PovAspectFixer::fieldOfViewCurve);
}

void OffsetPhysicalCameras::Describe(Type<OffsetPhysicalCameras>& type) {
    type.Field("camera", &OffsetPhysicalCameras::camera).Field("offset", &OffsetPhysicalCameras::offset);
}

void OffsetPhysicalCameras::OnCreate() {
    // While a scene is being created no camera is enabled yet, and so none is the main one.
    const float aspect = Camera::main() ? MainCameraAspect() : camera->aspect();
    oldOrthographicSize = camera->orthographicSize;
    // A stored size of 5 with a curve value of 1.2 gives 6; both sizes stay readable in the
    // component.
    normalOrthographicSize = oldOrthographicSize * offset.Evaluate(aspect);
    camera->orthographicSize = normalOrthographicSize;
}

void OffsetCamera::Describe(Type<OffsetCamera>& type) {
    type.Field("virtualCamera", &OffsetCamera::virtualCamera)
        .Field("cameraTargetXCurve", &OffsetCamera::cameraTargetXCurve)
        .Field("cameraTargetYCurve", &OffsetCamera::cameraTargetYCurve)
        .Field("activateXOffset", &OffsetCamera::activateXOffset)
        .Field("activateYOffset", &OffsetCamera::activateYOffset)
        .Field("normalScreenX", &OffsetCamera::normalScreenX);
}

void OffsetCamera::OnFirstFrame() {
    // An axis that is switched off keeps the screen position that the virtual camera already has.
    if (activateXOffset) virtualCamera->screenPosition.x = cameraTargetXCurve.Evaluate(MainCameraAspect());
    if (activateYOffset) virtualCamera->screenPosition.y = cameraTargetYCurve.Evaluate(MainCameraAspect());
}

void LetterBoxer::Describe(Type<LetterBoxer>&) {}

void LetterBoxer::OnFirstFrame() {
    if (auto* camera = node().Get<Camera>()) camera->viewport = {0, 0, 1, 1};
}

}  // namespace Tarnwick::Utils
