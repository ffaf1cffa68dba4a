#pragma once

#include "game/boardgame/model/board.h"

namespace Vesk::MiniGames::GO {

/// The maze's rules: the boy steps in eight directions, then the soldiers march, then the monsters hunt.
class GOBoard : public GraphGame::Board {
public:
    using Board::Board;

    bool useAfterStep() const override { return true; }
    std::span<const ActionType> GetLegalActions() const override;
    /// The exit wins with or without the stars, and even when he is caught there.
    void CheckBoard() override;
};

}  // namespace Vesk::MiniGames::GO
