/*
 * Animates the frog's jumps, its idle loop and its ending when caught. A jump goes through
 * ChaseRenderer's steps, with the direction choosing both the sequence and the layer used in
 * flight. Jumps and the ending set animating while they run, and Reset returns to the idle loop.
 */
#include "game/minigames/board/gate_frog/frog_piece_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GateFrog {
namespace {

constexpr int kBehindEveryone = -1;

}  // namespace

PLATFORM_TYPE(FrogPieceRenderer, ChaseRenderer);

void FrogPieceRenderer::Describe(Type<FrogPieceRenderer>& type) {
    type.Field("clipRefFrog", &FrogPieceRenderer::clipRefFrog)
        .Field("idle", &FrogPieceRenderer::idle)
        .Field("jumpLeft", &FrogPieceRenderer::jumpLeft)
        .Field("jumpRight", &FrogPieceRenderer::jumpRight)
        .Field("jumpUp", &FrogPieceRenderer::jumpUp)
        .Field("jumpDown", &FrogPieceRenderer::jumpDown)
        .Field("win", &FrogPieceRenderer::win)
        .Field("winAudio", &FrogPieceRenderer::winAudio);
}

void FrogPieceRenderer::Reset() {
    ChaseRenderer::Reset();
    Loop(idle);
}

// The default case serves Up, so every direction yields a sequence.
const std::string& FrogPieceRenderer::JumpFor(Direction way) const {
    switch (way) {
        case Direction::Left: return jumpRight;
        case Direction::Right: return jumpLeft;
        case Direction::Down: return jumpUp;
        default: return jumpDown;
    }
}

Routine FrogPieceRenderer::AnimateToPlaceDo(GraphGame::Int3 place) {
    const int move = BeginMove(place);
    co_await NextFrame();
    // A later BeginMove raises serial during the frame's wait. If this move got 5 and another then
    // got 6, this one stops before any sound or sequence.
    if (move != serial) {
        animating = false;
        co_return;
    }
    if (walkAudio) walkAudio->Play();
    const Direction way = WayTo(place);
    // Jumping up, the frog passes behind all pieces at layer -1, as rows 0 to 4 use layers 8 to 4.
    // Other jumps take the landing row's layer at once.
    clipRefFrog->SetLayer(way == Direction::Up ? kBehindEveryone : LayerOf(place));
    co_await clipRef->PlaySeqDo(JumpFor(way));
    // Brings a frog that jumped up back from -1 to its row's layer; after other jumps the value is
    // unchanged.
    clipRefFrog->SetLayer(LayerOf(place));
    Arrive(place, idle);
}

Routine FrogPieceRenderer::WinDo() {
    animating = true;
    if (winAudio) winAudio->Play();
    co_await clipRef->PlaySeqDo(win);
    animating = false;
}

}  // namespace Vesk::MiniGames::GateFrog
