/*
 * Animates a child's steps and the idle pose it ends in. StepFor pairs each walk with the idle
 * facing the same way, so the child keeps looking where it went. Moves follow ChaseRenderer's
 * steps, and a move overtaken within its first frame ends without walking.
 */
#include "game/minigames/board/gate_frog/kid_piece_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GateFrog {

PLATFORM_TYPE(KidPieceRenderer, ChaseRenderer);

void KidPieceRenderer::Describe(Type<KidPieceRenderer>& type) {
    type.Field("clipRefKid", &KidPieceRenderer::clipRefKid)
        .Field("idle_left", &KidPieceRenderer::idle_left)
        .Field("idle_right", &KidPieceRenderer::idle_right)
        .Field("idle_up", &KidPieceRenderer::idle_up)
        .Field("idle_down", &KidPieceRenderer::idle_down)
        .Field("walk_left", &KidPieceRenderer::walk_left)
        .Field("walk_right", &KidPieceRenderer::walk_right)
        .Field("walk_up", &KidPieceRenderer::walk_up)
        .Field("walk_down", &KidPieceRenderer::walk_down);
}

void KidPieceRenderer::Reset() {
    ChaseRenderer::Reset();
    // A child in column 0 starts out facing right; one in any other column, such as 6, faces left.
    Loop(p().x == 0 ? idle_right : idle_left);
}

KidPieceRenderer::Step KidPieceRenderer::StepFor(Direction way) const {
    switch (way) {
        case Direction::Left: return {walk_left, idle_left};
        case Direction::Right: return {walk_right, idle_right};
        case Direction::Down: return {walk_down, idle_down};
        default: return {walk_up, idle_up};
    }
}

Routine KidPieceRenderer::AnimateToPlaceDo(GraphGame::Int3 place) {
    const int move = BeginMove(place);
    // The child takes the target row's layer before the walk: going from row 2 to row 1 lifts it
    // from 6 to 7 at once.
    clipRefKid->SetLayer(LayerOf(place));
    co_await NextFrame();
    // Another BeginMove during the frame's wait has changed serial, and the newer move does the
    // walking.
    if (move != serial) {
        animating = false;
        co_return;
    }
    if (walkAudio) walkAudio->Play();
    // Chosen before the walk, while the node still stands on the old square. Once Arrive has moved
    // it, the direction could no longer be read from its position.
    const Step step = StepFor(WayTo(place));
    co_await clipRef->PlaySeqDo(step.walk);
    Arrive(place, step.idle);
}

}  // namespace Vesk::MiniGames::GateFrog
