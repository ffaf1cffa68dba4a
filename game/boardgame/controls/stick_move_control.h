#pragma once

#include "framework/input/action_command.h"
#include "framework/input/gamepad/stick_repeat.h"
#include "game/boardgame/controls/graph_game_control.h"

namespace Vesk::MiniGames::GraphGame {

/// Steers a side's one piece in four directions with the stick, which repeats while it is held.
class StickMoveControl : public GraphGameControl {
public:
    static void Describe(Type<StickMoveControl>& type);

    float stickThreshold = 0.7f;
    float timeToMoveAgain = 0.5f;  ///< seconds

    const Cell* controlCell() const;

    void DoAction(ActionType type);
    virtual void MoveUp() = 0;
    virtual void MoveRight() = 0;
    virtual void MoveDown() = 0;
    virtual void MoveLeft() = 0;
    /// The buttons play no part; only the stick steers.
    void OnActionCommand(Tarnwick::Controls::InputLayer eventLayer, Tarnwick::Controls::ActionCommand command);

protected:
    /// For a stick event that is meant for this control.
    void Steer(Vec2 stick);

private:
    Tarnwick::Controls::StickRepeat toggleTime;
};

}  // namespace Vesk::MiniGames::GraphGame
