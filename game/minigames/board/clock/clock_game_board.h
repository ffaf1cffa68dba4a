#pragma once

#include "game/boardgame/renderers/cell_renderer.h"
#include "game/boardgame/scene/game_board.h"

namespace Platform {
class Renderer;
}

namespace Vesk::MiniGames::ClockGame {

/// One level of the clock. It reaches as far as its pieces do, so a block pins the far corner.
class ClockGameBoard : public GraphGame::GameBoard {
public:
    void LoadBoardFromScene() override;
    void GenerateBoard() override;
};

/// The view of a block. One that faces down is not drawn.
class ClockBlockRenderer : public GraphGame::CellRenderer {
public:
    static void Describe(Type<ClockBlockRenderer>& type);

    Ref<Renderer> renderer;

    using CellRenderer::UpdateCell;
    void UpdateCell(const GraphGame::CellPtr& value) override;
};

}  // namespace Vesk::MiniGames::ClockGame
