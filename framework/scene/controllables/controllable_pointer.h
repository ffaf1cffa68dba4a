#pragma once

#include "framework/scene/controllables/controllable.h"

namespace Platform {
class Collider;
}

namespace Tarnwick::PnC::Controllables {

/// A thing that the stick moves directly, inside a box.
class ControllablePointer : public Controllable {
public:
    static void Describe(Type<ControllablePointer>& type);

    float speed = 100;           ///< units a second under the stick; also the rate of a walk's approach
    float maxDistanceMove = 20;  ///< the longest step of a walk in one frame
    Ref<Collider> constraintCollider;
    Ref<Node> graphicsGO;
    Ref<CharacterMarker> offscreenMarker;
    Vec3 mobileOffset{0};

    bool isOffscreen = false;

    Vec3 position() const override;
    bool autowalk() const override { return autowalk_; }

    void RunCommand(const ControllableCommand& command) override;
    using Controllable::WalkTo;
    void WalkTo(Vec3 worldPoint, Callback onDone) override;
    void StopWalking() override;
    /// Follows the live stick, whatever it is told.
    void Move(float x, float y) override;

protected:
    void OnCreate() override;

private:
    Routine WalkToDo(Vec3 target, Callback onDone);
    void ShowGraphics(bool show);
    void Appear();
    void PlaceAt(const CharacterMarker* marker);

    int serial = 0;
    bool autowalk_ = false;
};

/// A pointer that is drawn as a hand.
class ControllableHand : public ControllablePointer {
public:
    static void Describe(Type<ControllableHand>& type);
};

}  // namespace Tarnwick::PnC::Controllables
