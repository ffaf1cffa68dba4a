/*
 * Walks a clip across an x/z board at the fixed height `y`. `AnimateToPlaceDo` runs `Walk`, which
 * slides the root evenly under a looping walk sequence, and then `Halt`, which plays the stop
 * sequence and settles into the idle loop. Each walk takes a new `animSerial`, and `StopMoving`
 * raises it too, so that a `Halt` that was overtaken changes the clip no more. `flimmerClip` must
 * be set before anything is played.
 */
#include "game/boardgame/renderers/cell_renderer_flimmer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/model/board_state.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

using Tarnwick::ClipRefs::ClipRef;
using Tarnwick::ClipRefs::WrapMode;

PLATFORM_TYPE(CellRendererFlimmer, CellRendererBase);

void CellRendererFlimmer::Describe(Type<CellRendererFlimmer>& type) {
    type.Field("flimmerClip", &CellRendererFlimmer::flimmerClip)
        .Field("walkClips", &CellRendererFlimmer::walkClips)
        .Field("idleClips", &CellRendererFlimmer::idleClips)
        .Field("stopClips", &CellRendererFlimmer::stopClips)
        .Field("y", &CellRendererFlimmer::y);
}

void CellRendererFlimmer::OnLoaded() {
    if (!flimmerClip) flimmerClip = node().FindBelow<ClipRef>(Search::IncludeInactive);
}

std::vector<std::string> CellRendererFlimmer::clipNames() const {
    return flimmerClip ? flimmerClip->SequenceNames() : std::vector<std::string>();
}

void CellRendererFlimmer::StopMoving() {
    CellRendererBase::StopMoving();
    animating = false;
    ++animSerial;
}

void CellRendererFlimmer::Reset() {
    // Without a piece it faces down.
    const Cell::Direction facing = cell ? cell->direction : Cell::Direction::Down;
    PlayLoop(GetIdleClip(BoardState::DirectionToInt3(facing, zBased()).v3()));
    node().setLocalPosition({});
}

void CellRendererFlimmer::ResetImmediate(const CellPtr& start) {
    CellRendererBase::ResetImmediate(start);
    if (!start || !rootTransform) return;
    // The base call has just made the previous piece `lastCell`; after a reset the start takes
    // that place.
    lastCell = start;
    lastPosition = Vec3(start->p.x, y, start->p.z);
    // Overrides the height that the base call gave the root: a start at (2, 0, 3) with `y` = 1
    // stands at (2, 1, 3).
    rootTransform->setLocalPosition(lastPosition);
    flimmerClip->SetSequence(GetIdleClip(BoardState::DirectionToInt3(start->direction, zBased()).v3()));
}

void CellRendererFlimmer::GotoPlaceImmediate(Int3 place) {
    rootTransform->setLocalPosition(Vec3(place.x, y, place.z));
}

void CellRendererFlimmer::SetLayer(int layer) {
    flimmerClip->SetLayer(layer);
}

Routine CellRendererFlimmer::AnimateToPlaceDo(Int3 place) {
    const int walk = ++animSerial;
    const std::pair<Vec3, Vec3> way = WayTo(place);
    // Both points have the height `y`, so a change of layer alone is no walk. This also keeps
    // `Walk` from normalizing a vector of length zero.
    if (way.first == way.second) co_return;

    animating = true;
    co_await Walk(way.first, way.second);
    // Cleared a frame before `Halt`, so that a waiting move can begin in between. It raises
    // `animSerial`, `Halt` returns at once, and the piece walks on with no stop sequence between
    // the squares.
    animating = false;
    // Copied, since a walk that begins during the wait overwrites `lastDirection`.
    const Vec3 direction = lastDirection;
    co_await NextFrame();
    co_await Halt(direction, walk);
}

std::pair<Vec3, Vec3> CellRendererFlimmer::WayTo(Int3 place) const {
    const Vec3 here = rootTransform->localPosition();
    return {Vec3(here.x, y, here.z), Vec3(place.x, y, place.z)};
}

Routine CellRendererFlimmer::Walk(Vec3 origin, Vec3 goal) {
    lastDirection = Normalized(goal - origin);
    PlayLoop(GetWalkClip(lastDirection));
    for (const double start = Time::now(); Time::now() < start + duration;) {
        rootTransform->setLocalPosition(Lerp(origin, goal, static_cast<float>((Time::now() - start) / duration)));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the goal.
    rootTransform->setLocalPosition(goal);
}

Routine CellRendererFlimmer::Halt(Vec3 direction, int walk) {
    if (walk != animSerial) co_return;
    PlayOnce(GetStopClip(direction));
    co_await ClipEnd();
    // Asked again, for another walk may have begun while the stop sequence played.
    if (walk == animSerial) PlayLoop(GetIdleClip(direction));
}

void CellRendererFlimmer::PlayOnce(std::string_view sequence) {
    flimmerClip->SetSequence(sequence, true, WrapMode::Once);
}

void CellRendererFlimmer::PlayLoop(std::string_view sequence) {
    flimmerClip->SetSequence(sequence, true, WrapMode::Loop);
}

Wait CellRendererFlimmer::ClipEnd() const {
    return Seconds(flimmerClip->clipDuration() * Time::scale());
}

}  // namespace Vesk::MiniGames::GraphGame
