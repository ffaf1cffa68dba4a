#pragma once

#include "framework/core/mini_game.h"
#include "game/boardgame/ai/move_maker.h"

namespace Vesk::MiniGames::GraphGame {

/// A match against the computer on one board. Searches answer into a mailbox, which the main thread empties once a
/// frame, so no worker ever touches the game itself.
class VSBoardMinigame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<VSBoardMinigame>& type);

    VSBoardMinigame();

    Ref<GameBoard> boardGame;
    /// The computer's sides. The first chooses the move maker.
    std::vector<int> aiPlayers;
    /// For subclasses to play.
    Ref<SoundEmitter> winAudio;
    Ref<SoundEmitter> loseAudio;
    /// Put into its state "None" when a match starts.
    Ref<Animator> winLose;
    bool playOnStart = false;

    std::shared_ptr<AI::IMoveMaker> ai;
    /// An answer waits to be queued.
    bool doPending = false;
    BoardAction pendingMove;
    /// Has the next frame report `winner()` as the outcome.
    bool sendWinner = false;

    int winner() const;

    void StartGame() override;
    /// Restarts the board, but does not ask the computer to open.
    void ResetGame() override { Init(); }
    /// Answers that are still on their way are lost.
    void CloseGame() override;
    void Init();

    virtual std::shared_ptr<AI::IMoveMaker> CreateMoveMaker(int playerId);
    /// Asks the computer, if it is its turn.
    virtual void WaitAndPlay();
    void OnTurnOver();
    /// Parks an answer, unless it was made for an earlier game. Main thread only: give a move maker `Reply()`.
    void OnDone(BoardAction move);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Leads to `OnDone`, from any thread and however late.
    AI::IMoveMaker::OnDone Reply() const;

private:
    class Mailbox;

    void PlayPendingMove();

    std::shared_ptr<Mailbox> mailbox;
};

}  // namespace Vesk::MiniGames::GraphGame
