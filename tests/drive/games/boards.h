#pragma once

#include "game/boardgame/scene/game_board.h"
#include "tests/drive/core/driver.h"

/// Playing on a board through whichever control it has.
namespace Drive::Boards {

using namespace Vesk::MiniGames::GraphGame;

/// The board that is being played on; null when there is none.
GameBoard* Running();
/// Waits until a board is running, at rest, and not waiting for the computer. Its game may be over.
GameBoard& WaitForTurn(Driver& driver);
/// Makes the move with the device in hand, and returns once the board has taken it.
void Play(Driver& driver, GameBoard& board, BoardAction move);

}  // namespace Drive::Boards
