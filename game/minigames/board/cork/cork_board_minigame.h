#pragma once

#include <memory>

#include "framework/core/mini_game.h"
#include "game/boardgame/forward.h"
#include "game/boardgame/model/board_action.h"

namespace Vesk::MiniGames::GraphGame::AI {
class IMoveMaker;
}

namespace Vesk::MiniGames::Cork {

/// The shell of a match without its computer opponent: one person moves for both sides.
class CorkBoardMinigame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<CorkBoardMinigame>& type);

    Ref<GraphGame::GameBoard> boardGame;
    /// For subclasses to play.
    Ref<SoundEmitter> winAudio;
    Ref<SoundEmitter> loseAudio;
    Ref<Animator> winLose;
    bool playOnStart = false;

    /// Has the next frame play `pendingMove`, or a random move when that names no piece.
    bool doPending = false;
    GraphGame::BoardAction pendingMove;
    /// Has the next frame report `winner()` as the outcome.
    bool sendWinner = false;

    int winner() const;

    void StartGame() override;
    void ResetGame() override { Init(); }
    void CloseGame() override;
    /// For a restart button of the scene's own.
    void OnRestarClick() { ResetGame(); }  // NOLINT(bugprone-virtual-near-miss)

    virtual std::shared_ptr<GraphGame::AI::IMoveMaker> CreateMoveMaker(int player);
    /// Follows the start and every turn.
    virtual void WaitAndPlay() {}

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Init();
    void OnTurnOver();
    void PlayPendingMove();
};

}  // namespace Vesk::MiniGames::Cork
