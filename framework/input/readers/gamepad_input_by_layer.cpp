/*
 * Stands between a pad reader and code that cares about input layers. Events come in from the
 * reader, gain the current layer as an extra argument and go out again, so listeners decide for
 * themselves whether to react. Queries with a mask, IsPadDown apart, ask Hears first and touch the
 * reader only if it agrees. A reader must be set before querying buttons or sticks, since the test
 * for a missing one is in Register and Unregister.
 */
#include "framework/input/readers/gamepad_input_by_layer.h"

#include <algorithm>

#include "framework/input/input_layer_manager.h"
#include "framework/input/readers/gamepad_controls.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(GamepadInputByLayer, Component);

void GamepadInputByLayer::Describe(Type<GamepadInputByLayer>& type) {
    type.Field("gamePadControls", &GamepadInputByLayer::gamePadControls);
}

// The old reader has to be let go before the field changes, because Unregister finds it through
// that field; otherwise the old reader would go on sending events here.
void GamepadInputByLayer::setGamePadControls(AGamepadControls* reader) {
    Unregister();
    gamePadControls = reader;
    Register();
}

void GamepadInputByLayer::OnEnable() {
    Register();
}

void GamepadInputByLayer::OnDisable() {
    Unregister();
}

void GamepadInputByLayer::Register() {
    if (!gamePadControls) return;
    // AddOnce matters because both OnEnable and setGamePadControls lead here, and a second
    // subscription would forward every event twice.
    gamePadControls->onInputEvent.AddOnce(this, &GamepadInputByLayer::ForwardInput);
    gamePadControls->onMovementEvent.AddOnce(this, &GamepadInputByLayer::ForwardMovement);
}

void GamepadInputByLayer::Unregister() {
    if (!gamePadControls) return;
    gamePadControls->onInputEvent.RemoveAll(this);
    gamePadControls->onMovementEvent.RemoveAll(this);
}

void GamepadInputByLayer::ForwardInput(InputEvent event) const {
    onInputEvent(currentLayer(), event);
}

void GamepadInputByLayer::ForwardMovement(Vec2 stick) const {
    onMovementEvent(currentLayer(), stick);
}

InputLayer GamepadInputByLayer::currentLayer() const {
    const InputLayerManager* stack = InputLayerManager::S();
    // Without a layer manager the layer is None, for queries and forwarded events alike.
    return stack ? stack->currentLayer() : InputLayer::None;
}

bool GamepadInputByLayer::Hears(InputLayer mask) const {
    return InputByLayerHelper::Contains(mask, currentLayer());
}

Vec2 GamepadInputByLayer::moveVector() const {
    return {GetHorizontalStick(InputLayer::All), GetVerticalStick(InputLayer::All)};
}

float GamepadInputByLayer::GetHorizontalStick(InputLayer layer) const {
    return Hears(layer) ? gamePadControls->GetHorizontalStick() : 0;
}

float GamepadInputByLayer::GetVerticalStick(InputLayer layer) const {
    return Hears(layer) ? gamePadControls->GetVerticalStick() : 0;
}

bool GamepadInputByLayer::IsClick(GamepadButton button) const {
    return gamePadControls->IsClick(button);
}

bool GamepadInputByLayer::IsClickDown(GamepadButton button) const {
    return gamePadControls->IsClickDown(button);
}

bool GamepadInputByLayer::IsClick(InputLayer layer, GamepadButton button) const {
    return Hears(layer) && IsClick(button);
}

bool GamepadInputByLayer::IsClickDown(InputLayer layer, GamepadButton button) const {
    return Hears(layer) && IsClickDown(button);
}

bool GamepadInputByLayer::IsClickDown(InputLayer layer, const std::vector<GamepadButton>& buttons) const {
    // An empty list gives false, and the search stops at the first button that went down.
    return Hears(layer) && std::ranges::any_of(buttons, [this](GamepadButton button) { return IsClickDown(button); });
}

bool GamepadInputByLayer::IsClickUp(InputLayer layer, GamepadButton button) const {
    return Hears(layer) && gamePadControls->IsClickUp(button);
}

bool GamepadInputByLayer::AnySimpleKeyDown(InputLayer layer) const {
    return Hears(layer) && gamePadControls->AnySimpleKeyDown();
}

bool GamepadInputByLayer::AnySimpleKeyClick(InputLayer layer) const {
    return Hears(layer) && gamePadControls->AnySimpleKeyClick;
}

bool GamepadInputByLayer::AnySimpleKeyUp(InputLayer layer) const {
    return Hears(layer) && gamePadControls->AnySimpleKeyUp();
}

bool GamepadInputByLayer::IsPadDown(InputLayer /*layer*/, StickDirections direction) const {
    const Vec2 signs = SignsOf(direction);
    // For a push straight up, signs.x is 0 and across becomes JoypadRight, but the test on signs.x
    // returns before across is used.
    const GamepadButton across = signs.x < 0 ? GamepadButton::JoypadLeft : GamepadButton::JoypadRight;
    const GamepadButton along = signs.y < 0 ? GamepadButton::JoypadDown : GamepadButton::JoypadUp;
    if (signs.y == 0) return IsClickDown(across);
    if (signs.x == 0) return IsClickDown(along);
    // A diagonal begins when its second half arrives: for up and right, with signs (1, 1), either
    // JoypadUp goes down while JoypadRight is held, or the other way round.
    return (IsClickDown(along) && IsClick(across)) || (IsClick(along) && IsClickDown(across));
}

}  // namespace Tarnwick::Controls
