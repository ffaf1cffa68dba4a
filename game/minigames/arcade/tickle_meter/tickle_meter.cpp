/*
 * Runs a game in which a value drains, taps push it up, and holding it within a band for
 * timeNeeded seconds on end wins. Nothing adds up the time held: noGoodTime moves to the present
 * whenever a frame finds the value outside the band, and the time since then is the time held. Pad
 * presses only leave a flag, which OnFrame uses up beside the pointer's clicks.
 */
#include "game/minigames/arcade/tickle_meter/tickle_meter.h"

#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "platform/audio/sound_emitter.h"
#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::TickleMeter {
namespace {

constexpr double kLeadIn = 0.3;  // seconds, so that the tap that opened the game does not count

}  // namespace

using namespace Tarnwick::Controls;

PLATFORM_TYPE(TickleMeter, Tarnwick::Components::MiniGame);

void TickleMeter::Describe(Type<TickleMeter>& type) {
    type.Field("downPS", &TickleMeter::downPS)
        .Field("tapValue", &TickleMeter::tapValue)
        .Field("tapValuePC", &TickleMeter::tapValuePC)
        .Field("desiredValue", &TickleMeter::desiredValue)
        .Field("range", &TickleMeter::range)
        .Field("timeNeeded", &TickleMeter::timeNeeded)
        .Field("maxValue", &TickleMeter::maxValue)
        .Field("pullAudio", &TickleMeter::pullAudio);
}

void TickleMeter::OnFirstFrame() {
    MiniGame::OnFirstFrame();
    if (input()) input()->onActionCommand.AddOnce(this, &TickleMeter::OnActionEvent);
}

void TickleMeter::StartGame() {
    MiniGame::StartGame();
    ResetGame();
    gameActive = true;
    startGameTime = Time::Moment::Now();
}

void TickleMeter::ResetGame() {
    MiniGame::ResetGame();
    value = 0;
    // Without this a replay would count the time since the last game as time held.
    noGoodTime = Time::Moment::Now();
}

void TickleMeter::OnActionEvent(InputLayer layer, ActionCommand command) {
    // A flag and not a counter, so several presses between two frames make one tap.
    if (gameActive && layer == inputLayer && command == ActionCommand::USE) gamepadClick = true;
}

void TickleMeter::OnFrame() {
    if (!gameActive) return;
    // This runs during the lead-in too, when the value may sink below 0; the clamp further down
    // lifts it again afterwards.
    value -= downPS * Time::delta();
    if (Time::SecondsSince(startGameTime) < kLeadIn) return;

    value = std::max(value, 0.0f);
    // The exchange stands first so that the flag is cleared even when the pointer clicks in the
    // same frame; the two together make one tap.
    if (std::exchange(gamepadClick, false) || MiniGamePointer::MouseIsClickDown()) Tickle();
    // A single frame outside the band restarts the count: with timeNeeded 3, leaving after 2.9 s
    // costs the full 3 s again.
    if (!isGood()) {
        noGoodTime = Time::Moment::Now();
    } else if (timeInGoodPosition() >= timeNeeded) {
        onGameOver(kSuccess);
        gameActive = false;
    }
}

void TickleMeter::Tickle() {
    value = std::min(value + (Application::current().isMobile ? tapValue : tapValuePC), maxValue);
    if (pullAudio && !pullAudio->isPlaying()) pullAudio->Play();
}

}  // namespace Vesk::MiniGames::TickleMeter
