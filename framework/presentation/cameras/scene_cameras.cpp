/*
 * Every frame these components work out a position or a zoom and write it to a node or a camera.
 * Zoom is passed on as an orthographic size, which is half the height of the view in world units:
 * FWCam derives it from the screen's shape, while FGCamera and SlaveCam read it from a camera.
 * Only CameraTarget remembers anything between frames, namely the last marker announced to it.
 */
#include "framework/presentation/cameras/scene_cameras.h"

#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable_walker.h"
#include "framework/scene/navigation/agent_walker.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/type.h"

namespace Tarnwick::Cam {

PLATFORM_TYPE(CameraTarget, Component);
PLATFORM_TYPE(FGCamera, Component);
PLATFORM_TYPE(FWCam, Component);
PLATFORM_TYPE(SlaveCam, Component);
PLATFORM_TYPE(AlignToViewport, Component);

void CameraTarget::Describe(Type<CameraTarget>& type) {
    type.Field("controllable", &CameraTarget::controllable).ShortForm("controllable");
}

void CameraTarget::OnFirstFrame() {
    controllable->onPendingMarkerChange.AddOnce(this, &CameraTarget::OnPendingMarkerChange);
}

void CameraTarget::OnPendingMarkerChange(PnC::Controllables::CharacterMarker* marker) {
    pendingMarker = marker;
}

void CameraTarget::OnFrame() {
    // On screen the character itself is followed. Off screen its own position is ignored: the node
    // goes to the pending marker, or stays where it was if none has been announced.
    if (!controllable->charController->isOffscreen()) {
        node().setPosition(controllable->position());
    } else if (pendingMarker) {
        node().setPosition(pendingMarker->position());
    }
}

void FGCamera::Describe(Type<FGCamera>& type) {
    type.Field("fgCam", &FGCamera::fgCam)
        .Field("orthoCam", &FGCamera::orthoCam)
        .Field("orthoSizeToFOV", &FGCamera::orthoSizeToFOV)
        .Field("orthoSizeToZ", &FGCamera::orthoSizeToZ);
}

float FGCamera::GetFieldOfView(float orthoSize, float distanceFromOrigin) {
    // Half the height over the distance is the tangent of half the angle, hence the doubling: size
    // 500 at distance 500 gives 2 * 45 = 90 degrees. A distance of zero does not divide by zero
    // here, as atan2 takes both sides separately.
    return Degrees(2 * std::atan2(orthoSize, std::abs(distanceFromOrigin)));
}

void FGCamera::OnFrame() {
    fgCam->node().setLocalPosition(kForward * orthoSizeToZ.Evaluate(orthoCam->orthographicSize));
}

void FWCam::Describe(Type<FWCam>& type) {
    type.Field("fullWidthUnits", &FWCam::fullWidthUnits).Field("cambrelVirtualCamera", &FWCam::cambrelVirtualCamera);
}

float FWCam::ratio() const {
    return Screen::size().y / Screen::size().x;
}

float FWCam::orthoSize() const {
    // 960 units across a 1920 by 1080 screen give 0.5625 * 960 / 2 = 270.
    return ratio() * static_cast<float>(fullWidthUnits) / 2;
}

void FWCam::OnFrame() {
    cambrelVirtualCamera->orthographicSize = orthoSize();
}

void SlaveCam::Describe(Type<SlaveCam>& type) {
    type.Field("masterCam", &SlaveCam::masterCam).Field("slaveCam", &SlaveCam::slaveCam);
}

void SlaveCam::OnFrame() {
    node().setPosition(masterCam->node().position());
    slaveCam->orthographicSize = masterCam->orthographicSize;
}

void AlignToViewport::Describe(Type<AlignToViewport>& type) {
    type.Field("viewportOffset", &AlignToViewport::viewportOffset).Field("cam", &AlignToViewport::cam);
}

void AlignToViewport::OnLateFrame() {
    if (cam) node().setPosition(cam->ViewportToWorldPoint(viewportOffset));
}

}  // namespace Tarnwick::Cam
