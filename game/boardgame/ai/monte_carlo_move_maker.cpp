/*
 * Grows a tree of positions and answers with the move whose playouts ended best on average. Each
 * round of `Run` selects a node, plays it out at random in `Simulate` and adds the result to the
 * nodes up to the root. `NewRequest` raises `moveId`, and a running search that finds its own id
 * out of date ends without an answer.
 */
#include "game/boardgame/ai/monte_carlo_move_maker.h"

#include <stdexcept>

#include "platform/math/random.h"

namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo {
namespace {

constexpr int kLongestPlayout = 10;
constexpr float kDecidedAtOnce = 100000;
/// What a win is worth at the end of the longest playout; a sooner one is worth up to 1.
constexpr float kLateWin = 0.1f;
constexpr float kLossWeight = -2;

}  // namespace

void MonteCarloMoveMaker::GetMove(const Board& board, OnDone onDone) {
    SearchInBackground(
        board, [this, request = NewRequest(board, Random::NewSeed()), onDone = std::move(onDone)](Board& clone) {
            if (const auto move = Run(clone, request)) onDone(*move);
        });
}

std::optional<BoardAction> MonteCarloMoveMaker::Search(const Board& board, int seed) {
    return Run(board, NewRequest(board, seed));
}

MonteCarloMoveMaker::Request MonteCarloMoveMaker::NewRequest(const Board& board, int seed) {
    playerIndex = board.currentPlayer();
    return {++moveId, playerIndex, Tarnwick::Utils::SeededRandom(seed)};
}

std::optional<BoardAction> MonteCarloMoveMaker::Run(const Board& board, Request request) const {
    MonteCarloNodeT root(board);
    for (int i = 0; i < numExpansions(); ++i) {
        if (moveId != request.id) return std::nullopt;
        MonteCarloNodeT* node = root.Select(request.playerIndex);
        if (!node) throw std::runtime_error("the search has no position to play out");
        node->BackUp(Simulate(*node, request));
    }
    const MonteCarloNodeT* best = root.MostPromisingChild();
    // Tested once more, since a newer request may have come during the last round.
    if (!best || moveId != request.id) return std::nullopt;
    return best->boardAction;
}

float MonteCarloMoveMaker::Simulate(const MonteCarloNodeT& node, Request& request) const {
    const std::unique_ptr<Board> board = node.board->Clone();
    int played = 0;
    // It ends when the moves run out, not when the game is over: a board that remembers its moves plays one more.
    for (; played < kLongestPlayout; ++played) {
        const Moves moves = board->GetLegalMoves();
        if (moves.empty()) break;
        board->DoAction(moves[static_cast<std::size_t>(request.random.Next(0, static_cast<int>(moves.size())))]);
    }
    if (!board->state->win) return 0;

    const bool won = board->state->winner == request.playerIndex;
    // A game decided by the first move outweighs hundreds of ordinary results, as those lie
    // between -2 and 1.
    if (played == 1) return won ? kDecidedAtOnce : -kDecidedAtOnce;
    // After 4 moves `soon` is 1 - 4/9 = 0.56, so a win is worth 0.56 * 0.9 + 0.1 = 0.6 and a loss
    // -1.2. From 9 moves on a win is worth 0.1.
    const float soon = Clamp01(1 - static_cast<float>(played) / (kLongestPlayout - 1));
    const float worth = soon * (1 - kLateWin) + kLateWin;
    return won ? worth : kLossWeight * worth;
}

}  // namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo
