#include "game/boardgame/ai/mini_max_move_maker.h"

#include <algorithm>

#include "game/boardgame/model/board.h"

namespace Vesk::MiniGames::GraphGame::AI {

void MiniMaxMoveMaker::GetMove(const Board& board, OnDone onDone) {
    if (board.state->over) return Log::Error("Game Over!");
    SearchInBackground(board, [this, onDone = std::move(onDone)](Board& clone) {
        if (const auto move = Search(clone)) onDone(*move);
    });
}

std::optional<BoardAction> MiniMaxMoveMaker::Search(Board& board) const {
    const int player = board.currentPlayer();
    const Moves moves = board.GetLegalMoves(player);
    if (moves.empty()) {
        Log::Error("No Available moves");
        return std::nullopt;
    }
    Log::Info("Available moves {}", moves.size());

    // A move replaces the board's state and leaves the old one as it was, so taking it back needs no clone.
    const StatePtr start = board.state;
    const bool minimizing = IsMinimizer(player);
    BoardAction best = moves.front();
    int bestScore = minimizing ? INT_MAX : INT_MIN;
    int count = 0;
    for (const BoardAction& move : moves) {
        ++count;
        board.state = start;
        board.DoAction(move);
        if (board.state->win && board.state->winner == player) {
            Log::Warning("Winner! {}", player);
            best = move;
            break;
        }
        // Each move is searched in the whole window: the best so far bounds none of the others.
        const int score = ScoreAB(board, depth - 1, count, INT_MIN, INT_MAX);
        if (minimizing ? score < bestScore : score > bestScore) {
            best = move;
            bestScore = score;
        }
    }
    board.state = start;
    Log::Info("Count : {}", count);
    return best;
}

// Scores are never negated: a game may answer the least integer.
int MiniMaxMoveMaker::ScoreAB(Board& board, int plies, int& count, int alpha, int beta) const {
    if (plies <= 0 || board.state->over) return board.Score();
    const Moves moves = board.GetLegalMoves(board.currentPlayer());
    if (moves.empty()) return board.Score();

    const StatePtr start = board.state;
    const bool minimizing = IsMinimizer(board.currentPlayer());
    int result = minimizing ? INT_MAX : INT_MIN;
    for (const BoardAction& move : moves) {
        ++count;
        board.state = start;
        board.DoAction(move);
        const int score = ScoreAB(board, plies - 1, count, alpha, beta);
        if (minimizing) {
            result = std::min(result, score);
            beta = std::min(beta, score);
        } else {
            result = std::max(result, score);
            alpha = std::max(alpha, score);
        }
        if (alpha >= beta) break;
    }
    return result;
}

}  // namespace Vesk::MiniGames::GraphGame::AI
