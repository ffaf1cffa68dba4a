/*
 * Decides what a press on a prison key comes to: ignored, kept until the chicken is free, or
 * passed on through onClick. Mouse clicks, pad presses and kept keys all enter by OnButtonClick,
 * so a kept key is checked afresh when its turn comes.
 */
#include "game/minigames/logic/keypads/prison/keypad_button_prison.h"

#include "framework/ui/selectors/selector.h"
#include "game/minigames/logic/keypads/prison/prison_minigame.h"
#include "game/minigames/logic/keypads/prison/renderer_chicken.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/widgets/button.h"

namespace Vesk::MiniGames::Prison {

PLATFORM_TYPE(KeypadButtonPrison, Component);

void KeypadButtonPrison::Describe(Type<KeypadButtonPrison>& type) {
    type.Field("buttonValue", &KeypadButtonPrison::buttonValue).Field("frame", &KeypadButtonPrison::frame);
}

void KeypadButtonPrison::OnCreate() {
    audioEvent = node().Get<SoundEmitter>();
    selector = node().FindBelow<Tarnwick::UI::Selector>(Search::IncludeInactive);
    // The chicken and the game are used unchecked later, so both must sit above this node.
    rendererChicken = node().FindAbove<RendererChicken>();
    prisonMinigame = node().FindAbove<PrisonMinigame>();
    frame->SetActive(false);
    if (auto* button = node().Get<Button>()) button->onClick.AddOnce(this, &KeypadButtonPrison::OnButtonClick);
}

void KeypadButtonPrison::OnButtonClick() {
    if (!prisonMinigame->gameOn || beenPress) return;
    // A child taps on while the chicken still jumps: the key waits for her.
    if (!rendererChicken->canBePress) return rendererChicken->Keep(*this);
    if (audioEvent) audioEvent->Play();
    frame->SetActive(false);
    onClick(*this);
    // Stays set until RendererChicken::Init clears it. With one key for each digit, a solution
    // therefore cannot repeat one: "1123" could not be entered.
    beenPress = true;
}

void KeypadButtonPrison::Select(bool selected) {
    const bool playing = prisonMinigame->gameOn;
    if (playing && selector) selector->Select(selected);
    // When the game is not running the selector is left as it is, but the frame is hidden even if
    // selection is asked for.
    frame->SetActive(playing && selected);
}

void KeypadButtonPrison::UpdateSelection() {
    if (selector) selector->UpdateSelection();
}

}  // namespace Vesk::MiniGames::Prison
