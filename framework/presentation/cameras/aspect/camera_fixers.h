#pragma once

// Components that fit a single camera to the screen when the level starts. Their curves run over the aspect.

#include "framework/core/declarations.h"
#include "platform/math/curve.h"

namespace Platform {
class VirtualCamera;
}

namespace Tarnwick::Utils {

/// Sizes a real camera of either kind.
class AspectFixer : public Component {
public:
    static void Describe(Type<AspectFixer>& type);

    Curve orthoSizeCurve;    ///< the size itself
    Curve fieldOfViewCurve;  ///< a factor on `povSizeOld`
    Ref<Camera> cam;
    float povSizeOld = 0;  ///< the camera's own field of view unless set

    float aspect() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// Holds a curve for others to read.
class PovAspectFixer : public Component {
public:
    static void Describe(Type<PovAspectFixer>& type);

    Curve fieldOfViewCurve;
};

/// Scales a real camera's orthographic size.
class OffsetPhysicalCameras : public Component {
public:
    static void Describe(Type<OffsetPhysicalCameras>& type);

    Ref<Camera> camera;
    Curve offset;

    float normalOrthographicSize = 0;
    float oldOrthographicSize = 0;

protected:
    void OnCreate() override;
};

/// Sets where in the view a virtual camera holds its subject.
class OffsetCamera : public Component {
public:
    static void Describe(Type<OffsetCamera>& type);

    Ref<VirtualCamera> virtualCamera;
    Curve cameraTargetXCurve;
    Curve cameraTargetYCurve;
    bool activateXOffset = false;
    bool activateYOffset = false;
    float normalScreenX = 0;

protected:
    void OnFirstFrame() override;
};

/// Gives the camera on its node the whole screen.
class LetterBoxer : public Component {
public:
    static void Describe(Type<LetterBoxer>& type);

protected:
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::Utils
