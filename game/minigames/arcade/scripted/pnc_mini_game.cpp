/*
 * Wraps a puzzle built in the scene into a minigame. StartGame raises the flag in gameOnEvent, and
 * Win reports the end, lowers the flag and starts TurnOff, which runs the closing marker later.
 */
#include "game/minigames/arcade/scripted/pnc_mini_game.h"

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::PnCMiniGame {

PLATFORM_TYPE(PnCMiniGame, Tarnwick::Components::MiniGame);

void PnCMiniGame::Describe(Type<PnCMiniGame>& type) {
    type.Field("timelineController", &PnCMiniGame::timelineController)
        .Field("startSequence", &PnCMiniGame::startSequence)
        .Field("offSequence", &PnCMiniGame::offSequence)
        .Field("gameOnEvent", &PnCMiniGame::gameOnEvent)
        .Field("delayOff", &PnCMiniGame::delayOff)
        .Operation("Win", &PnCMiniGame::Win);
}

std::vector<std::string> PnCMiniGame::markerNames() const {
    return timelineController->markerNames();
}

void PnCMiniGame::StartGame() {
    MiniGame::StartGame();
    gameOnEvent->setHappened(true);
}

void PnCMiniGame::Win() {
    onGameOver(0);
    // The flag drops at once, while offSequence waits for delayOff, so with the default the two
    // are three seconds apart.
    gameOnEvent->setHappened(false);
    Start(TurnOff());
}

Routine PnCMiniGame::TurnOff() {
    co_await Seconds(delayOff);
    timelineController->Run(offSequence);
}

}  // namespace Vesk::MiniGames::PnCMiniGame
