#pragma once

#include <string>

#include "framework/core/declarations.h"
#include "framework/input/gamepad/selectable.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::Prison {

class PrisonMinigame;
class RendererChicken;

/// A key of the prison's keypad. Its node lies below the game's, and also has a `Button` and perhaps a sound.
class KeypadButtonPrison : public Component, public Tarnwick::Controls::ISelectable {
public:
    static void Describe(Type<KeypadButtonPrison>& type);

    std::string buttonValue;  ///< a digit, from 1
    Ref<Node> frame;          ///< Shown while the pad has it selected.

    Event<KeypadButtonPrison&> onClick;
    bool beenPress = false;  ///< It has been used in this attempt.

    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }

    void OnButtonClick();
    void Select(bool selected) override;
    void UpdateSelection();

protected:
    void OnCreate() override;

private:
    Ref<SoundEmitter> audioEvent;
    Ref<Tarnwick::UI::Selector> selector;
    Ref<RendererChicken> rendererChicken;
    Ref<PrisonMinigame> prisonMinigame;
};

}  // namespace Vesk::MiniGames::Prison
