#pragma once

#include "game/minigames/board/cork/cork_board_minigame.h"

namespace Tarnwick::ClipRefs {
class ClipRef;
}

namespace Vesk::MiniGames::Cork {

/// The paper crabs on the boy's cork board. Whichever side lines up the fourth is the outcome.
class CorkMiniGame : public CorkBoardMinigame {
public:
    static void Describe(Type<CorkMiniGame>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> tutorialClip;

    bool tutorialPlaying = false;

    void StartGame() override;
    void CloseGame() override;
    void WaitAndPlay() override;
    void ShowTutorial() { Start(Tutorial()); }

protected:
    /// It neither starts by itself nor refreshes its controls on a change of device.
    void OnFirstFrame() override { Clear(); }

private:
    Routine Tutorial();
    Routine Report(int outcome);

    RoutineHandle report;
};

}  // namespace Vesk::MiniGames::Cork
