#pragma once

#include "framework/core/declarations.h"
#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"

namespace Vesk::MiniGames::DriverMap {

/// Raises one event for each firm push of the stick, while its game is on.
class GamepadMoveControl : public Component {
public:
    static void Describe(Type<GamepadMoveControl>& type);

    Ref<Tarnwick::Components::MiniGame> miniGame;
    Tarnwick::Controls::InputLayer layer = Tarnwick::Controls::InputLayer::None;
    float stickThreshold = 0.7f;
    Event<> OnMoveRight;
    Event<> OnMoveLeft;
    Event<> OnMoveUp;
    Event<> OnMoveDown;

    /// From a push until the stick is let go.
    bool inAction = false;

    void OnMovement(Tarnwick::Controls::InputLayer eventLayer, Vec2 stick);
    /// The buttons play no part; only the stick steers.
    void OnActionCommand(Tarnwick::Controls::InputLayer eventLayer, Tarnwick::Controls::ActionCommand command);

protected:
    void OnCreate() override;
};

}  // namespace Vesk::MiniGames::DriverMap
