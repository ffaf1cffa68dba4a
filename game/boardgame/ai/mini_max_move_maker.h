#pragma once

#include "game/boardgame/ai/move_maker.h"

namespace Vesk::MiniGames::GraphGame::AI {

/// Alpha-beta search over `Board::Score`. Of equal moves it takes the first, and a win at once over any other.
class MiniMaxMoveMaker : public IMoveMaker {
public:
    explicit MiniMaxMoveMaker(int depth) : depth(depth) {}

    const int depth;  ///< in plies

    void GetMove(const Board& board, OnDone onDone) override;
    /// The search itself, on the calling thread. It leaves the board as it found it.
    std::optional<BoardAction> Search(Board& board) const;
    virtual bool IsMinimizer(int player) const { return player > 0; }

private:
    int ScoreAB(Board& board, int plies, int& count, int alpha, int beta) const;
};

}  // namespace Vesk::MiniGames::GraphGame::AI
