/*
 * Leads the player through the row of gear levels. LoadLevel restarts the level that is loaded, or
 * swaps it for another, binds the controls and slides the row. A solved board calls OnGameOver,
 * which starts the face's next sequence and, after a pause, GoOn loads the next level or ends the
 * game. Meanwhile OnFrame decides whether the lesson shows in pointer play.
 */
#include "game/minigames/board/clock/clock_game.h"

#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/model/board_state.h"
#include "game/minigames/board/clock/clock_game_board.h"
#include "game/minigames/board/clock/clock_levels_slider.h"
#include "platform/clips/puppet.h"
#include "platform/clips/puppet_design.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ClockGame {

using Tarnwick::Controls::ControlsSettings;

namespace {

constexpr float kAdmireSeconds = 2;
constexpr float kTutorialDelay = 2;
/// A start or a restart advances the board twice, and going on to the next level only once.
constexpr int kUntouchedStep = 2;

}  // namespace

PLATFORM_TYPE(ClockGame, GraphGame::MinigameGraph);

void ClockGame::Describe(Type<ClockGame>& type) {
    type.Field("levels", &ClockGame::levels)
        .Field("levelSlider", &ClockGame::levelSlider)
        .Field("currentLevel", &ClockGame::currentLevel)
        .Field("flimmerClip", &ClockGame::flimmerClip)
        .Field("tutorialFlimmerToech", &ClockGame::tutorialFlimmerToech)
        .Operation("Init", &ClockGame::Init);
}

ClockGameBoard& ClockGame::gameBoard() const {
    // Goes by currentLevel, which must be a valid index: at() throws otherwise.
    return *levels.at(currentLevel);
}

void ClockGame::Init() {
    for (const auto& level : levels) level->LoadBoardFromScene();
}

void ClockGame::StartGame() {
    MiniGame::StartGame();
    tutorialFlimmer = tutorialFlimmerToech;
    LoadLevel();
    // Comes on top of the advance in RestartBoard. OnFrame knows an untouched board by the step
    // count that both give, so without this one it would take a fresh board for one in play.
    gameBoard().AdvanceStep();
    if (ControlsSettings::isTouchMouse()) ShowTutorial();
}

void ClockGame::ResetGame() {
    MiniGame::ResetGame();
    LoadLevel();
    gameBoard().AdvanceStep();
}

void ClockGame::LoadLevel(int level) {
    // The handler and the controls are already bound for this level, and a second Add is avoided.
    if (level == loadedLevel) return RestartBoard();

    UnloadLevel();
    // Set before RestartBoard and the calls after it, which find their board through gameBoard().
    currentLevel = loadedLevel = level;
    RestartBoard();
    BindControls();  // to a board that is on, or the pad would not begin to choose
    ShowFace();
    gameBoard().onGameOver.Add(this, &ClockGame::OnGameOver);
    levelSlider->SlideToLevel(currentLevel);
    startGameTime = Time::now();
}

void ClockGame::UnloadLevel() {
    if (loadedLevel == kNoLevel) return;
    // Goes by loadedLevel, not gameBoard(), because the board to leave is the one that was bound,
    // whatever currentLevel says. The exchange also marks that none is loaded.
    ClockGameBoard& board = *levels[std::exchange(loadedLevel, kNoLevel)];
    board.onGameOver.Remove(this, &ClockGame::OnGameOver);
    board.Hide();
}

void ClockGame::BindControls() {
    for (const auto& controls : inputControls) {
        auto& control = dynamic_cast<GraphGame::GraphGameControl&>(*controls);
        control.SetGameBoard(&gameBoard());
        control.gameBoard = &gameBoard();  // The pad's control ignores that call in pointer play, yet may be picked up.
    }
}

void ClockGame::RestartBoard() {
    gameBoard().Restart();
    gameBoard().AdvanceStep();
    gameBoard().Show();
}

void ClockGame::ShowFace() {
    const std::string sequence = std::to_string(currentLevel);
    if (currentLevel == 0) {
        flimmerClip->GotoAndStop(0);
    } else if (flimmerClip->currentSequence().name != sequence) {
        flimmerClip->SetSequence(sequence);
    }
}

void ClockGame::OnGameOver() {
    Log::Info("Game Over");
    flimmerClip->SetSequence(std::to_string(currentLevel + 1));
    Start(GoOn());
}

Routine ClockGame::GoOn() {
    // Fixed before the wait, so a change of currentLevel meanwhile does not alter it.
    const int next = currentLevel + 1;
    co_await Seconds(kAdmireSeconds);
    // With 3 levels, solving index 2 gives 3, which is past the last one, and the game ends as
    // solved.
    if (next == std::ssize(levels)) {
        onGameOver(kSolved);
    } else {
        LoadLevel(next);
    }
}

void ClockGame::OnFrame() {
    // Empty until StartGame fills it, so nothing is done before the first start.
    if (!tutorialFlimmer || !ControlsSettings::isTouchMouse()) return;
    // Once shown, the lesson stays until the first gear is moved.
    const GraphGame::BoardState& state = *gameBoard().board->state;
    if (state.over || state.step != kUntouchedStep) {
        tutorialFlimmer->Hide();
    } else if (Time::now() - startGameTime > kTutorialDelay) {
        ShowTutorial();
    }
}

void ClockGame::ShowTutorial() {
    tutorialFlimmer->node().SetActive(true);
    tutorialFlimmer->Show();
    // OnFrame calls this on every frame once the delay is over, so Play is called only when the
    // clip is not already running.
    if (!tutorialFlimmer->isPlaying()) tutorialFlimmer->Play();
}

}  // namespace Vesk::MiniGames::ClockGame
