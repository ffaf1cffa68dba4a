#pragma once

#include "game/boardgame/scene/game_board.h"

namespace Vesk::MiniGames::Crabs {

/// The crabs' six by six squares in a scene. They lie in x/y, so the scene sets `zBased: false`.
class CrabGameBoard : public GraphGame::GameBoard {
public:
    static constexpr int kSize = 6;

    bool glowLegalMoveSlots() const override { return true; }
    bool glowWinSlots() const override { return true; }

    void LoadBoardFromScene() override;
    void GenerateBoard() override;
    /// Shows arrows only: a crab does not stop on the next square.
    void GlowLegalMoves(const GraphGame::Cell& cell) override;
    void ClearGlowLegalMoves() override;
    /// Only the four in the line celebrate.
    void UpdateWin() override;
};

}  // namespace Vesk::MiniGames::Crabs
