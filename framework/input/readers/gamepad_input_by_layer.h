#pragma once

#include <vector>

#include "framework/input/input_event.h"
#include "framework/input/input_layer.h"
#include "framework/input/stick_directions.h"

namespace Tarnwick::Controls {

class AGamepadControls;

/// Puts the input-layer test in front of a pad reader. A query that takes a layer mask answers false or 0 unless the
/// mask holds the current layer.
class GamepadInputByLayer : public Component {
public:
    using StickDirections = Controls::StickDirections;

    static void Describe(Type<GamepadInputByLayer>& type);

    Event<InputLayer, InputEvent> onInputEvent;
    Event<InputLayer, Vec2> onMovementEvent;

    AGamepadControls* GamePadControls() const { return gamePadControls; }
    void setGamePadControls(AGamepadControls* reader);

    InputLayer currentLayer() const;
    Vec2 moveVector() const;
    float GetHorizontalStick(InputLayer layer) const;
    float GetVerticalStick(InputLayer layer) const;

    bool IsClick(GamepadButton button) const;
    bool IsClickDown(GamepadButton button) const;
    bool IsClick(InputLayer layer, GamepadButton button) const;
    bool IsClickDown(InputLayer layer, GamepadButton button) const;
    bool IsClickDown(InputLayer layer, const std::vector<GamepadButton>& buttons) const;
    bool IsClickUp(InputLayer layer, GamepadButton button) const;

    bool AnySimpleKeyDown(InputLayer layer) const;
    bool AnySimpleKeyClick(InputLayer layer) const;
    bool AnySimpleKeyUp(InputLayer layer) const;

    /// Whether a push in this direction began this frame. Unlike the rest, it answers on any layer.
    bool IsPadDown(InputLayer layer, StickDirections direction) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Hears(InputLayer mask) const;
    void Register();
    void Unregister();
    void ForwardInput(InputEvent event) const;
    void ForwardMovement(Vec2 stick) const;

    Ref<AGamepadControls> gamePadControls;
};

}  // namespace Tarnwick::Controls
