/*
 * Dials the phone: key clicks arrive through OnKey, pad presses through GamepadControlKeypad, and
 * both go to Dial. Dial either hangs up or enters the digit and refreshes the screen. The outcomes
 * share End, which reports, plays a sound and closes the game.
 */
#include "game/minigames/logic/keypads/phone/keypad_minigame.h"

#include "framework/input/controls_settings.h"
#include "game/minigames/logic/keypads/phone/keypad_button.h"
#include "game/minigames/logic/keypads/phone/keypad_screen.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Keypad {

using namespace Tarnwick::Controls;

PLATFORM_TYPE(KeypadMinigame, CodeMinigame);
PLATFORM_TYPE(GamepadControlKeypad, GamepadToggleMoveControls);

void KeypadMinigame::Describe(Type<KeypadMinigame>& type) {
    type.Field("winAudioEmitter", &KeypadMinigame::winAudioEmitter)
        .Field("loseAudioEmitter", &KeypadMinigame::loseAudioEmitter)
        .Field("hangupAudioEmitter", &KeypadMinigame::hangupAudioEmitter)
        .Field("buttons", &KeypadMinigame::buttons)
        .Field("numberButtons", &KeypadMinigame::numberButtons)
        .Field("screen", &KeypadMinigame::screen);
}

void KeypadMinigame::OnEnable() {
    for (const auto& key : buttons) key->onClick.AddOnce(this, &KeypadMinigame::OnKey);
}

void KeypadMinigame::OnDisable() {
    for (const auto& key : buttons) {
        // The check lets the phone be disabled after a key has gone.
        if (key) key->onClick.Remove(this, &KeypadMinigame::OnKey);
    }
}

void KeypadMinigame::StartGame() {
    MiniGame::StartGame();
    currentString.clear();
    // Shows the emptied entry, so digits from the last call do not linger on the display.
    screen->setVal(currentString);
}

void KeypadMinigame::OnBackClick() {
    MiniGame::OnBackClick();
    End(kHungUp, hangupAudioEmitter.get());
}

void KeypadMinigame::OnKey(KeypadButton& key) {
    Dial(key.buttonValue, &key);
}

void KeypadMinigame::Dial(std::string_view value, KeypadButton* key) {
    // Clicks and pad presses both pass this test, so neither needs its own.
    if (!gameOn) return;
    // Tested before Enter, so that "X" does not become part of the number.
    if (value == kHangUpKey) {
        End(kHungUp, hangupAudioEmitter.get());
        return;
    }

    if (key) key->AudioPlay();
    const Verdict verdict = Enter(value);
    // Drawn before the verdict is acted on, because End closes the game and the last digit would
    // otherwise not reach the screen.
    screen->setVal(currentString);
    if (verdict == Verdict::Right) End(kOpened, winAudioEmitter.get());
    if (verdict == Verdict::Wrong) End(kRefused, loseAudioEmitter.get());
}

// The outcome is reported before the game closes, so listeners hear of it while the phone is still
// open.
void KeypadMinigame::End(int outcome, SoundEmitter* sound) {
    onGameOver(outcome);
    PlayUnlessPlaying(sound);
    CloseGame();
}

KeypadMinigame& GamepadControlKeypad::phone() const {
    return dynamic_cast<KeypadMinigame&>(*minigame);
}

void GamepadControlKeypad::OnCreate() {
    selectables.clear();
    for (const auto& key : phone().numberButtons) selectables.emplace_back(key.get());
    // Decided once, at creation: nothing here enables the control again if the player later leaves
    // the mouse.
    if (ControlsSettings::isMouse()) setEnabled(false);
}

void GamepadControlKeypad::OnSelectStateUse() {
    if (const auto* key = dynamic_cast<KeypadButton*>(selected.get())) phone().Dial(key->buttonValue);
}

void GamepadControlKeypad::OnSelectStateBack() {
    // Goes through Dial like a press of the key, so it does nothing once the game has stopped.
    phone().Dial(KeypadMinigame::kHangUpKey);
}

}  // namespace Vesk::MiniGames::Keypad
