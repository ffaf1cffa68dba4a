/*
 * Runs a match in which the computer answers on the board's turns. When a turn ends and a computer
 * side is next, the move maker gets the board and a reply that posts into the mailbox. `OnFrame`
 * empties the mailbox, drops answers from earlier games and hands the remaining one to the board's
 * queue, whose end of turn starts the round again. `StartGame` has to come first, as it creates
 * the move maker.
 */
#include "game/boardgame/vs_board_minigame.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "game/boardgame/ai/monte_carlo_move_maker.h"
#include "game/boardgame/ai/random_move_maker.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(VSBoardMinigame, Tarnwick::Components::MiniGame);

/// The one thing that the match shares with its searches.
class VSBoardMinigame::Mailbox {
public:
    void Post(const BoardAction& move) {
        const std::scoped_lock lock(mutex);
        moves.push_back(move);
    }

    Moves TakeAll() {
        const std::scoped_lock lock(mutex);
        // Swapping in an empty list takes each answer once and keeps the lock short, as the moves
        // are handled after it is released.
        return std::exchange(moves, {});
    }

private:
    std::mutex mutex;
    Moves moves;
};

void VSBoardMinigame::Describe(Type<VSBoardMinigame>& type) {
    type.Field("boardGame", &VSBoardMinigame::boardGame)
        .Field("aiPlayers", &VSBoardMinigame::aiPlayers)
        .Field("winAudio", &VSBoardMinigame::winAudio)
        .Field("loseAudio", &VSBoardMinigame::loseAudio)
        .Field("winLose", &VSBoardMinigame::winLose)
        .Field("playOnStart", &VSBoardMinigame::playOnStart);
}

VSBoardMinigame::VSBoardMinigame() : mailbox(std::make_shared<Mailbox>()) {}

int VSBoardMinigame::winner() const {
    return boardGame->board->state->winner;
}

void VSBoardMinigame::OnFirstFrame() {
    MiniGame::OnFirstFrame();
    if (winLose) winLose->Play("None");
    if (playOnStart) StartGame();
}

void VSBoardMinigame::StartGame() {
    if (gameOn) return;
    Log::Info("Start game click");
    MiniGame::StartGame();
    Init();
    // `aiPlayers` must not be empty, or `at` throws.
    const int computer = aiPlayers.at(0);
    ai = CreateMoveMaker(computer);
    Log::Info("{}", computer);
    boardGame->onTurnOver.AddOnce(this, &VSBoardMinigame::OnTurnOver);
    // No turn has ended yet. Calling this by hand lets the computer open if the first turn is its
    // own.
    OnTurnOver();
}

void VSBoardMinigame::Init() {
    if (winLose) winLose->Play("None");
    doPending = false;
    boardGame->keepsTurns = true;
    boardGame->Restart();
}

void VSBoardMinigame::CloseGame() {
    MiniGame::CloseGame();
    boardGame->onTurnOver.Remove(this, &VSBoardMinigame::OnTurnOver);
    // Searches still running hold the old mailbox and post into that, where nobody looks any more.
    mailbox = std::make_shared<Mailbox>();
    doPending = false;
}

std::shared_ptr<AI::IMoveMaker> VSBoardMinigame::CreateMoveMaker(int playerId) {
    return std::make_shared<AI::MonteCarlo::MonteCarloMoveMaker>(playerId);
}

void VSBoardMinigame::OnTurnOver() {
    Log::Info("On Turn Over {}  {}  {}", boardGame->board->state->step, boardGame->turn(),
              boardGame->win() ? "True" : "False");
    WaitAndPlay();
}

void VSBoardMinigame::WaitAndPlay() {
    const bool computersTurn = std::ranges::count(aiPlayers, boardGame->turn()) > 0;
    if (computersTurn && !boardGame->board->state->over) ai->GetMove(*boardGame->board, Reply());
}

AI::IMoveMaker::OnDone VSBoardMinigame::Reply() const {
    // Captures the mailbox and not `this`, so the reply still works after the match object is
    // gone.
    return [box = mailbox](BoardAction move) { box->Post(move); };
}

void VSBoardMinigame::OnDone(BoardAction move) {
    const int gameId = boardGame->board->state->gameId;
    Log::Info("AI Do Move {}  {} {}", move.cellId, EnumName(move.actionType), gameId);
    // A restart keeps the mailbox, so an answer to the previous game can still arrive and is told
    // apart by its id.
    if (move.gameId != gameId) return Log::Info("Wrong game {}  {}", move.gameId, gameId);
    pendingMove = move;
    doPending = true;
}

void VSBoardMinigame::OnFrame() {
    if (std::exchange(sendWinner, false)) onGameOver(winner());
    // If several answers arrive in one frame, each overwrites `pendingMove` and the last is
    // played.
    for (const BoardAction& answer : mailbox->TakeAll()) OnDone(answer);
    // The flag is cleared before the move is played, so each parked answer is used once.
    if (std::exchange(doPending, false)) PlayPendingMove();
}

void VSBoardMinigame::PlayPendingMove() {
    if (pendingMove.cellId == 0) {
        // A move without a cell isn't played; a random one is requested instead. Its answer also
        // goes through the mailbox, already emptied in this frame, so it is played in the next one
        // at the earliest.
        AI::RandomMoveMaker().GetMove(*boardGame->board, Reply());
    } else if (pendingMove.gameId == boardGame->board->state->gameId) {
        boardGame->DoAction(pendingMove);
    }
}

}  // namespace Vesk::MiniGames::GraphGame
