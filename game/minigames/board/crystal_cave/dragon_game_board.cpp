/*
 * Sets up an 8 by 5 board for one cave level and plays it by the DragonBoard rules. The light
 * stays off until RenderRays wakes the sources.
 */
#include "game/minigames/board/crystal_cave/dragon_game_board.h"

#include "game/boardgame/scene/level_data.h"
#include "game/minigames/board/crystal_cave/model/dragon_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 5;

}  // namespace

PLATFORM_TYPE(DragonGameBoard, GraphGame::GameBoard);

DragonGameBoard::DragonGameBoard() {
    width = kColumns;
    height = kRows;
    zBased = false;
}

void DragonGameBoard::LoadBoardFromScene() {
    // Without level data in the scene the colours stay as they were.
    if (const auto* levelData = GraphGame::LevelData::S()) lightColors = levelData->customColors;
    GameBoard::LoadBoardFromScene();
}

void DragonGameBoard::GenerateBoard() {
    originalState->gridMode = true;
    originalState->GenerateNewGameId();
    board = std::make_unique<DragonBoard>(originalState);
    board->CheckBoard();
}

void DragonGameBoard::RenderRays() {
    Log::Info("Render Rays");
    // The cast holds because GenerateBoard makes a DragonBoard. Waking only sets flags, so
    // CheckBoard must trace the rays before the descriptors are updated.
    static_cast<DragonBoard&>(*board).WakeUp();
    board->CheckBoard();
    UpdateDescriptors();
}

}  // namespace Vesk::MiniGames::DragonCave
