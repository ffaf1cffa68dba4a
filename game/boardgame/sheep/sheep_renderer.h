#pragma once

#include "game/boardgame/renderers/cell_renderer.h"

namespace Vesk::MiniGames::GraphGame {

/// A sheep drawn by an animator, which also gets the bools "IsMoving", "win" and "v" (it stands on a goal).
class SheepRenderer : public CellRenderer {
public:
    using CellRenderer::UpdateCell;

    void StopMoving() override;
    void UpdateCell(const CellPtr& value) override;
    Routine AnimateToPlaceDo(Int3 place) override;

    /// Shows whether it stands on a goal.
    void SetV();
    void SetWin(bool value);

private:
    bool onV = false;
};

}  // namespace Vesk::MiniGames::GraphGame
