/*
 * Shows the maze's door as open by looping its open idle sequence from each Reset on.
 */
#include "game/minigames/board/pawn_maze/go_goal_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GO {

PLATFORM_TYPE(GOGoalRenderer, GraphGame::CellRendererBase);

void GOGoalRenderer::Describe(Type<GOGoalRenderer>& type) {
    type.Field("flimmerClip", &GOGoalRenderer::flimmerClip)
        .Field("closedIdleClip", &GOGoalRenderer::closedIdleClip)
        .Field("openIdleClip", &GOGoalRenderer::openIdleClip)
        .Field("closeToOpenClip", &GOGoalRenderer::closeToOpenClip)
        .Field("doorOpenAudioEmitter", &GOGoalRenderer::doorOpenAudioEmitter);
}

// isOpen starts out false and becomes true here, together with the matching picture. flimmerClip
// must be set by then, as it is used without a test.
void GOGoalRenderer::Reset() {
    CellRendererBase::Reset();
    isOpen = true;
    flimmerClip->SetSequence(openIdleClip, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

}  // namespace Vesk::MiniGames::GO
