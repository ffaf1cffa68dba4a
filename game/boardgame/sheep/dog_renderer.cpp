/*
 * Drives the dog's animator from how the node really moves: each update derives a speed from the
 * change in position and sets the animator's values by it. `Walk` moves the node from square to
 * square, but first holds it in place until the animator reports a state that faces the right way.
 * Barking is checked separately, in the late frame.
 */
#include "game/boardgame/sheep/dog_renderer.h"

#include <algorithm>

#include "framework/core/utils/duration.h"
#include "game/boardgame/sheep/sheep_sounds.h"
#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

namespace {
/// In squares a second.
constexpr float kLeastSpeed = 0.01f;
}  // namespace

PLATFORM_TYPE(DogRenderer, CellRenderer);

void DogRenderer::Describe(Type<DogRenderer>& type) {
    type.Operation("SetWin", &DogRenderer::SetWin);
}

void DogRenderer::DoUpdate() {
    if (!rootTransform) rootTransform = node().parent();
    // With no time passed the speed can't be computed. `lastPosition` is left alone, so the next
    // update still sees the whole distance.
    if (!rootTransform || Time::delta() == 0) return;
    const Vec3 here = rootTransform->localPosition();
    // A step of 0.1 squares in 0.05 seconds gives a speed of 2.
    deltaSpeed = (here - std::exchange(lastPosition, here)) / Time::delta();
    if (!cell || !animator) return;

    animator->SetBool("IsMoving", glm::length(deltaSpeed) > kLeastSpeed);
    // Walking straight up or down leaves the side as it was.
    if (std::abs(deltaSpeed.x) > kLeastSpeed) animator->SetBool("right", deltaSpeed.x > 0);
    SetSpeeds(deltaSpeed);
}

void DogRenderer::OnLateFrame() {
    // The call comes first so that the bark is heard even without an animator.
    if (BarkWhilePushing(*this, stepBark) && animator) animator->SetTrigger("Bark");
}

bool DogRenderer::Faces(bool right) const {
    return std::ranges::count(right ? rightIdles : leftIdles, animator->stateName()) > 0;
}

Routine DogRenderer::Walk(Int3 place) {
    const Vec3 origin = rootTransform->localPosition();
    const Vec3 goal = place.v3();
    if (origin == goal) co_return;

    animating = true;
    const bool right = origin.x < goal.x;
    // Set anew on every frame, as the last step of the walk before may yet turn the dog back.
    for (animator->SetBool("right", right); !Faces(right); animator->SetBool("right", right)) co_await NextFrame();
    for (const Tarnwick::Utils::Duration time(duration); !time.over();) {
        rootTransform->setLocalPosition(Lerp(origin, goal, time.f()));
        co_await NextFrame();
    }
    // The last frame of the loop may stop short of the goal, and the next walk starts from
    // wherever the node is.
    rootTransform->setLocalPosition(goal);
    animating = false;
}

void DogRenderer::SetWin(bool value) {
    animator->SetBool("Win", value);
    PlaySound(*this, SheepSound::Win);
}

}  // namespace Vesk::MiniGames::GraphGame
