/*
 * Plays the dog's clips for walking, stopping, idling and winning, chosen by the direction it last
 * took. A walk runs from `AnimateToPlaceDo` through the base's `Walk` to `Halt`, while a win plays
 * a cheer once and then loops a dance. `Reset` puts the dog back to idling, facing left.
 */
#include "game/boardgame/sheep/dog_renderer_flimmer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/sheep/sheep_sounds.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(DogRendererFlimmer, CellRendererFlimmer);

void DogRendererFlimmer::Describe(Type<DogRendererFlimmer>& type) {
    type.Field("z", &DogRendererFlimmer::z)
        .Field("winClipLeft", &DogRendererFlimmer::winClipLeft)
        .Field("winClipRight", &DogRendererFlimmer::winClipRight)
        .Field("danceLeft", &DogRendererFlimmer::danceLeft)
        .Field("danceRight", &DogRendererFlimmer::danceRight)
        .Operation("SetWin", &DogRendererFlimmer::SetWin);
}

void DogRendererFlimmer::Reset() {
    CellRendererFlimmer::Reset();
    lastDirection = -kRight;
    stepBark = -1;
    PlayLoop(GetIdleClip(lastDirection));
}

// No idle faces diagonally down.
std::string DogRendererFlimmer::GetIdleClip(Vec3 direction) const {
    if (direction == Vec3(0)) return idleClips.right;
    if (direction.x == 0) return direction.y > 0 ? idleClips.up : idleClips.down;
    // A downward part is cut off, so (1, -1) is looked up as (1, 0).
    return idleClips.For(direction.x, std::max(direction.y, 0.0f));
}

Routine DogRendererFlimmer::AnimateToPlaceDo(Int3 place) {
    // Raised even if the dog turns out to be there already, so each call has its own number, which
    // `Halt` gets to tell this walk by.
    const int walk = ++animSerial;
    // Both ends get the depth `z`, so the comparison below depends on x and y alone.
    const Vec3 origin(Vec2(rootTransform->localPosition()), z);
    const Vec3 goal(place.x, place.y, z);
    if (origin == goal) co_return;

    animating = true;
    PlaySound(*this, SheepSound::Walk);
    co_await Walk(origin, goal);
    animating = false;
    // `animating` is already false during this frame, which leaves room for a next walk to begin
    // before this one is halted.
    co_await NextFrame();
    co_await Halt(lastDirection, walk);
}

void DogRendererFlimmer::OnLateFrame() {
    BarkWhilePushing(*this, stepBark);
}

void DogRendererFlimmer::SetWin(bool win) {
    if (win) StartMove(WinSequence());
}

Routine DogRendererFlimmer::WinSequence() {
    const std::string cheer = GetWinClip(lastDirection);
    co_await flimmerClip->PlaySeqDo(cheer);
    // The direction is read again here, after the cheer has ended.
    PlayLoop(GetDanceClip(lastDirection));
}

}  // namespace Vesk::MiniGames::GraphGame
