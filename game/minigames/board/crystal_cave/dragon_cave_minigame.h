#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/mini_game.h"

namespace Vesk::MiniGames::DragonCave {

class DragonLevelInfo;

/// The crystal cave: levels played in order, in step with the level's timeline. The game jumps to a marker when a level
/// is entered or solved, and the timeline answers with `RenderRays` and `NextLevel`. It reports no outcome: its end is
/// a flag and a third marker.
class DragonCaveMinigame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<DragonCaveMinigame>& type);

    std::vector<Ref<DragonLevelInfo>> levels;
    Ref<Tarnwick::Timeline::TimelineController> timelineController;
    Ref<Tarnwick::PnC::GameEvents::GameEvent> winGameEvent;
    std::string levelEnterMarker;
    std::string advanceMarker;
    std::string winGameMarker;

    Ref<DragonLevelInfo> activeLevel;

    /// -1 when none is active.
    int level() const override;
    bool loadingLevel() const { return levelSwitch.running(); }
    std::vector<std::string> timelineMarkers() const;

    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

    void StartGame() override;
    /// Reads every level from the scene anew, and starts with that one.
    void StartGame(int i);
    void ResetGame() override;
    void OnRestartClick() override;
    void RefreshControls() override;

    void SetLevel(int i);
    /// Does nothing until the board is won.
    void NextLevel();
    void RenderRays();
    void ResetDescriptors(int i);

private:
    DragonLevelInfo& LevelAt(int i) const;
    Routine SwitchLevel(int i);
    void ClearLevel();
    void HandBoardToControls();
    void OnGameOver();

    RoutineHandle levelSwitch;
    int comingLevel = 0;  ///< Where `levelSwitch` leads.
};

}  // namespace Vesk::MiniGames::DragonCave
