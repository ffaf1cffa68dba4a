#pragma once

#include "game/boardgame/renderers/cell_renderer.h"

namespace Vesk::MiniGames::GraphGame {

/// Tells its animator whether the shadow is "showing".
class OldBlackRenderer : public CellRenderer {
public:
    using CellRenderer::UpdateCell;
    /// Throws for a piece that is no shadow.
    void UpdateCell(const CellPtr& value) override;
};

}  // namespace Vesk::MiniGames::GraphGame
