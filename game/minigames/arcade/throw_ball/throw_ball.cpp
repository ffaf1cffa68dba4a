/*
 * Turns a press, a move and a release of the pointer into one of several interactions, picked by
 * the mean speed of the swipe. OnFrame notes the time and place of the press and holds inThrow
 * until the pointer is let go; Release then measures the swipe and asks IndexFor whether it
 * counts. PadThrow skips the measuring.
 */
#include "game/minigames/arcade/throw_ball/throw_ball.h"

#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ThrowBall {

namespace Pointer = Tarnwick::Controls::MiniGamePointer;

PLATFORM_TYPE(ThrowBall, Tarnwick::Components::MiniGame);

void ThrowBall::Describe(Type<ThrowBall>& type) {
    type.Field("interactions", &ThrowBall::interactions)
        .Field("minTime", &ThrowBall::minTime)
        .Field("maxTime", &ThrowBall::maxTime)
        .Field("minVelocity", &ThrowBall::minVelocity)
        .Field("maxVelocity", &ThrowBall::maxVelocity)
        .Field("minDistance", &ThrowBall::minDistance)
        .Field("tutorialClip", &ThrowBall::tutorialClip)
        .Operation("PadThrow", &ThrowBall::PadThrow);
}

std::optional<int> ThrowBall::IndexFor(float distance, float duration) const {
    // As long as minTime is above 0, this also keeps a duration of zero out of the division below.
    if (interactions.empty() || distance < minDistance || duration < minTime || duration > maxTime) return {};
    const float strength = InverseLerp(minVelocity, maxVelocity, distance / duration);
    // With five interactions and speeds from 0 to 1000, 120 pixels in 0.2 s make 600, a strength
    // of 0.6 and index 0.6 * 5 - 1 = 2. A strength of 0 gives -1, which is lifted to 0.
    return std::max(RoundToInt(strength * static_cast<float>(interactions.size()) - 1), 0);
}

void ThrowBall::PadThrow() {
    if (!gameOn || inThrow || interactions.empty()) return;
    if (const auto& middle = interactions[interactions.size() / 2]) middle->Do();
}

void ThrowBall::StartGame() {
    MiniGame::StartGame();
    node().SetActive(true);
}

void ThrowBall::CloseGame() {
    MiniGame::CloseGame();
    node().SetActive(false);
}

void ThrowBall::ResetGame() {
    MiniGame::ResetGame();
    node().SetActive(true);
    // Drops a swipe under way. If the pointer is still held while the game is on, OnFrame begins a
    // new one from the place it has by then.
    inThrow = false;
}

void ThrowBall::OnFrame() {
    if (!inThrow && tutorialClip && !tutorialClip->isHidden()) tutorialClip->Hide();
    if (!gameOn) return;  // The host's reset activates the node of a closed game.

    if (!inThrow && Pointer::MouseIsDown()) {
        inThrow = true;
        startThrow = Time::Moment::Now();
        startScreenPos = Pointer::mousePosition();
    } else if (inThrow && !Pointer::MouseIsDown()) {
        Release();
    }
}

void ThrowBall::Release() {
    // Cleared before the swipe is judged, so that one that is no throw still leaves the way free
    // for the next press.
    inThrow = false;
    const float distance = Input::ToReference(glm::distance(Vec2(Pointer::mousePosition()), startScreenPos));
    const auto duration = static_cast<float>(Time::SecondsSince(startThrow));
    if (const auto index = IndexFor(distance, duration)) interactions[*index]->Do();
}

}  // namespace Vesk::MiniGames::ThrowBall
