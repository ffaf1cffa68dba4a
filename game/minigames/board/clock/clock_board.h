#pragma once

#include "game/boardgame/model/board.h"

namespace Vesk::MiniGames::GraphGame {
class Gear;
}

namespace Vesk::MiniGames::ClockGame {

/// The gear puzzle's rules: turning spreads from the sources to every gear that meshes, until all targets turn.
class ClockBoard : public GraphGame::Board {
public:
    using Board::Board;

    std::span<const ActionType> GetLegalActions() const override;
    std::unique_ptr<Board> Clone() const override;
    /// Works out anew which gears turn.
    bool AdvanceStep() override;
    void CheckBoard() override;

    /// Depth first. A gear keeps the direction it is given first, so two that touch may turn the same way.
    static void ActivateNeighbours(const GraphGame::Gear& source, GraphGame::BoardState& state);
};

}  // namespace Vesk::MiniGames::ClockGame
