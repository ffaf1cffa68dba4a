#pragma once

#include "game/boardgame/model/board.h"
#include "game/boardgame/scene/game_board.h"

namespace Vesk::MiniGames::GraphGame {

/// The rules of the sheep puzzle: it is won when every sheep stands on a goal, and never lost.
class SukobanBoard : public Board {
public:
    using Board::Board;

    std::span<const ActionType> GetLegalActions() const override;
    std::unique_ptr<Board> Clone() const override;
    void CheckBoard() override;
};

/// The sheep puzzle in a scene.
class SukobanGameBoard : public GameBoard {
public:
    bool glowLegalMoveSlots() const override { return true; }
    void GenerateBoard() override;
};

}  // namespace Vesk::MiniGames::GraphGame
