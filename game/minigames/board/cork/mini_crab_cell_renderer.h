#pragma once

#include "game/minigames/board/crabs/crab_cell_renderer.h"

namespace Vesk::MiniGames::Cork {

/// A paper crab. The cork board hangs flat, so it is one size on every square; its slides are silent and equally long.
class MiniCrabCellRenderer : public Crabs::CrabCellRenderer {
protected:
    float DepthAt(float y) const override { return y + 1; }
    float SlideSeconds(float distance) const override;
    void PlaySlideSound(float /*distance*/) override {}
    void OnSettled() override {}
};

}  // namespace Vesk::MiniGames::Cork
