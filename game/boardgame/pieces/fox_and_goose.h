#pragma once

#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

/// Steps along any diagonal.
class Fox : public Pawn {
public:
    bool isTarget() const override { return true; }
    int GetMinStepsToGoal(const BoardState&) const override { return 10; }
    CellPtr Clone() const override { return CloneAs<Fox>(); }
    bool CanMove(Direction way, const BoardState& board) const override;
};

/// Steps diagonally and never back: up the board for player 1, down for anyone else.
class Goose : public Pawn {
public:
    bool isTarget() const override { return true; }
    bool ignoreDirection() const override { return true; }
    int GetMinStepsToGoal(const BoardState&) const override { return 10; }
    CellPtr Clone() const override { return CloneAs<Goose>(); }
    bool CanMove(Direction way, const BoardState& board) const override;
};

}  // namespace Vesk::MiniGames::GraphGame
