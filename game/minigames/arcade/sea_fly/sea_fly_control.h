#pragma once

#include "framework/core/declarations.h"

namespace Platform {
class Body;
class Slider;
}  // namespace Platform

namespace Vesk::MiniGames::SeaFly {

/// Turns the player's push into a force on the hanging sea-fly. `SeaFlySwingBar` decides when there is a push.
class SeaFlyControl : public Component {
public:
    enum class State { Off, Idle, Pending, ClickUp, ClickDown };

    /// What `appliedForce` reads while swinging is off.
    static constexpr float kOff = 2;

    static void Describe(Type<SeaFlyControl>& type);

    Ref<Body> rigid;
    /// The force acts here, along this node's forward axis.
    Ref<Node> forcePosition;
    /// The children move only while it is active. The force does not depend on it.
    Ref<Node> activeGO;
    float force = 0;
    /// Without one, pointer play reads the stick too.
    Ref<Slider> mouseSlider;

    float appliedForce = 0;  ///< The push, from -1 to 1.
    State state = State::Off;

    bool isActive() const { return activeGO->activeInHierarchy(); }
    /// The stick's vertical value.
    static float stickY();

protected:
    void OnPhysicsStep() override;

private:
    void ReadPush();
};

}  // namespace Vesk::MiniGames::SeaFly
