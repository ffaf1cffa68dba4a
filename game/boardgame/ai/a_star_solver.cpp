/*
 * Searches board states best first, ordered by the steps taken plus the least steps the pawn still
 * needs. `nodes` holds the best node known for a state's hash, `openList` the hashes still to
 * expand, and `closedList` those already expanded. `Search` takes the front hash, `TryEveryAction`
 * tries every action type from it, and `Open` files the promising results, until a won state comes
 * up or a limit is reached. The board's state is overwritten on the way, and `Solve` puts it back.
 */
#include "game/boardgame/ai/a_star_solver.h"

#include <algorithm>
#include <chrono>

#include "game/boardgame/model/board.h"
#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame::AI {

int AStarSolver::Node::minTotalSteps() const {
    return state->step + minStepsToGoal;
}

Moves AStarSolver::Node::path() const {
    Moves moves;
    // The start node has no `prev`, so its made-up action stays out of the list.
    for (const Node* node = this; node->prev; node = node->prev.get()) moves.push_back(node->action);
    std::ranges::reverse(moves);
    return moves;
}

void AStarSolver::Solve(Board& board, OnDone onDone) {
    Log::Info("A* Solver Start ");
    const auto started = std::chrono::steady_clock::now();
    const StatePtr start = board.state;
    int iterations = 0;
    const NodePtr found = Search(board, iterations);
    // Put back before the callback, which can then start from the position that was asked about.
    board.state = start;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
    Log::Info("A* Solver Over in {} seconds {} iterations", taken.count(), iterations);
    if (!found) return onDone(std::nullopt);

    const Moves solution = found->path();
    onDone(solution);
    Log::Info("Found a Solution {} steps {} iterations", solution.size(), iterations);
}

AStarSolver::NodePtr AStarSolver::Search(Board& board, int& iterations) {
    nodes.clear();
    closedList.clear();
    openList.clear();
    const BoardState& start = *board.state;
    const Pawn* pawn = start.GetCell<Pawn>();
    if (!pawn) return nullptr;

    const BoardAction action(pawn, ActionType::MoveDown, start.gameId, start.step);
    Open(start.GetHash(), std::make_shared<Node>(Node{action, pawn->GetMinStepsToGoal(start), nullptr, start.Clone()}));
    while (!openList.empty() && iterations < MAX_ITERATIONS) {
        ++iterations;
        NodePtr node = nodes.at(openList.front());
        if (node->state->win) return node;
        closedList.insert(std::move(openList.front()));
        openList.pop_front();
        if (!node->state->over) TryEveryAction(board, node);
    }
    return nullptr;
}

void AStarSolver::TryEveryAction(Board& board, const NodePtr& from) {
    const Cell* pawn = from->state->GetCell(from->action.cellId);
    BoardAction action = from->action;
    for (const ActionType type : EnumValues<ActionType>()) {
        action.actionType = type;
        board.state = from->state;
        if (!board.DoAction(action)) continue;
        const std::string key = board.state->GetHash();
        if (closedList.contains(key)) continue;

        auto node = std::make_shared<Node>(Node{action, pawn->GetMinStepsToGoal(*board.state), from, board.state});
        const auto known = nodes.find(key);
        // An equal total does not replace the known node.
        const bool better = known == nodes.end() || node->minTotalSteps() < known->second->minTotalSteps();
        if (better && node->minTotalSteps() <= maxSteps) Open(key, std::move(node));
    }
}

void AStarSolver::Open(const std::string& key, NodePtr node) {
    const int total = node->minTotalSteps();
    nodes[key] = std::move(node);
    // The new hash goes before its equals: a 7 among 5, 7, 9 lands second, so the newest of equals
    // is expanded first.
    const auto place = std::ranges::find_if(
        openList, [&](const std::string& open) { return nodes.at(open)->minTotalSteps() >= total; });
    openList.insert(place, key);
}

}  // namespace Vesk::MiniGames::GraphGame::AI
