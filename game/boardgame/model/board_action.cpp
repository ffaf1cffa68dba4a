/*
 * Builds a move that refers to its piece by id, with -1 for a null piece, which is what makes
 * `Invalid` answer true to isInvalid().
 */
#include "game/boardgame/model/board_action.h"

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GraphGame {

const BoardAction BoardAction::Invalid(nullptr, ActionType::MoveDown, 0, 0);

BoardAction::BoardAction(const Cell* cell, ActionType action, int gameId, int step, bool shouldVerify)
    : actionType(action), cellId(cell ? cell->id : -1), gameId(gameId), step(step), shouldVerify(shouldVerify) {}

}  // namespace Vesk::MiniGames::GraphGame
