#pragma once

#include "game/boardgame/vs_board_minigame.h"

namespace Vesk::MiniGames::FoxAndGeese {

/// The match of fox and geese. The outcome is the winner's index, so the player's geese win with 1.
class FoxGameController : public GraphGame::VSBoardMinigame {
public:
    static void Describe(Type<FoxGameController>& type);

    /// Run by the HUD's info button.
    Ref<Tarnwick::PnC::Interactions::Interaction> infoInteraction;

    bool inFinish = false;  ///< The end sequence is running.
    bool firstTime = true;
    int counter = 0;  ///< Restarts so far.

    void StartGame() override;
    /// Also ends the end sequence, which would otherwise walk the next match's fox.
    void CloseGame() override;
    void OnRestartClick() override;
    void OnInfoClick() override;
    /// Throws for a player that is neither side.
    std::shared_ptr<GraphGame::AI::IMoveMaker> CreateMoveMaker(int playerId) override;
    void WaitAndPlay() override;

private:
    Routine FinishOff();
    Routine WalkFoxHome();
    /// Makes the fox's next step legal although the match is over; false when it has none.
    bool LetFoxStep();

    RoutineHandle finish;
};

}  // namespace Vesk::MiniGames::FoxAndGeese
