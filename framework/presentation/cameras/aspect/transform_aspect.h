#pragma once

// Components that move, scale or resize their node by curves over the main camera's aspect.

#include "framework/presentation/cameras/aspect/aspect.h"
#include "platform/math/curve.h"

namespace Tarnwick::Utils {

/// What the family shares. Nothing is applied at the original aspect, and a change of 0.01 or less is ignored.
class AspectAdapter : public Component {
public:
    static void Describe(Type<AspectAdapter>& type);

    float originalAspect = kAuthoredAspect;
    Curve TargetXCurve;
    Curve TargetYCurve;
    Curve TargetZCurve;

    float currentAspect = 0;  ///< as last applied

protected:
    void OnFirstFrame() override { Adapt(); }
    void OnFrame() override;

    void Adapt();
    /// `values` are the three curves'. False when nothing was written.
    virtual bool Apply(Vec3 values) = 0;
};

/// Adds to the world position, and puts the node at depth 0.
class TransformAspect : public AspectAdapter {
public:
    static void Describe(Type<TransformAspect>& type);

    Vec2 positionOld{0};
    Vec2 newPosition{0};

protected:
    void OnCreate() override { positionOld = node().position(); }
    bool Apply(Vec3 values) override;
};

/// Adds to the local position.
class TransformLocalAspect : public AspectAdapter {
public:
    static void Describe(Type<TransformLocalAspect>& type);

    Vec3 positionOld{0};  ///< the node's own unless set
    Vec3 newPosition{0};

protected:
    void OnCreate() override;
    bool Apply(Vec3 values) override;
};

/// Multiplies the local scale.
class TransformLocalScaleAspect : public AspectAdapter {
public:
    static void Describe(Type<TransformLocalScaleAspect>& type);

    Vec3 OldLocalScale{0};  ///< the node's own unless set

protected:
    void OnCreate() override;
    bool Apply(Vec3 values) override;
};

/// Multiplies a UI rectangle's size, at the start only.
class RectTransformLocalScaleAspect : public AspectAdapter {
public:
    static void Describe(Type<RectTransformLocalScaleAspect>& type);

    float oldWidth = 0;  ///< the rectangle's own unless either is set
    float oldHeight = 0;
    float newWidth = 0;
    float newHeight = 0;

protected:
    void OnCreate() override;
    void OnFrame() override {}
    bool Apply(Vec3 values) override;
};

/// Shifts its node once, on every platform.
class TransformMobile : public Component {
public:
    static void Describe(Type<TransformMobile>& type);

    Vec3 mobileOffset{0};

protected:
    void OnFirstFrame() override { node().setPosition(node().position() + mobileOffset); }
};

}  // namespace Tarnwick::Utils
