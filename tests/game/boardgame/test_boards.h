#pragma once

#include "game/boardgame/model/board.h"

// Small games for the framework's tests.
namespace Vesk::MiniGames::GraphGame {

/// An empty board on which any step is possible.
inline StatePtr Grid(int width, int height, bool zBased = false) {
    auto state = std::make_shared<BoardState>();
    state->gridMode = true;
    state->zBased = zBased;
    state->width = width;
    state->height = height;
    return state;
}

template <class Kind>
Kind& Put(BoardState& state, int x, int row, int player = 0, Cell::Direction direction = Cell::Direction::Up) {
    const auto piece = std::make_shared<Kind>();
    piece->id = static_cast<int>(state.cells.size()) + 1;
    piece->playerIndex = player;
    piece->direction = direction;
    state.SetCell(piece, state.zBased ? Int3(x, piece->gameLayer(), row) : Int3(x, row, piece->gameLayer()));
    piece->Init(state);
    return *piece;
}

/// Four directions, one player and no end.
class OpenBoard : public Board {
public:
    using Board::Board;

    std::span<const ActionType> GetLegalActions() const override {
        using enum ActionType;
        static constexpr ActionType kActions[]{MoveUp, MoveRight, MoveDown, MoveLeft};
        return kActions;
    }
};

/// Two players, of whom the first to reach the top row wins.
class RaceBoard : public OpenBoard {
public:
    using OpenBoard::OpenBoard;

    int numberOfPlayers() const override { return 2; }
    bool useAdvanceStep() const override { return false; }
    std::unique_ptr<Board> Clone() const override { return std::make_unique<RaceBoard>(state->Clone()); }

    /// Coarse, so that there are many ties; and with the extreme values, which cannot be negated.
    int Score() const override {
        if (state->win) return state->winner == 0 ? INT_MAX : INT_MIN;
        int score = 0;
        for (const CellPtr& cell : state->cells)
            score += (cell->playerIndex == 0 ? 1 : -1) * (cell->p.y + cell->p.x / 2);
        return score;
    }

    void CheckBoard() override {
        for (const CellPtr& cell : state->cells) {
            if (cell->p.y < state->height - 1) continue;
            state->over = state->win = true;
            state->winner = cell->playerIndex;
        }
    }
};

}  // namespace Vesk::MiniGames::GraphGame
