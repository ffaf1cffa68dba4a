#pragma once

#include <vector>

#include "framework/input/gamepad/gamepad_toggle_move_controls.h"
#include "game/minigames/logic/keypads/code_minigame.h"

namespace Vesk::MiniGames::Keypad {

class KeypadButton;
class KeypadScreen;

/// The phone. Every outcome comes at once, and the game then closes itself.
class KeypadMinigame : public CodeMinigame {
public:
    static constexpr int kHungUp = 2;
    static constexpr std::string_view kHangUpKey = "X";

    static void Describe(Type<KeypadMinigame>& type);

    KeypadMinigame() { solution = "1234567"; }

    Ref<SoundEmitter> winAudioEmitter;
    Ref<SoundEmitter> loseAudioEmitter;
    Ref<SoundEmitter> hangupAudioEmitter;
    std::vector<Ref<KeypadButton>> buttons;        ///< every key
    std::vector<Ref<KeypadButton>> numberButtons;  ///< those the pad can select
    Ref<KeypadScreen> screen;

    void StartGame() override;
    void OnBackClick() override;
    /// Without a `key` to sound, dialling is silent.
    void Dial(std::string_view value, KeypadButton* key = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(KeypadButton& key);
    void End(int outcome, SoundEmitter* sound);
};

/// Pad play on the phone: USE dials the selected key and BACK hangs up.
class GamepadControlKeypad : public Tarnwick::Controls::GamepadToggleMoveControls {
protected:
    void OnCreate() override;
    void OnSelectStateUse() override;
    void OnSelectStateBack() override;

private:
    KeypadMinigame& phone() const;
};

}  // namespace Vesk::MiniGames::Keypad
