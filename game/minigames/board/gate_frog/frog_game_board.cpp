/*
 * Sets up the chase's grid from the scene and creates its FrogBoard. Loading fixes the size and
 * mode of originalState, generating wraps that state in the rules, and a win plays the frog's
 * ending before onGameOver is raised.
 */
#include "game/minigames/board/gate_frog/frog_game_board.h"

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/minigames/board/gate_frog/frog_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GateFrog {

PLATFORM_TYPE(FrogGameBoard, GraphGame::GameBoard);

void FrogGameBoard::LoadBoardFromScene() {
    GameBoard::LoadBoardFromScene();
    if (!originalState) return;
    originalState->zBased = false;
    originalState->width = FrogBoard::kWidth;
    originalState->height = FrogBoard::kHeight;
    originalState->gridMode = true;
    // Runs after the grid settings, so each UpdateCell call already finds the 7 by 5 grid in the
    // state.
    for (GraphGame::CellDescriptor* piece : descriptors()) piece->UpdateCell(piece->cell, piece->cell->p);
}

void FrogGameBoard::GenerateBoard() {
    board = std::make_unique<FrogBoard>(originalState);
    // The new id lets a lesson begun in an earlier game notice that its game is gone.
    board->state->GenerateNewGameId();
    board->CheckBoard();
}

void FrogGameBoard::UpdateWin() {
    GameBoard::UpdateWin();
    if (GraphGame::CellDescriptor* frog = GetDescriptor(GraphGame::CellType::FrogFrog)) frog->Win();
    onGameOver();
}

}  // namespace Vesk::MiniGames::GateFrog
