/*
 * Runs the match of fox and geese from start to end sequence. While the match is open, turns go
 * through the base class; once the state is over, WaitAndPlay starts FinishOff instead, which
 * walks an escaped fox on, shows the mark and only then releases the outcome through sendWinner.
 * The inFinish flag spans that sequence and blocks restarts, the info button and a second start of
 * it.
 */
#include "game/minigames/board/fox_and_geese/fox_game_controller.h"

#include <stdexcept>

#include "framework/core/services/analytics/analytics_manager.h"
#include "framework/pnc/interactions/interaction.h"
#include "game/boardgame/ai/monte_carlo_move_maker.h"
#include "game/boardgame/ai/random_move_maker.h"
#include "game/boardgame/pieces/fox_and_goose.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "game/minigames/board/fox_and_geese/min_max_geese_move_maker.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::FoxAndGeese {

using namespace GraphGame;
using Tarnwick::Analytics::AnalyticsManager;

namespace {

constexpr int kGeeseDepth = 8;
constexpr int kWeakGeeseDepth = 3;
constexpr int kRestartsAtFullStrength = 3;
/// Any even step makes it the fox's turn.
constexpr int kFoxStep = 100;
constexpr float kStepSeconds = 0.6f;
constexpr float kBeforeMarkSeconds = 0.1f;
constexpr float kMarkSeconds = 1.5f;

}  // namespace

PLATFORM_TYPE(FoxGameController, VSBoardMinigame);

void FoxGameController::Describe(Type<FoxGameController>& type) {
    type.Field("infoInteraction", &FoxGameController::infoInteraction);
}

void FoxGameController::StartGame() {
    VSBoardMinigame::StartGame();
    // The exchange clears the flag as it reads it, so restarts on the same controller do not
    // report again.
    if (std::exchange(firstTime, false)) AnalyticsManager::ReportCustomEvent("checkersStart");
}

void FoxGameController::CloseGame() {
    VSBoardMinigame::CloseGame();
    finish.Stop();
    // A stopped routine does not reach its own reset of this flag, so it is cleared here.
    inFinish = false;
}

void FoxGameController::OnRestartClick() {
    if (inFinish || !gameOn || boardGame->board->state->over) return;
    // The board is restarted three times over: by the HUD's own handling, by the reset, and by the start, the only
    // one of them that asks the fox to open.
    VSBoardMinigame::OnRestartClick();
    ResetGame();
    // Raised before StartGame, so that a move maker created from there on counts this restart.
    ++counter;
    gameOn = false;
    StartGame();
}

void FoxGameController::OnInfoClick() {
    if (!inFinish && gameOn && infoInteraction) infoInteraction->Do();
}

std::shared_ptr<AI::IMoveMaker> FoxGameController::CreateMoveMaker(int playerId) {
    if (playerId == kFoxPlayer) return std::make_shared<AI::MonteCarlo::MonteCarloMoveMaker>(kFoxPlayer);
    if (playerId != kGeesePlayer) throw std::invalid_argument("Invalid player Id for fox and geese game");
    // The geese search 8 deep for the first match and the first three restarts, and 3 deep from
    // the fourth restart on.
    if (counter <= kRestartsAtFullStrength) return std::make_shared<MinMaxGeeseMoveMaker>(kGeeseDepth);
    Log::Info("you are weak");
    return std::make_shared<MinMaxGeeseMoveMaker>(kWeakGeeseDepth);
}

void FoxGameController::WaitAndPlay() {
    if (!boardGame->board->state->over) return VSBoardMinigame::WaitAndPlay();
    // From here on the end sequence drives the board, so a turn that ends during it must not reach
    // OnTurnOver.
    boardGame->onTurnOver.Remove(this, &VSBoardMinigame::OnTurnOver);
    if (!inFinish) finish = Start(FinishOff());
}

Routine FoxGameController::FinishOff() {
    inFinish = true;
    // Read before the walk, because LetFoxStep clears the state's over and win flags.
    const bool escaped = winner() == kFoxPlayer;
    co_await Seconds(kStepSeconds);
    if (escaped) co_await WalkFoxHome();
    co_await Seconds(kBeforeMarkSeconds);

    // Placed after the walk, so the mark appears where the fox has ended up.
    winLose->node().setPosition(boardGame->GetDescriptor(CellType::Fox)->node().position());
    winLose->Play(escaped ? "X" : "V");
    if (const auto& jingle = escaped ? loseAudio : winAudio) jingle->Play();
    co_await Seconds(kMarkSeconds);

    if (!escaped) PublishAchievement();
    // Set last, after the mark has had its time on screen.
    sendWinner = true;
    inFinish = false;
    AnalyticsManager::ReportCustomEvent("checkersEnd");
}

Routine FoxGameController::WalkFoxHome() {
    ai = std::make_shared<AI::RandomMoveMaker>(std::vector{ActionType::MoveUpLeft, ActionType::MoveUpRight});
    // The state has to be reopened before each step, since a CheckBoard after the previous one can
    // decide the match again.
    while (LetFoxStep()) {
        ai->GetMove(*boardGame->board, Reply());
        co_await Seconds(kStepSeconds);
    }
}

bool FoxGameController::LetFoxStep() {
    BoardState& state = *boardGame->board->state;
    const Fox& fox = *state.GetCell<Fox>();
    if (!fox.CanMove(Cell::Direction::DownLeft, state) && !fox.CanMove(Cell::Direction::DownRight, state)) return false;
    state.step = kFoxStep;
    state.over = false;
    state.win = false;
    // The remembered moves belong to the position and turn before this change, and GetLegalMoves
    // would return them again.
    state.legalMoves.reset();
    return true;
}

}  // namespace Vesk::MiniGames::FoxAndGeese
