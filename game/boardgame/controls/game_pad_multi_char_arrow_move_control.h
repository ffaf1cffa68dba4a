#pragma once

#include "game/boardgame/controls/graph_game_control.h"

namespace Vesk::MiniGames::GraphGame {

/// The stick moves whichever piece of the side can go that way.
class GamePadMultiCharArrowMoveControl : public GraphGameControl {
public:
    static void Describe(Type<GamePadMultiCharArrowMoveControl>& type);

    float minDelay = 0.5f;  ///< seconds of game time between the moves of a held stick

    void DoAction(ActionType type);
    void MoveUp() { DoAction(ActionType::MoveUp); }
    void MoveRight() { DoAction(ActionType::MoveRight); }
    void MoveDown() { DoAction(ActionType::MoveDown); }
    void MoveLeft() { DoAction(ActionType::MoveLeft); }

protected:
    void OnFrame() override;

private:
    double lastClick = 0;
};

}  // namespace Vesk::MiniGames::GraphGame
