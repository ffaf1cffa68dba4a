#pragma once

#include "game/boardgame/maze/go_pawn.h"

namespace Vesk::MiniGames::GraphGame {

/// The player's piece in the sheep puzzle. It may enter a square whose piece can be pushed on.
class Dog : public GoPawn {
public:
    bool hashDirection() const override { return true; }
    CellPtr Clone() const override { return CloneAs<Dog>(); }
    bool CanMove(Direction way, const BoardState& board) const override;
};

}  // namespace Vesk::MiniGames::GraphGame
