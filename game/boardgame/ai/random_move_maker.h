#pragma once

#include "game/boardgame/ai/move_maker.h"

namespace Vesk::MiniGames::GraphGame::AI {

/// Answers at once with any legal move, or with the invalid one when there is none.
class RandomMoveMaker : public IMoveMaker {
public:
    explicit RandomMoveMaker(std::vector<ActionType> ignoreMoves = {}) : ignoreMoves(std::move(ignoreMoves)) {}

    std::vector<ActionType> ignoreMoves;

    void GetMove(const Board& board, OnDone onDone) override;
};

}  // namespace Vesk::MiniGames::GraphGame::AI
