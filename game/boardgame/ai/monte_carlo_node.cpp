/*
 * Keeps the search tree of positions and walks it. `Select` goes down by `BestChild` until a node
 * still has an untried move, expands that move into a child and returns it, and `BackUp` carries a
 * playout's result from there to the root. Results are summed from the searcher's side at every
 * level, so `BestChild` turns the sign where the opponent chooses.
 */
#include "game/boardgame/ai/monte_carlo_node.h"

#include <cmath>
#include <limits>

namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo {

MonteCarloNodeT::MonteCarloNodeT(const Board& root) : board(root.Clone()) {
    availableMoves = board->GetLegalMoves();
}

MonteCarloNodeT::MonteCarloNodeT(MonteCarloNodeT& parent, const BoardAction& move)
    : boardAction(move), board(parent.board->Clone()), parent(&parent) {
    if (board->DoAction(move)) {
        availableMoves = board->GetLegalMoves();
    } else {
        // The node stays without moves and children, so a later `Select` that reaches it returns
        // null unless its board is over.
        Log::Error("IllegalMove");
    }
}

MonteCarloNodeT* MonteCarloNodeT::Select(int searcher) {
    MonteCarloNodeT* node = this;
    while (node && !node->board->state->over) {
        if (!node->availableMoves.empty()) return node->Expand();
        node = node->BestChild(searcher);
    }
    return node;
}

MonteCarloNodeT* MonteCarloNodeT::Expand() {
    if (availableMoves.empty()) {
        Log::Error("Can't expand ");
        return nullptr;
    }
    const BoardAction move = availableMoves.front();
    availableMoves.erase(availableMoves.begin());
    // Held by pointer, so growing the list leaves the children's `parent` links and the returned
    // node valid.
    return children.emplace_back(std::make_unique<MonteCarloNodeT>(*this, move)).get();
}

MonteCarloNodeT* MonteCarloNodeT::BestChild(int searcher) const {
    MonteCarloNodeT* best = nullptr;
    double bestValue = -std::numeric_limits<double>::infinity();
    double sum = 0;
    double value = 0;
    for (const auto& child : children) {
        if (child->timesVisited == 0) return child.get();
        // When the searcher is to move there, it is the opponent who chooses that child.
        sum = child->board->currentPlayer() == searcher ? -child->score : child->score;
        const float rarity = std::log(static_cast<float>(timesVisited)) / static_cast<float>(child->timesVisited);
        // With 10 visits here and a child of 5 visits and sum 2, this is 0.4 + 1.41 * sqrt(2.3 /
        // 5) = 1.36.
        value = sum / child->timesVisited + Cp * std::sqrt(double{rarity});
        if (value >= bestValue) {
            best = child.get();
            bestValue = value;
        }
    }
    if (!best) Log::Info("Child# {}, lastScore{}, lastUtc{}", children.size(), sum, value);
    return best;
}

void MonteCarloNodeT::BackUp(float result) {
    for (MonteCarloNodeT* node = this; node; node = node->parent) {
        node->score += result;
        ++node->timesVisited;
    }
}

const MonteCarloNodeT* MonteCarloNodeT::MostPromisingChild() const {
    const auto mean = [](const MonteCarloNodeT& node) { return double{node.score} / node.timesVisited; };
    const MonteCarloNodeT* best = nullptr;
    for (const auto& child : children) {
        // Unvisited children are skipped, which also keeps the mean from dividing by zero.
        if (child->timesVisited > 0 && (!best || mean(*child) > mean(*best))) best = child.get();
    }
    return best;
}

}  // namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo
