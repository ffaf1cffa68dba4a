#pragma once

#include <string>
#include <vector>

#include "framework/core/mini_game.h"
#include "framework/input/gamepad/gamepad_toggle_move_controls.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::Prison {

class KeypadButtonPrison;
class RendererChicken;

/// The prison's keypad, whose keys a chicken pecks, each once in an attempt. The right code reports 0 and closes the
/// game; a wrong one reports 1 and leaves it switched off, for its host to close.
class PrisonMinigame : public Tarnwick::Components::MiniGame {
public:
    static void Describe(Type<PrisonMinigame>& type);

    Ref<SoundEmitter> winAudioEmitter;   ///< optional
    Ref<SoundEmitter> loseAudioEmitter;  ///< optional
    std::vector<Ref<KeypadButtonPrison>> buttons;
    std::string solution = "1234";
    /// The whole keypad, with "right_code" and "wrong_code2".
    Ref<Tarnwick::ClipRefs::ClipRef> allButton;
    Ref<Node> buttonCon;  ///< Holds the keys.

    Event<KeypadButtonPrison&> onValueClick;

    std::string currentSolution;  ///< The entry so far. It is kept between visits.
    Ref<RendererChicken> rendererChicken;
    bool inSequenceEnd = false;

    void OnBackClick() override;
    void OnRestartClick() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// From the press that completes the right code until the outcome.
    bool opening() const { return inSequenceEnd || currentSolution == solution; }
    void OnKey(KeypadButtonPrison& key);
    Routine Judge(Ref<KeypadButtonPrison> key);
    Routine Open();
    Routine Refuse();
};

/// Pad play on the prison's keypad: USE has the selected key pecked.
class GamepadControlKeypadPrison : public Tarnwick::Controls::GamepadToggleMoveControls {
protected:
    void OnCreate() override;
    void OnSelectStateUse() override;
};

}  // namespace Vesk::MiniGames::Prison
