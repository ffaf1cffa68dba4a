#pragma once

// Small components that keep a camera, or what it follows, in step with the scene.

#include "framework/core/declarations.h"
#include "platform/math/curve.h"

namespace Platform {
class VirtualCamera;
}

namespace Tarnwick::PnC::Controllables {
class ControllableWalker;
}

namespace Tarnwick::Cam {

/// What a camera follows in place of a character: while the character is parked, it waits where it will appear.
class CameraTarget : public Component {
public:
    static void Describe(Type<CameraTarget>& type);

    Ref<PnC::Controllables::ControllableWalker> controllable;
    Ref<PnC::Controllables::CharacterMarker> pendingMarker;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnPendingMarkerChange(PnC::Controllables::CharacterMarker* marker);
};

/// Moves a perspective foreground camera in and out as the orthographic main camera zooms.
class FGCamera : public Component {
public:
    static void Describe(Type<FGCamera>& type);

    /// The vertical angle, in degrees, that shows at that distance what the orthographic size does.
    static float GetFieldOfView(float orthoSize, float distanceFromOrigin);

    Ref<Camera> fgCam;
    Ref<Camera> orthoCam;
    Curve orthoSizeToFOV;
    Curve orthoSizeToZ;

protected:
    void OnFrame() override;
};

/// Fits a fixed width of the world to the screen.
class FWCam : public Component {
public:
    static void Describe(Type<FWCam>& type);

    int fullWidthUnits = 960;
    Ref<VirtualCamera> cambrelVirtualCamera;

    /// Height over width.
    float ratio() const;
    float orthoSize() const;

protected:
    void OnFrame() override;
};

/// Gives a second camera the place and size of another.
class SlaveCam : public Component {
public:
    static void Describe(Type<SlaveCam>& type);

    Ref<Camera> masterCam;
    Ref<Camera> slaveCam;

protected:
    void OnFrame() override;
};

/// Pins its node to a point of a camera's view.
class AlignToViewport : public Component {
public:
    static void Describe(Type<AlignToViewport>& type);

    Vec3 viewportOffset{0};  ///< x and y in 0..1; z is the distance in front of the camera
    Ref<Camera> cam;

protected:
    void OnLateFrame() override;
    /// After the brain has moved the camera.
    int executionOrder() const override { return 200; }
};

}  // namespace Tarnwick::Cam
