/*
 * Runs the sheep puzzle from its start to the reported result. A start either reports 0 and hides
 * the popup, when the config leaves the puzzle out, or resets the board for play. When the board
 * says the game is over, a win leads to a timed celebration that ends in 0, and anything else
 * reports -1 at once. The reset and the celebration share the flag finishingOff: once it is set,
 * the board is not restarted and the celebration cannot run twice.
 */
#include "game/minigames/board/sheep/sukoban_game_controller.h"

#include "framework/core/services/analytics/analytics_manager.h"
#include "framework/presentation/cameras/popup_cam.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/sheep/dog_renderer.h"
#include "game/boardgame/sheep/dog_renderer_flimmer.h"
#include "game/boardgame/sheep/sheep_renderer.h"
#include "platform/audio/sound_emitter.h"
#include "platform/clips/puppet.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

namespace AnalyticsMan = Tarnwick::Analytics::AnalyticsMan;

namespace {
constexpr double kSettleSeconds = 1;
constexpr double kDanceSeconds = 3;
constexpr double kBeatSeconds = 0.1;
constexpr int kUnsolved = -1;
}  // namespace

PLATFORM_TYPE(SukobanGameController, Tarnwick::Components::MiniGame);

void SukobanGameController::Describe(Type<SukobanGameController>& type) {
    type.Field("gameBoard", &SukobanGameController::gameBoard)
        .Field("popupCam", &SukobanGameController::popupCam)
        .Field("fence", &SukobanGameController::fence)
        .Field("winAudio", &SukobanGameController::winAudio)
        .Field("canPlayGo", &SukobanGameController::canPlayGo);
}

void SukobanGameController::OnFirstFrame() {
    gameBoard->onGameOver.AddOnce(this, &SukobanGameController::OnGameOver);
}

void SukobanGameController::StartGame() {
    MiniGame::StartGame();
    // Until a config has been loaded the optional is empty, and the puzzle is played as usual.
    if (sukobanConfig && !sukobanConfig->showSukoban) {
        onGameOver(0);
        return popupCam->Hide();
    }
    ResetGame();
    // Replays do not send the event again, and a start that returned above does not use up the
    // first time.
    if (std::exchange(firstTime, false)) AnalyticsMan::Send("SokobanStart");
}

void SukobanGameController::ResetGame() {
    Log::Info("Reset");
    // After a win, a later start or reset leaves the board, the fence and canPlayGo as they are.
    if (finishingOff) return;
    fence->setWrap(Puppet::Wrap::Loop);
    fence->SetSequence("fance_idle");
    gameBoard->Restart();
    canPlayGo->SetActive(true);
}

void SukobanGameController::Skip() {
    canPlayGo->SetActive(false);
    AnalyticsMan::Send("SkipSokoban");
    onGameOver(SKIP);
}

void SukobanGameController::OnGameOver() {
    if (gameBoard->win()) {
        Start(FinishOff());
    } else {
        onGameOver(kUnsolved);
    }
}

Routine SukobanGameController::FinishOff() {
    canPlayGo->SetActive(false);
    if (std::exchange(finishingOff, true)) co_return;
    // The waits add up to 1 + 3 + 0.1 + 0.1 = 4.2 seconds between the win and the report, and the
    // popup is told to hide 0.1 seconds before the end.
    co_await Seconds(kSettleSeconds);
    Celebrate();
    co_await Seconds(kDanceSeconds);
    fence->setWrap(Puppet::Wrap::Once);
    co_await Seconds(kBeatSeconds);
    popupCam->Hide();
    co_await Seconds(kBeatSeconds);
    onGameOver(0);
}

void SukobanGameController::Celebrate() {
    if (winAudio) winAudio->Play();
    AnalyticsMan::Send("SokobanEnd");
    for (SheepRenderer* sheep : gameBoard->node().FindAllBelow<SheepRenderer>()) sheep->SetWin(true);
    // A dog may be drawn either way, and either kind celebrates.
    for (DogRendererFlimmer* dog : gameBoard->node().FindAllBelow<DogRendererFlimmer>()) dog->SetWin(true);
    for (DogRenderer* dog : gameBoard->node().FindAllBelow<DogRenderer>()) dog->SetWin(true);
}

}  // namespace Vesk::MiniGames::GraphGame
