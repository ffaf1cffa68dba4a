#pragma once

#include <vector>

#include "game/boardgame/scene/level_info.h"

namespace Platform {
class Puppet;
}

namespace Tarnwick::ClipRefs {
class FlimmerClipRef;
}

namespace Vesk::MiniGames::ClockGame {

class ClockGameBoard;
class ClockLevelsSlider;

/// The gear clock: its levels in a row, and a face that comes a little more to life with each. Leaving keeps the level.
class ClockGame : public GraphGame::MinigameGraph {
public:
    static constexpr int kSolved = 0;
    static constexpr int kLeft = 1;

    static void Describe(Type<ClockGame>& type);

    std::vector<Ref<ClockGameBoard>> levels;
    Ref<ClockLevelsSlider> levelSlider;
    int currentLevel = 0;
    /// The face. Its sequence "1" plays when the first level is solved, and so on.
    Ref<Puppet> flimmerClip;
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> tutorialFlimmerToech;

    ClockGameBoard& gameBoard() const;
    bool resetOnClose() const override { return false; }
    int level() const override { return currentLevel; }

    /// Has every level read its pieces from where they now stand.
    void Init();
    void StartGame() override;
    void ResetGame() override;
    void OnBackClick() override { onGameOver(kLeft); }
    void LoadLevel(int level);
    void LoadLevel() { LoadLevel(currentLevel); }

protected:
    void OnFrame() override;

private:
    static constexpr int kNoLevel = -1;

    void UnloadLevel();
    void BindControls();
    void RestartBoard();
    void ShowFace();
    void ShowTutorial();
    void OnGameOver();
    Routine GoOn();

    Ref<Tarnwick::ClipRefs::FlimmerClipRef> tutorialFlimmer;
    int loadedLevel = kNoLevel;
    double startGameTime = 0;
};

}  // namespace Vesk::MiniGames::ClockGame
