/*
 * Prepares one clock level: measures the grid by its pieces and gives it a ClockBoard for the
 * rules. The block's view follows the direction of its cell.
 */
#include "game/minigames/board/clock/clock_game_board.h"

#include "game/boardgame/model/board_state.h"
#include "game/minigames/board/clock/clock_board.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ClockGame {

using namespace GraphGame;

PLATFORM_TYPE(ClockGameBoard, GameBoard);
PLATFORM_TYPE(ClockBlockRenderer, CellRenderer);

void ClockGameBoard::LoadBoardFromScene() {
    GameBoard::LoadBoardFromScene();
    if (!originalState) return;

    BoardState& start = *originalState;
    start.zBased = false;
    start.gridMode = true;
    // Starts from zero, so loading again measures afresh. Positions count from 0: a furthest piece
    // at x = 4 gives a width of 5.
    start.width = 0;
    start.height = 0;
    for (const CellPtr& piece : start.cells) {
        start.width = std::max(start.width, piece->p.x + 1);
        start.height = std::max(start.height, piece->p.y + 1);
    }
}

void ClockGameBoard::GenerateBoard() {
    // AdvanceStep works on a clone, so steps do not write to originalState.
    board = std::make_unique<ClockBoard>(originalState);
}

void ClockBlockRenderer::Describe(Type<ClockBlockRenderer>& type) {
    type.Field("renderer", &ClockBlockRenderer::renderer);
}

void ClockBlockRenderer::UpdateCell(const CellPtr& value) {
    CellRenderer::UpdateCell(value);
    // An empty cell leaves the renderer as it was.
    if (value) renderer->setEnabled(value->direction != Cell::Direction::Down);
}

}  // namespace Vesk::MiniGames::ClockGame
