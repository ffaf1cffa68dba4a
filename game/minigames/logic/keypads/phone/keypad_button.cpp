/*
 * Turns a click on the node's Button into the key's own onClick event, which carries the key so
 * that one handler can serve them all.
 */
#include "game/minigames/logic/keypads/phone/keypad_button.h"

#include "framework/input/controls_settings.h"
#include "framework/ui/selectors/selector.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/widgets/button.h"

namespace Vesk::MiniGames::Keypad {

PLATFORM_TYPE(KeypadButton, Component);

void KeypadButton::Describe(Type<KeypadButton>& type) {
    type.Field("buttonValue", &KeypadButton::buttonValue).ShortForm("buttonValue");
}

void KeypadButton::OnCreate() {
    audioEvent = node().Get<SoundEmitter>();
    // Inactive nodes are searched too, or a highlight that starts switched off would not be found.
    selector = node().FindBelow<Tarnwick::UI::Selector>(Search::IncludeInactive);
    if (auto* button = node().Get<Button>()) button->onClick.Add(this, [this] { onClick(*this); });
}

void KeypadButton::AudioPlay() {
    // Unlike PlayUnlessPlaying, this calls Play even while the last tone rings.
    if (audioEvent) audioEvent->Play();
}

bool KeypadButton::showsSelection() const {
    // Checks the selector as well, so both callers can use it without a test of their own.
    return selector && !Tarnwick::Controls::ControlsSettings::isMouse();
}

void KeypadButton::Select(bool selected) {
    if (showsSelection()) selector->Select(selected);
}

void KeypadButton::UpdateSelection() {
    if (showsSelection()) selector->UpdateSelection();
}

}  // namespace Vesk::MiniGames::Keypad
