#pragma once

#include <vector>

#include "framework/core/mini_game.h"
#include "platform/audio/sound_emitter.h"

namespace Vesk::MiniGames::DragonButtons {

class CanvasFader;
class DragonButton;

/// A row of buttons that each cycle through five symbols. When all show the solution they light up in turn.
class DragonMinigame : public Tarnwick::Components::MiniGame {
public:
    PLATFORM_MEMBER_ENUM(States, X, Up, Down, Left, Right);

    static void Describe(Type<DragonMinigame>& type);

    std::vector<States> solution;
    std::vector<Ref<DragonButton>> buttons;
    float waitTime = 0.1f;          ///< seconds between two buttons lighting up
    float waitTimeForClose = 0.5f;  ///< and from the last to the outcome
    Ref<CanvasFader> canvasFader;
    Ref<SoundEmitter> onClickAudio;
    Ref<SoundEmitter> onWinAudio;
    Ref<SoundEmitter> electricDome;  ///< a hum that the win ends
    /// A row whose every button the child has turned, and then left alone so long, is judged: a wrong one says no.
    float judgeAfter = 1.5f;

    std::vector<States> selection;

    void StartGame() override;
    /// Reports 1.
    void CloseGame() override;
    void OnBackClick() override;

    void WinGame();
    void Click(DragonButton& button);

private:
    void OnValueChange(States);
    Routine EndSequence();
    Routine Judge();

    RoutineHandle ending;
    RoutineHandle judging;
    std::vector<bool> turned;  ///< each button, since the game began
};

}  // namespace Vesk::MiniGames::DragonButtons
