#pragma once

#include "game/boardgame/ai/mini_max_move_maker.h"
#include "game/minigames/board/fox_and_geese/fox_board.h"

namespace Vesk::MiniGames::FoxAndGeese {

/// Minimax for `FoxBoard`, whose score counts for the geese.
class MinMaxGeeseMoveMaker : public GraphGame::AI::MiniMaxMoveMaker {
public:
    using MiniMaxMoveMaker::MiniMaxMoveMaker;

    bool IsMinimizer(int player) const override { return player == kFoxPlayer; }
};

}  // namespace Vesk::MiniGames::FoxAndGeese
