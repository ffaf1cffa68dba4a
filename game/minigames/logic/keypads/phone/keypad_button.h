#pragma once

#include <string>

#include "framework/input/gamepad/selectable.h"

namespace Platform {
class SoundEmitter;
}

namespace Tarnwick::UI {
class Selector;
}

namespace Vesk::MiniGames::Keypad {

/// A key of the phone. Its node also has a `Button` and the key's sound; the pad's highlight is at or below it.
class KeypadButton : public Component, public Tarnwick::Controls::ISelectable {
public:
    static void Describe(Type<KeypadButton>& type);

    std::string buttonValue;  ///< a digit, or "X" to hang up
    Event<KeypadButton&> onClick;

    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }

    void AudioPlay();
    void Select(bool selected) override;
    void UpdateSelection();

protected:
    void OnCreate() override;

private:
    bool showsSelection() const;

    Ref<SoundEmitter> audioEvent;
    Ref<Tarnwick::UI::Selector> selector;
};

}  // namespace Vesk::MiniGames::Keypad
