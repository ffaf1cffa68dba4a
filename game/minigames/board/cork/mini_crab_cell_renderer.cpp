/*
 * Gives every slide of the paper crab the same 0.3 seconds, whether it crosses one square or five.
 */
#include "game/minigames/board/cork/mini_crab_cell_renderer.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Cork {

namespace {
constexpr float kSlideSeconds = 0.3f;
}

PLATFORM_TYPE(MiniCrabCellRenderer, Crabs::CrabCellRenderer);

float MiniCrabCellRenderer::SlideSeconds(float) const {
    return kSlideSeconds;
}

}  // namespace Vesk::MiniGames::Cork
