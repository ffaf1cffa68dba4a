#pragma once

#include <set>

#include "framework/core/mini_game.h"
#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {
class GameControl;
class MouseClickControl;
}  // namespace Vesk::MiniGames::GraphGame

namespace Vesk::MiniGames::GO {

/// The pawn maze. It reports each level as it ends, and leaves it to the scene to choose the next. A level with a
/// lesson shows it as it starts, until the boy's first move or a tap on the card, and again at each start until it has
/// been read once.
class GOMinigame : public Tarnwick::Components::MiniGame {
public:
    static constexpr int kEscaped = 0;
    static constexpr int kCaught = 1;

    static void Describe(Type<GOMinigame>& type);

    std::vector<Ref<GraphGame::LevelInfo>> levels;
    Ref<GraphGame::MouseClickControl> clickControl;
    Ref<GraphGame::GameControl> keyboardControl;
    Ref<SoundEmitter> winAudioEmitter;
    Ref<SoundEmitter> loseAudioEmitter;
    Ref<SoundEmitter> restartLevelAudioEmitter;

    Ref<GraphGame::LevelInfo> activeLevel;

    /// -1 before the first.
    int level() const override;

    void StartGame() override;
    void StartGame(int i);
    void SetLevel(int i);
    /// A closed game stays closed.
    void ResetGame() override;
    void OnRestartClick() override;
    void RefreshControls() override;
    void ResetDescriptors(int index);

private:
    void BindControls();
    void OnGameOver();
    Routine Teach(Ref<GraphGame::LevelInfo> level);
    /// A lesson cut short by leaving the game is shown again on coming back.
    void OnStopping() override;

    RoutineHandle lesson;
    std::set<const GraphGame::LevelInfo*> taught;
};

}  // namespace Vesk::MiniGames::GO
