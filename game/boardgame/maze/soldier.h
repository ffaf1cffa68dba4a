#pragma once

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GraphGame {

/// Patrols a straight line, one square a turn. At its end, or at a piece, it turns round; a pawn in its way is caught.
class Soldier : public Cell {
public:
    int gameLayer() const override { return 1; }
    CellPtr Clone() const override { return CloneAs<Soldier>(); }
    void Step(BoardState& board) override;
};

}  // namespace Vesk::MiniGames::GraphGame
