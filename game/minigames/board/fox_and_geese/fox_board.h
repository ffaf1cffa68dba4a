#pragma once

#include <array>

#include "game/boardgame/model/board.h"

namespace Vesk::MiniGames::FoxAndGeese {

inline constexpr int kFoxPlayer = 0;
inline constexpr int kGeesePlayer = 1;

/// The geese walk up an x/z board and try to corner the fox, who moves first and tries to slip past them.
class FoxBoard : public GraphGame::Board {
public:
    static constexpr std::array legalActions{ActionType::MoveUpLeft, ActionType::MoveDownLeft, ActionType::MoveUpRight,
                                             ActionType::MoveDownRight};

    using Board::Board;
    using Board::GetLegalMoves;

    int numberOfPlayers() const override { return 2; }
    bool useAdvanceStep() const override { return false; }
    std::span<const ActionType> GetLegalActions() const override { return legalActions; }
    /// Remembered in the state.
    GraphGame::Moves GetLegalMoves() const override;
    /// Larger favours the geese. A decided game scores the least or the greatest integer.
    int Score() const override;
    void CheckBoard() override;
    std::unique_ptr<Board> Clone() const override;

    /// Whether geese on these squares, whose lowest and highest rows are given, leave the fox no gap.
    static bool BlockingGeese(std::span<const GraphGame::Int3> geese, int minRow, int maxRow);

private:
    std::vector<GraphGame::Int3> geeseSquares() const;
    void Decide(int winner);
};

}  // namespace Vesk::MiniGames::FoxAndGeese
