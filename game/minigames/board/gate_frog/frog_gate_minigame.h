#pragma once

#include "game/boardgame/vs_board_minigame.h"

namespace Platform {
class VirtualCamera;
}

namespace Vesk::MiniGames::GateFrog {

/// Two children chase the computer's frog. Only they can win, so the outcome is always 0.
class FrogGateMinigame : public GraphGame::VSBoardMinigame {
public:
    static void Describe(Type<FrogGateMinigame>& type);

    /// Shown while the player may move.
    Ref<Node> canPlayGO;
    Ref<Tarnwick::ClipRefs::ClipRef> tutorialClip;
    Ref<SoundEmitter> tutorialAudio;
    /// Is made to follow the frog.
    Ref<VirtualCamera> endCameraShot;

    bool tutorialPlaying = false;
    bool showedTutorial = false;
    bool waitAndOver = false;

    bool resetOnClose() const override { return false; }
    void StartGame() override;
    /// The game keeps its input layer, so only a cut-scene and the next level may follow it.
    void CloseGame() override {}
    void RefreshControls() override;
    void OnRestartClick() override;
    void OnInfoClick() override;
    std::shared_ptr<GraphGame::AI::IMoveMaker> CreateMoveMaker(int playerId) override;
    void WaitAndPlay() override;

    void ShowTutorial();
    void RestartGame();

private:
    bool over() const;
    /// No move has been played since `lessonStep` of game `lessonGame`.
    bool NotMovedYet(int lessonGame, int lessonStep) const;
    void AllowPlay(bool allow);
    Routine ShowFirstTutorial();
    Routine PlayTutorialClip();
    Routine EndTutorial();
    Routine ReportWin();

    RoutineHandle lesson;
};

}  // namespace Vesk::MiniGames::GateFrog
