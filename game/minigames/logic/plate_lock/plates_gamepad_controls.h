#pragma once

#include "framework/input/action_command.h"
#include "game/minigames/logic/plate_lock/plate_controls.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::DreamLock {

/// Pad play on the lock: the stick turns the selected plate, and USE and the toggles choose another.
class PlatesGamepadControls : public PlateControls {
public:
    using InputLayer = Tarnwick::Controls::InputLayer;

    static void Describe(Type<PlatesGamepadControls>& type);

    InputLayer inputLayer = InputLayer::MiniGame;
    float anglePerTick = 1;  ///< degrees a second at full stick
    Ref<SoundEmitter> onPlateChange;

    int selectedIndex = 0;

    Plate& activePlate() const;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool Listens(InputLayer eventLayer) const;
    void OnMovementEvent(InputLayer eventLayer, Vec2 movement);
    void OnActionCommand(InputLayer eventLayer, Tarnwick::Controls::ActionCommand command);
    void MoveSelection(int by);

    bool change = false;  // the stick has turned a plate since the last frame
};

}  // namespace Vesk::MiniGames::DreamLock
