#pragma once

#include "game/boardgame/model/board.h"

namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo {

/// A position in the search tree.
class MonteCarloNodeT {
public:
    /// The weight of exploring: the root of 2, in single precision.
    static constexpr double Cp = 1.41421353816986083984375;

    explicit MonteCarloNodeT(const Board& root);
    MonteCarloNodeT(MonteCarloNodeT& parent, const BoardAction& move);

    float score = 0;  ///< the sum of the playouts through it
    int timesVisited = 0;
    std::vector<std::unique_ptr<MonteCarloNodeT>> children;
    Moves availableMoves;     ///< those without a child yet
    BoardAction boardAction;  ///< the move that led here
    std::unique_ptr<Board> board;
    MonteCarloNodeT* parent = nullptr;

    /// The node to play out next; null when the way down ends in a refused move.
    MonteCarloNodeT* Select(int searcher);
    MonteCarloNodeT* Expand();
    /// By the UCT formula; the last of equals.
    MonteCarloNodeT* BestChild(int searcher) const;
    void BackUp(float result);
    /// By the mean result; the first of equals.
    const MonteCarloNodeT* MostPromisingChild() const;
};

}  // namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo
