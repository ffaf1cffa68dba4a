#pragma once

#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {

// clang-format off
PLATFORM_ENUM(ActionType,
    None, MoveUp, MoveRight, MoveDown, MoveLeft, MoveUpLeft, MoveDownLeft, MoveUpRight, MoveDownRight);
// clang-format on

/// One move, as controls and opponents hand it to the board.
struct BoardAction {
    static const BoardAction Invalid;

    ActionType actionType = ActionType::None;
    int cellId = 0;
    int gameId = 0;  ///< of the state it was made for
    int step = 0;
    bool shouldVerify = false;  ///< The scene board drops it unless it is legal when its turn comes.

    constexpr BoardAction() = default;
    /// A null piece makes it invalid.
    BoardAction(const Cell* cell, ActionType action, int gameId, int step, bool shouldVerify = false);

    bool isInvalid() const { return cellId < 0; }
    bool operator==(const BoardAction&) const = default;
};

using Moves = std::vector<BoardAction>;

}  // namespace Vesk::MiniGames::GraphGame
