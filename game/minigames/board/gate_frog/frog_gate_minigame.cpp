/*
 * Runs the frog chase from its first lesson to the reported win. StartGame schedules the first
 * tutorial, and EndTutorial turns gameOn on if it is still off and hands over the turn; until then
 * restart, info and control binding do nothing. Two routines run side by side for a tutorial: one
 * plays the lesson clip, the other reopens play after a fixed time. WaitAndPlay checks for the end
 * of the game and starts the report.
 */
#include "game/minigames/board/gate_frog/frog_gate_minigame.h"

#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/clips/lesson.h"
#include "game/boardgame/model/board_state.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "game/minigames/board/gate_frog/frog_board.h"
#include "game/minigames/board/gate_frog/frog_gate_gamepad_controls.h"
#include "platform/audio/sound_emitter.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GateFrog {
namespace {

constexpr int kSearchDepth = 3;
// In seconds.
constexpr float kTutorialDelay = 2;
// Play reopens after this time even if the lesson clip is still running.
constexpr float kTutorialLength = 2;
constexpr float kReportDelay = 0.2f;
// The lesson goes on showing the jump until the children move or tap it, then shrinks away.
constexpr std::string_view kLessonAgain = "frog_minigame_again";
constexpr std::string_view kLessonOut = "frog_minigame_out";

}  // namespace

using namespace GraphGame;

PLATFORM_TYPE(FrogGateMinigame, VSBoardMinigame);

void FrogGateMinigame::Describe(Type<FrogGateMinigame>& type) {
    type.Field("canPlayGO", &FrogGateMinigame::canPlayGO)
        .Field("tutorialClip", &FrogGateMinigame::tutorialClip)
        .Field("tutorialAudio", &FrogGateMinigame::tutorialAudio)
        .Field("endCameraShot", &FrogGateMinigame::endCameraShot)
        .Operation("ShowTutorial", &FrogGateMinigame::ShowTutorial)
        .Operation("RestartGame", &FrogGateMinigame::RestartGame);
}

// The player id is ignored: each call makes a new search with the same depth.
std::shared_ptr<AI::IMoveMaker> FrogGateMinigame::CreateMoveMaker(int) {
    return std::make_shared<MinMaxFrogGateMoveMaker>(kSearchDepth);
}

void FrogGateMinigame::StartGame() {
    VSBoardMinigame::StartGame();
    // Needs a frog piece on the board whenever endCameraShot is set.
    if (endCameraShot) endCameraShot->follow = &boardGame->GetDescriptor(CellType::FrogFrog)->node();
    Start(ShowFirstTutorial());
}

// Before gameOn is set the controls are not given the board here. Afterwards each control gets its
// board first, and the pad then refreshes its actions.
void FrogGateMinigame::RefreshControls() {
    VSBoardMinigame::RefreshControls();
    if (!gameOn) return;
    for (const auto& controls : inputControls) {
        if (auto* onBoard = dynamic_cast<GraphGameControl*>(controls.get())) onBoard->SetGameBoard(boardGame);
        if (auto* pad = dynamic_cast<FrogGateGamepadControls*>(controls.get())) pad->UpdateCellActions();
    }
}

bool FrogGateMinigame::over() const {
    return boardGame->board->state->over;
}

void FrogGateMinigame::OnRestartClick() {
    // gameOn is tested before over(), which reads through the board. RestartGame lacks the
    // tutorial test, so as a scene operation it can also restart while a tutorial plays.
    if (!gameOn || over() || tutorialPlaying) return;
    VSBoardMinigame::OnRestartClick();
    RestartGame();
}

void FrogGateMinigame::RestartGame() {
    if (!gameOn || over()) return;
    ResetGame();
    StartGame();
}

void FrogGateMinigame::OnInfoClick() {
    if (gameOn) ShowTutorial();
}

void FrogGateMinigame::AllowPlay(bool allow) {
    if (canPlayGO) canPlayGO->SetActive(allow);
}

Routine FrogGateMinigame::ShowFirstTutorial() {
    co_await Seconds(kTutorialDelay);
    // Each StartGame starts this routine, restarts included; the exchange lets only the first one
    // to get here show the tutorial.
    if (!std::exchange(showedTutorial, true)) ShowTutorial();
}

// A call during a tutorial hides canPlayGO again but starts nothing. tutorialPlaying clears after
// two seconds while the lesson may still be looping, so that older lesson is stopped before a new
// one starts.
void FrogGateMinigame::ShowTutorial() {
    AllowPlay(false);
    if (std::exchange(tutorialPlaying, true)) return;
    lesson.Stop();
    lesson = Start(PlayTutorialClip());
    Start(EndTutorial());
}

Routine FrogGateMinigame::PlayTutorialClip() {
    Log::Info("Click Tutorial");
    if (tutorialAudio) tutorialAudio->Play();
    const BoardState& state = *boardGame->board->state;
    // Copied before the wait, because the state may be replaced or advanced while the lesson
    // plays. The lambda captures these numbers and not the state.
    const int game = state.gameId;
    const int step = state.step;
    co_await Tarnwick::ClipRefs::PlayLesson(tutorialClip, "frog_minigame_bubble", std::string(kLessonAgain),
                                            std::string(kLessonOut), [=, this] { return !NotMovedYet(game, step); });
}

// A lost board, a new game or a changed step all give false. For a lesson begun at step 4, a state
// at step 5 ends it.
bool FrogGateMinigame::NotMovedYet(int lessonGame, int lessonStep) const {
    const BoardState* state = boardGame && boardGame->board ? boardGame->board->state.get() : nullptr;
    return gameOn && state && state->gameId == lessonGame && state->step == lessonStep;
}

Routine FrogGateMinigame::EndTutorial() {
    co_await Seconds(kTutorialLength);
    // Raised while tutorialPlaying is still set, so a handler that calls ShowTutorial starts no
    // second tutorial.
    onTutorialOver();
    tutorialPlaying = false;
    AllowPlay(true);
    // Only a tutorial that finds the game not yet on passes the turn; replaying the lesson in
    // mid-game leaves the turn alone.
    if (!std::exchange(gameOn, true)) boardGame->onTurnOver();
}

void FrogGateMinigame::WaitAndPlay() {
    VSBoardMinigame::WaitAndPlay();
    // Asked after the base call, so a game that ended during it is reported as well.
    if (over()) Start(ReportWin());
}

// The win sound gets 0.2 seconds before onGameOver is raised, and waitAndOver is set for just that
// span. Play stays closed, as nothing here reopens it.
Routine FrogGateMinigame::ReportWin() {
    waitAndOver = true;
    AllowPlay(false);
    if (winAudio) winAudio->Play();
    co_await Seconds(kReportDelay);
    onGameOver(FrogBoard::kKids);
    waitAndOver = false;
}

}  // namespace Vesk::MiniGames::GateFrog
