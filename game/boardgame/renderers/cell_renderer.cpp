/*
 * Slides a piece's root node to its square in a routine, and keeps an animator told of the motion.
 * `AnimateToPlaceDo` takes a new `serial`, lets `BeforeMove` ready the animator, then calls
 * `Approach` once a frame until `duration` is over. `Reset` raises `serial`, at which a routine
 * under way leaves its loop. `DoUpdate` runs apart from all this and measures how far the node
 * really went.
 */
#include "game/boardgame/renderers/cell_renderer.h"

#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

/// Less than this in a frame does not turn the piece.
constexpr float kLeastSpeed = 0.01f;

}  // namespace

PLATFORM_TYPE(CellRenderer, CellRendererBase);

void CellRenderer::Describe(Type<CellRenderer>& type) {
    type.Field("animator", &CellRenderer::animator).Field("exclusiveSpeed", &CellRenderer::exclusiveSpeed);
}

void CellRenderer::StopMoving() {
    CellRendererBase::StopMoving();
    animating = false;
}

void CellRenderer::Reset() {
    animating = false;
    ++serial;
}

void CellRenderer::DoUpdate() {
    deltaSpeed = node().position() - lastPosition;
    // Kept up even without a cell or animator, so that the first frame with both does not see one
    // great jump.
    lastPosition = node().position();
    if (!cell || !animator) return;
    if (std::abs(deltaSpeed.x) > kLeastSpeed) animator->SetBool("right", deltaSpeed.x > 0);
    if (std::abs(deltaSpeed.y) > kLeastSpeed) animator->SetBool("up", deltaSpeed.y > 0);
    SetSpeeds(deltaSpeed);
}

void CellRenderer::SetSpeeds(Vec3 speed) {
    // The speed (3, -5, 0) is passed on as 0 and -5. On a tie it is x that is dropped.
    if (exclusiveSpeed) (std::abs(speed.x) > std::abs(speed.y) ? speed.y : speed.x) = 0;
    animator->SetFloat("xSpeed", speed.x);
    animator->SetFloat("ySpeed", speed.y);
}

void CellRenderer::BeforeMove(Vec3 goal) {
    if (!animator) return;
    const float across = goal.x - rootTransform->localPosition().x;
    if (across != 0) animator->SetBool("right", across > 0);
    animator->SetTrigger("Moving");
}

Routine CellRenderer::AnimateToPlaceDo(Int3 place) {
    const int move = ++serial;
    animating = true;
    const bool isRealStep = cell && cell->step >= 0;
    if (isRealStep && !audioBank.empty()) PlayUnlessPlaying(audioBank.front());
    BeforeMove(place.v3());
    co_await NextFrame();

    const double start = Time::now();
    // A `duration` of 0 skips the loop, and with it the division.
    while (move == serial && Time::now() < start + duration) {
        Approach(place.v3(), static_cast<float>((Time::now() - start) / duration));
        co_await EndOfFrame();
    }
    if (move == serial) Approach(place.v3(), 1);
    animating = false;
}

// From wherever the piece is now, which eases out.
void CellRenderer::Approach(Vec3 goal, float fraction) {
    // The fraction is of the way still left: from 0 to 10, the fractions 0.1 and then 0.2 give 1
    // and then 2.8.
    rootTransform->setLocalPosition(fraction < 1 ? Lerp(rootTransform->localPosition(), goal, fraction) : goal);
    if (ignoreRotation() || !cell) return;
    const Quat facing = FromEuler(Cell::DirectionToEuler(cell->direction));
    node().setLocalRotation(fraction < 1 ? Lerp(node().localRotation(), facing, fraction) : facing);
}

}  // namespace Vesk::MiniGames::GraphGame
