/*
 * Creates the maze's GOBoard from originalState and returns the camera to the full frame on a
 * restart. The board is checked as soon as it is built, so the cells' checks have run before the
 * first move.
 */
#include "game/minigames/board/pawn_maze/go_game_board.h"

#include "game/minigames/board/pawn_maze/go_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GO {

PLATFORM_TYPE(GOGameBoard, GraphGame::GameBoard);

void GOGameBoard::GenerateBoard() {
    // The last value reads True when there is no original state.
    Log::Info("Generate board {}  {}", name(), originalState ? "False" : "True");
    board = std::make_unique<GOBoard>(originalState);
    board->CheckBoard();
}

void GOGameBoard::Restart() {
    GameBoard::Restart();
    onRequestCameraShot(nullptr, GraphGame::CameraType::FullFrame);
}

}  // namespace Vesk::MiniGames::GO
