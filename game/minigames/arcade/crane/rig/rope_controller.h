#pragma once

#include "framework/input/input_layer.h"
#include "game/minigames/arcade/crane/forward.h"

namespace Vesk::MiniGames::RopeMagnet {

/// Steers the wheel and switches the magnet, from whichever device is in use. During a delivery it parks the crane.
class RopeController : public Component {
public:
    static void Describe(Type<RopeController>& type);

    Ref<RopeWheel> ropeWheel;
    Ref<Magnet> magnet;
    Ref<RopeMagnetMiniGame> miniGame;
    Ref<Scale> scale;
    float placeToGoX = -30;  ///< where the wheel parks, in its parent's space

    Vec2 mouseValue;
    bool mouseMagnetOn = false;

    bool cutIsOn() const;
    bool magnetActive() const;

    // For the pointer's controls.
    void MouseMove(Vec2 value);
    void ClickMagnet(bool on);

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnGamepadMove(Tarnwick::Controls::InputLayer layer, Vec2 movement);
    /// The pointer's controls switch the magnet themselves, also for the mouse.
    bool LedByPointer() const;
    void ReadMouseButton();
};

}  // namespace Vesk::MiniGames::RopeMagnet
