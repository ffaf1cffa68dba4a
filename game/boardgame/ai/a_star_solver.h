#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/boardgame/ai/move_maker.h"

namespace Vesk::MiniGames::GraphGame::AI {

/// Finds a way to win for a board's first pawn, on the calling thread. The board must check its own win.
class AStarSolver : public ISolver {
public:
    static constexpr int MAX_ITERATIONS = 1000;

    int maxSteps = 1000;

    void Solve(Board& board, OnDone onDone) override;

private:
    struct Node {
        BoardAction action;
        int minStepsToGoal = 0;
        std::shared_ptr<const Node> prev;
        StatePtr state;

        int minTotalSteps() const;
        Moves path() const;
    };
    using NodePtr = std::shared_ptr<const Node>;

    /// The winning node; null when there is none within the limits.
    NodePtr Search(Board& board, int& iterations);
    void TryEveryAction(Board& board, const NodePtr& from);
    void Open(const std::string& key, NodePtr node);

    std::unordered_map<std::string, NodePtr> nodes;
    std::unordered_set<std::string> closedList;
    std::deque<std::string> openList;  ///< the most promising first
};

}  // namespace Vesk::MiniGames::GraphGame::AI
