#pragma once

#include "game/boardgame/vs_board_minigame.h"

namespace Vesk::MiniGames::Crabs {

/// The crab match: the player's white crabs against the computer, which looks less far ahead the more it has won.
/// The outcome is the winner's index.
class CrabMinigame : public GraphGame::VSBoardMinigame {
public:
    static void Describe(Type<CrabMinigame>& type);

    int depth = 3;  ///< of the search, from the next start on
    Ref<Tarnwick::ClipRefs::ClipRef> tutorialClip;
    Ref<SoundEmitter> levelMusic;
    Ref<SoundEmitter> resetAudio;     ///< optional
    Ref<SoundEmitter> tutorialAudio;  ///< optional
    /// Optional. Active while the match can be played or restarted.
    Ref<Node> canPlayGO;

    int loseCount = 0;  ///< Matches lost or given up.
    bool showedTutorial = false;
    bool waitAndOver = false;

    bool tutorialPlaying() const { return tutorialPlaying_; }
    bool resetOnClose() const override { return false; }

    void StartGame() override;
    void Skip() override;
    void RefreshControls() override;
    void OnRestartClick() override;
    void OnInfoClick() override { ShowTutorial(); }
    std::shared_ptr<GraphGame::AI::IMoveMaker> CreateMoveMaker(int playerId) override;
    void WaitAndPlay() override;
    void ShowTutorial();

protected:
    void OnFirstFrame() override;

private:
    Routine PlayTutorialClip();
    Routine EndTutorial();
    Routine WaitAndOver(float delay);
    void CountLoss();
    void HandOutBoard();
    void AllowPlay(bool allow);

    bool tutorialPlaying_ = false;
    RoutineHandle lesson;
};

}  // namespace Vesk::MiniGames::Crabs
