#pragma once

#include <atomic>

#include "framework/core/utils/seeded_random.h"
#include "game/boardgame/ai/monte_carlo_node.h"
#include "game/boardgame/ai/move_maker.h"

namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo {

/// UCT tree search with short random playouts. A newer request ends an older one, which then does not answer.
class MonteCarloMoveMaker : public IMoveMaker {
public:
    /// What belongs to one search.
    struct Request {
        int id;
        int playerIndex;
        Tarnwick::Utils::SeededRandom random;
    };

    explicit MonteCarloMoveMaker(int playerIndex = 0) : playerIndex(playerIndex) {}

    /// The side of the latest request. Main thread only.
    int playerIndex;

    void GetMove(const Board& board, OnDone onDone) override;
    /// The search itself, on the calling thread.
    std::optional<BoardAction> Search(const Board& board, int seed);

    virtual int numExpansions() const { return 500; }
    /// Plays on at random, and says how well that ended for the searching side.
    virtual float Simulate(const MonteCarloNodeT& node, Request& request) const;

private:
    Request NewRequest(const Board& board, int seed);
    std::optional<BoardAction> Run(const Board& board, Request request) const;

    std::atomic<int> moveId = 0;
};

}  // namespace Vesk::MiniGames::GraphGame::AI::MonteCarlo
