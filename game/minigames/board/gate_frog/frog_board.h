#pragma once

#include "game/boardgame/ai/mini_max_move_maker.h"
#include "game/boardgame/model/board.h"

namespace Vesk::MiniGames::GateFrog {

/// The rules of the frog chase. The children win by a catch, or when the frog has no jump left; nothing else ends it.
class FrogBoard : public GraphGame::Board {
public:
    static constexpr int kKids = 0;
    static constexpr int kFrog = 1;
    static constexpr int kWidth = 7;
    static constexpr int kHeight = 5;

    using Board::Board;
    using Board::GetLegalMoves;

    /// Ends the game in the children's favour.
    static void Catch(GraphGame::BoardState& position);

    int numberOfPlayers() const override { return 2; }
    bool useAdvanceStep() const override { return false; }
    std::span<const ActionType> GetLegalActions() const override;
    /// Also leaves them in the state.
    GraphGame::Moves GetLegalMoves() const override;
    void CheckBoard() override;
    /// How good the position is for the frog: far from the children, or at least caught late.
    int Score() const override;
    std::unique_ptr<Board> Clone() const override;
};

/// The frog's search.
class MinMaxFrogGateMoveMaker : public GraphGame::AI::MiniMaxMoveMaker {
public:
    using MiniMaxMoveMaker::MiniMaxMoveMaker;

    bool IsMinimizer(int player) const override { return player == FrogBoard::kKids; }
};

}  // namespace Vesk::MiniGames::GateFrog
