#pragma once

#include <vector>

#include "framework/input/gamepad/stick_repeat.h"
#include "framework/input/input_layer.h"

namespace Tarnwick::Controls {

/// Turns pushes of the stick into scene events, one for each of the four main directions.
class GamepadMovementInput : public Component {
public:
    PLATFORM_MEMBER_ENUM(Direction, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft);

    struct Entry {
        static void Describe(Type<Entry>& type);

        Direction direction = Direction::Up;
        Event<> command;
    };

    static void Describe(Type<GamepadMovementInput>& type);

    InputLayer inputLayer = InputLayer::MiniGame;
    float stickThreshold = 0.7f;
    float timeToMoveAgain = 0.5f;  // seconds
    bool isControlsActive = true;
    Ref<Node> activeGO;  ///< When set, the stick counts only while this node is active.
    std::vector<Entry> commands;

    void OnMovementEvent(InputLayer layer, Vec2 stick);
    /// Fires the first entry for this direction.
    void ActivateCommand(Direction direction);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    StickRepeat toggleTime;
};

}  // namespace Tarnwick::Controls
