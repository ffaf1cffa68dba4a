#pragma once

#include "game/boardgame/scene/game_board.h"

namespace Vesk::MiniGames::GO {

/// One level of the maze, in x/z with connectors.
class GOGameBoard : public GraphGame::GameBoard {
public:
    bool glowLegalMoveSlots() const override { return true; }
    bool resetImmediate() const override { return true; }
    void GenerateBoard() override;
    void Restart() override;
};

}  // namespace Vesk::MiniGames::GO
