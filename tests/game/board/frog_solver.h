#pragma once

#include <map>
#include <optional>

#include "game/boardgame/model/board_state.h"
#include "game/minigames/board/gate_frog/frog_board.h"

namespace Vesk::MiniGames::GateFrog {

/// Finds the children's quickest way to catch the frog, however it jumps.
class FrogSolver {
public:
    /// The first move of a catch in at most that many; nothing when the frog can hold out longer.
    std::optional<GraphGame::BoardAction> FirstMove(const GraphGame::StatePtr& position, int mostMoves) {
        for (int moves = 1; moves <= mostMoves; ++moves) {
            if (const auto move = WinningMove(position, moves)) return move;
        }
        return std::nullopt;
    }

private:
    static GraphGame::StatePtr After(const GraphGame::StatePtr& position, const GraphGame::BoardAction& move) {
        FrogBoard board(position);
        board.DoAction(move);
        return board.state;
    }

    std::optional<GraphGame::BoardAction> WinningMove(const GraphGame::StatePtr& position, int moves) {
        for (const auto& step : FrogBoard(position).GetLegalMoves()) {
            const auto next = After(position, step);
            const auto loses = [&](const auto& jump) { return Wins(After(next, jump), moves - 1); };
            if (std::ranges::all_of(FrogBoard(next).GetLegalMoves(), loses)) return step;
        }
        return std::nullopt;
    }

    bool Wins(const GraphGame::StatePtr& position, int moves) {
        if (moves == 0) return false;
        std::vector<int> key{moves};
        for (const auto& piece : position->cells) key.insert(key.end(), {piece->p.x, piece->p.y});
        if (!known.contains(key)) known.emplace(key, WinningMove(position, moves).has_value());
        return known.at(key);
    }

    std::map<std::vector<int>, bool> known;
};

}  // namespace Vesk::MiniGames::GateFrog
