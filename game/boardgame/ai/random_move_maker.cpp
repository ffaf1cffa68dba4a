/*
 * Picks a random move for the current player from the legal ones whose type is not in
 * `ignoreMoves`.
 */
#include "game/boardgame/ai/random_move_maker.h"

#include <algorithm>

#include "game/boardgame/model/board.h"
#include "platform/math/random.h"

namespace Vesk::MiniGames::GraphGame::AI {

void RandomMoveMaker::GetMove(const Board& board, OnDone onDone) {
    Moves moves = board.GetLegalMoves(board.currentPlayer());
    std::erase_if(moves,
                  [this](const BoardAction& move) { return std::ranges::count(ignoreMoves, move.actionType) > 0; });
    // The filter may have removed the last move, and an empty list has no index to draw.
    if (moves.empty()) return onDone(BoardAction::Invalid);
    onDone(moves[static_cast<std::size_t>(Random::shared().Range(0, static_cast<int>(moves.size())))]);
}

}  // namespace Vesk::MiniGames::GraphGame::AI
