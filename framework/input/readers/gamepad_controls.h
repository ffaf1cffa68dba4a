#pragma once

#include <vector>

#include "framework/input/input_event.h"
#include "framework/input/readers/axis_as_button.h"
#include "platform/input/button_state.h"

namespace Tarnwick::Controls {

/// A reader of the pad by the place of its buttons, for what must not follow the player's bindings.
class AGamepadControls : public Component {
public:
    Event<InputEvent> onInputEvent;
    Event<Vec2> onMovementEvent;
    bool AnySimpleKeyClick = false;  ///< A face button went down this frame; holding it does not count.
    bool AnySimpleKeyWasClick = false;

    bool AnySimpleKeyDown() const { return AnySimpleKeyClick && !AnySimpleKeyWasClick; }
    bool AnySimpleKeyUp() const { return !AnySimpleKeyClick && AnySimpleKeyWasClick; }

    /// Whether the button is held.
    virtual bool IsClick(GamepadButton button) const = 0;
    virtual bool IsClickDown(GamepadButton button) const = 0;
    virtual bool IsClickUp(GamepadButton button) const = 0;
    virtual float GetHorizontalStick() const = 0;
    virtual float GetVerticalStick() const = 0;
};

/// Reads the named pad buttons, and makes four direction buttons of the two axes.
class GamepadControls : public AGamepadControls {
public:
    static void Describe(Type<GamepadControls>& type);

    GamepadControls();

    bool IsClick(GamepadButton button) const override;
    bool IsClickDown(GamepadButton button) const override;
    bool IsClickUp(GamepadButton button) const override;
    float GetHorizontalStick() const override;
    float GetVerticalStick() const override;

    bool anyMainKeydown() const;
    /// Logs every key that went down this frame.
    void DebugIsPressedDown() const;

protected:
    void OnFrame() override;

private:
    ButtonState StateOf(GamepadButton button) const;
    void RaiseButtonEvents();

    std::vector<std::pair<GamepadButton, AxisAsButton>> joypadEvents;
};

}  // namespace Tarnwick::Controls
