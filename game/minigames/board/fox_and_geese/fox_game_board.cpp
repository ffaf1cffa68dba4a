/*
 * Fixes the scene's board at eight by eight squares, and builds a FoxBoard on the original state
 * in grid mode with a new game id.
 */
#include "game/minigames/board/fox_and_geese/fox_game_board.h"

#include "game/minigames/board/fox_and_geese/fox_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::FoxAndGeese {

PLATFORM_TYPE(FoxGameBoard, GraphGame::GameBoard);

void FoxGameBoard::LoadBoardFromScene() {
    width = kSize;
    height = kSize;
    GameBoard::LoadBoardFromScene();
}

void FoxGameBoard::GenerateBoard() {
    originalState->gridMode = true;
    board = std::make_unique<FoxBoard>(originalState);
    board->state->GenerateNewGameId();
}

}  // namespace Vesk::MiniGames::FoxAndGeese
