#pragma once

#include <vector>

#include "game/boardgame/scene/level_info.h"
#include "platform/render/sprite_renderer.h"

namespace Vesk::MiniGames::DragonCave {

class DragonGameBoard;

/// A level of the cave: its board, and what the scene shows while it is played.
class DragonLevelInfo : public GraphGame::LevelInfo {
public:
    static void Describe(Type<DragonLevelInfo>& type);

    std::vector<Ref<Node>> realBG;
    std::vector<Ref<Node>> gameBG;
    Ref<Tarnwick::PnC::GameEvents::GameEvent> levelGE;  ///< Set as the level starts.
    bool secondaryGoalAnimation = false;

    DragonGameBoard& board() const;

    /// Reads the board from the scene, and leaves the level hidden.
    void Init();
    void LoadBG(bool show);
    void StartLevel() override;
    void RestartLevel();
};

/// A row of lamps, of which the first `level` are on.
class LevelIndicator : public Component {
public:
    static void Describe(Type<LevelIndicator>& type);

    int level = 0;
    std::vector<Ref<SpriteRenderer>> renderers;
    Color onColor;
    Color offColor;

protected:
    void OnFirstFrame() override;
};

}  // namespace Vesk::MiniGames::DragonCave
