/*
 * Flies a card token to its winner, then puts it back at the place recorded in OnCreate and
 * reports through onDone. Restart and Clear stop the routine, and onDone is then not called.
 */
#include "game/minigames/arcade/auction/renderers/card_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/auction/auction_mini_game.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"

namespace Vesk::MiniGames::Auction::Renderers {
namespace {

constexpr float kFlightSeconds = 1;
// Longer than the flight, so the card rests at its goal for 0.2 seconds before it jumps back.
constexpr float kAwaySeconds = 1.2f;

}  // namespace

PLATFORM_TYPE(CardRenderer, Component);

void CardRenderer::Describe(Type<CardRenderer>& type) {
    type.Field("clipRef", &CardRenderer::clipRef);
}

void CardRenderer::OnCreate() {
    initialPosition = node().position();
    initialRotation = node().rotation();
}

void CardRenderer::WinBid(Node& goal, std::function<void()> onDone) {
    goalTransform = &goal;
    MoveToGoal();
    Start(Fly(std::move(onDone)));
}

void CardRenderer::MoveToGoal() {
    // WinBid and Fly both come through here, so the earlier tweens must end before new ones start.
    // The goal's position is read again each time.
    Tween::StopAll(node());
    Tween::Move(node(), goalTransform->position(), kFlightSeconds);
    Tween::Turn(node(), goalTransform->rotation(), kFlightSeconds);
}

Routine CardRenderer::Fly(std::function<void()> onDone) {
    co_await miniGame->WaitForTutorial();
    MoveToGoal();
    co_await Seconds(kAwaySeconds);
    co_await miniGame->WaitForTutorial();
    node().setPosition(initialPosition);
    node().setRotation(initialRotation);
    card = nullptr;
    onDone();
}

}  // namespace Vesk::MiniGames::Auction::Renderers
