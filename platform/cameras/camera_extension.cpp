/*
 * Lets extensions adjust a virtual camera's state; the offset waits for the Shake stage, after the
 * limits were applied, so it may push the view past them.
 */
#include "platform/cameras/camera_extension.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(CameraExtension, Component);
PLATFORM_TYPE(CameraOffset, CameraExtension);

void CameraExtension::Describe(Type<CameraExtension>&) {}

void CameraOffset::Describe(Type<CameraOffset>& type) {
    type.Field("offset", &CameraOffset::offset).ShortForm("offset");
}

void CameraOffset::AfterStage(VirtualCamera&, CameraStage stage, CameraState& state, float) {
    if (stage == CameraStage::Shake) state.position += state.rotation * offset;
}

}  // namespace Platform
