#pragma once

#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {

/// A developer's aid for the maze: R restarts the board, and the solver can be let loose on it.
class GameControl : public Component {
public:
    static void Describe(Type<GameControl>& type);

    Ref<GameBoard> gameBoard;

    void AStarSolve();
    void SetLevel(LevelInfo& level);

protected:
    void OnFrame() override;
};

}  // namespace Vesk::MiniGames::GraphGame
