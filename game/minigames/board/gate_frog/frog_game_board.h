#pragma once

#include "game/boardgame/scene/game_board.h"

namespace Vesk::MiniGames::GateFrog {

/// The frog chase in a scene: seven squares by five, in the picture plane.
class FrogGameBoard : public GraphGame::GameBoard {
public:
    bool glowLegalMoveSlots() const override { return true; }
    bool resetImmediate() const override { return true; }
    std::string_view classNameSpace() const override { return "Vesk.MiniGames.GateFrog"; }

    void LoadBoardFromScene() override;
    void GenerateBoard() override;
    /// Raises `onGameOver`, which the end of the turn then raises again.
    void UpdateWin() override;
};

}  // namespace Vesk::MiniGames::GateFrog
