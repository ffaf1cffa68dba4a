/*
 * Copies the shadow's showing state to the animator on each update that brings a piece; a null one
 * leaves the animator as it was.
 */
#include "game/boardgame/maze/old_black_renderer.h"

#include "game/boardgame/maze/old_black.h"
#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(OldBlackRenderer, CellRenderer);

void OldBlackRenderer::UpdateCell(const CellPtr& value) {
    Log::Info("Update old black");
    if (value) animator->SetBool("showing", dynamic_cast<const OldBlack&>(*value).isShowing());
}

}  // namespace Vesk::MiniGames::GraphGame
