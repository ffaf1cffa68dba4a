/*
 * Reads the player's buttons, stick and pointer once a frame and raises them as events stamped
 * with the current input layer. `OnFrame` first settles whether a press began on a popup, then
 * raises the events, then matches the input scheme to the last active controller. The polling
 * queries read the same `player`, which is null until `OnFirstFrame` looks it up; without it
 * buttons read as a default state and sticks as 0. Overloads with a layer add the mask test of
 * `Hears`.
 */
#include "framework/input/input_controller_manager.h"

#include <algorithm>
#include <array>

#include "framework/core/settings/user_settings.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_layer_manager.h"
#include "framework/input/remapping/layout_helper.h"
#include "platform/input/input.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {
namespace {

using enum ActionCommand;
using Settings::InputScheme;

/// The buttons after USE, in the order in which they are announced, each with the second command it raises.
struct CommandButton {
    ActionCommand command;
    // NONE means that the button raises a single command.
    ActionCommand second = NONE;
};
constexpr std::array<CommandButton, 7> kCommandButtons{
    {{BACK}, {INVENTORY, INFO}, {HINT}, {MENU}, {TOGGLE_LEFT, SKIP}, {TOGGLE_RIGHT, RESTART}, {CHEAT}}};

// CHEAT is not in the list, so its button does not count as a simple key.
constexpr std::array kSimpleKeys{USE, BACK, INVENTORY, HINT, MENU, TOGGLE_LEFT, TOGGLE_RIGHT, INFO, RESTART};

constexpr InputLayer kPopups = InputLayer::MenuPopup | InputLayer::HintsPopup | InputLayer::Debug;
constexpr float kPadDownThreshold = 0.5f;
// Compared with a squared length, which saves the root: it stands for a move of 1e-5.
constexpr float kLeastSquaredMouseMove = 1e-10f;

// Maps the last used device to a scheme. A joystick keeps a pad scheme that is already set, so
// Switch stays Switch, while Touch becomes PC_Gamepad. An unlisted controller type changes
// nothing.
InputScheme SchemeFor(ControllerType controller, InputScheme current) {
    const bool isPadScheme =
        current != InputScheme::Mouse && current != InputScheme::PC_Keyboard && current != InputScheme::Touch;
    // The keyboard plays as a pad does, and the mouse as a finger does.
    switch (controller) {
        case ControllerType::Keyboard: return InputScheme::PC_Gamepad;
        case ControllerType::Mouse: return InputScheme::Touch;
        case ControllerType::Joystick: return isPadScheme ? current : InputScheme::PC_Gamepad;
        default: return current;
    }
}

}  // namespace

PLATFORM_TYPE(InputControllerManager, Component);

void InputControllerManager::Describe(Type<InputControllerManager>& type) {
    type.Field("playerId", &InputControllerManager::playerId)
        .Field("openControlSettingsEvent", &InputControllerManager::openControlSettingsEvent)
        .Operation("ChangeLayout", &InputControllerManager::ChangeLayout)
        .Operation("RemapJP", &InputControllerManager::RemapJP)
        .Operation("CloseControlSettings", &InputControllerManager::CloseControlSettings);
}

InputLayer InputControllerManager::currentLayer() const {
    const InputLayerManager* stack = InputLayerManager::S();
    return stack ? stack->currentLayer() : InputLayer::None;
}

Settings::UserSettings* InputControllerManager::userSettings() const {
    return ControlsSettings::userSettings();
}

bool InputControllerManager::Hears(InputLayer mask) const {
    return InputByLayerHelper::Contains(mask, currentLayer());
}

// Buttons are looked up by the enum's name after merging, so RESTART reads the button named
// TOGGLE_RIGHT. Renaming an `ActionCommand` value would also change the button that is looked up.
ButtonState InputControllerManager::ButtonOf(ActionCommand command) const {
    return player ? player->button(EnumName(MergeCommands(command))) : ButtonState{};
}

ActionCommand InputControllerManager::MergeCommands(ActionCommand command) {
    if (command == SKIP) return TOGGLE_LEFT;
    return command == RESTART ? TOGGLE_RIGHT : command;
}

bool InputControllerManager::IsDown(ActionCommand command) const {
    return ButtonOf(command).held;
}

bool InputControllerManager::IsDown(InputLayer layer, ActionCommand command) const {
    return Hears(layer) && IsDown(command);
}

bool InputControllerManager::IsClick(ActionCommand command) const {
    return ButtonOf(command).pressed;
}

bool InputControllerManager::IsClick(InputLayer layer, ActionCommand command) const {
    return Hears(layer) && IsClick(command);
}

bool InputControllerManager::AnySimpleKeyDown() const {
    return std::ranges::any_of(kSimpleKeys, [this](ActionCommand key) { return ButtonOf(key).pressed; });
}

bool InputControllerManager::AnySimpleKeyDown(InputLayer layer) const {
    return Hears(layer) && AnySimpleKeyDown();
}

bool InputControllerManager::AnySimpleKeyUp() const {
    return std::ranges::any_of(kSimpleKeys, [this](ActionCommand key) { return ButtonOf(key).released; });
}

bool InputControllerManager::AnySimpleKeyUp(InputLayer layer) const {
    return Hears(layer) && AnySimpleKeyUp();
}

float InputControllerManager::GetHorizontalStick() const {
    return player ? player->axis("MoveHorizontal") : 0;
}

float InputControllerManager::GetHorizontalStick(InputLayer layer) const {
    return Hears(layer) ? GetHorizontalStick() : 0;
}

float InputControllerManager::GetVerticalStick() const {
    return player ? player->axis("MoveVertical") : 0;
}

float InputControllerManager::GetVerticalStick(InputLayer layer) const {
    return Hears(layer) ? GetVerticalStick() : 0;
}

bool InputControllerManager::IsPadDown(InputLayer layer, StickDirections direction) const {
    if (!Hears(layer)) return false;
    // An axis with sign 0 is not tested, so a straight direction ignores the other axis and a
    // diagonal needs both. For sign -1 a value of -0.6 gives 0.6 and passes, while -0.5 does not.
    const auto pushed = [](float sign, float value) { return sign == 0 || sign * value > kPadDownThreshold; };
    const Vec2 signs = SignsOf(direction);
    return pushed(signs.x, GetHorizontalStick()) && pushed(signs.y, GetVerticalStick());
}

bool InputControllerManager::MouseIsDown() const {
    return Input::pointerButton().held;
}

bool InputControllerManager::MouseIsClickDown() const {
    return Input::pointerButton().pressed;
}

bool InputControllerManager::MouseIsClickUp() const {
    return Input::pointerButton().released;
}

Vec3 InputControllerManager::mousePosition() const {
    return {Input::pointerPosition(), 0};
}

Vec3 InputControllerManager::mouseAxis() const {
    return {Input::pointerDelta(), 0};
}

// The answer is fixed in the frame of the press and kept until the next press, so the hold and the
// release get the same answer even if the popup has closed by then. `pressFrame` stops a second
// call in that frame from reading a layer that a handler has changed since.
bool InputControllerManager::PressBeganOnPopup() {
    // Whoever asks first in the frame of a press settles the answer, be it a mini-game or this front end.
    if (MouseIsClickDown() && pressFrame != Time::frameCount()) {
        pressFrame = Time::frameCount();
        pressBeganOnPopup = Hears(kPopups);
    }
    return pressBeganOnPopup;
}

void InputControllerManager::ChangeLayout(const std::string& layoutName) {
    OstwinExtras::LayoutHelper::SwitchLayout(0, ControllerType::Joystick, 0, "Default", layoutName, true);
}

void InputControllerManager::RemapJP(bool jp) {
    ChangeLayout(jp ? "PS4JP" : "Default");
}

void InputControllerManager::OpenControlSettings(std::function<void()> onDone) {
    // Stored before the event, so a listener that closes the settings at once still finds the
    // callback.
    onCloseControlSettings = std::move(onDone);
    openControlSettingsEvent();
}

void InputControllerManager::CloseControlSettings() {
    // The callback is taken out before it runs. A second close does not repeat it, and the
    // callback may open the settings again without losing the new one.
    if (const auto onDone = std::exchange(onCloseControlSettings, nullptr)) onDone();
}

void InputControllerManager::OnFirstFrame() {
    Input::setFingerDrivesPointer(true);
    player = InputPlayer::Find(playerId);
    InputMapping::Get().onControllerDisconnected.Add(this, &InputControllerManager::OnControllerDisconnected);
}

void InputControllerManager::OnFrame() {
    // This has to precede `GetInput`, whose handlers may open or close a popup and so change the
    // layer under the press.
    PressBeganOnPopup();
    GetInput();
    CheckControllerChange();
}

void InputControllerManager::GetInput() {
    // The layer is read anew for every event: a handler may have pushed or removed one.
    moveVector = {GetHorizontalStick(), GetVerticalStick()};
    onMovementEvent(currentLayer(), moveVector);

    // USE is handled apart from the table because it alone also reports its release.
    const ButtonState use = ButtonOf(USE);
    if (use.pressed) onActionCommand(currentLayer(), USE);
    if (use.released) onActionCommandUp(currentLayer(), USE);
    for (const auto& [command, second] : kCommandButtons) {
        if (!IsClick(command)) continue;
        onActionCommand(currentLayer(), command);
        // The second command follows in the same frame, but with a fresh layer. If the INVENTORY
        // handler pushes a layer, INFO already carries the new one.
        if (second != NONE) onActionCommand(currentLayer(), second);
    }

    const Vec3 position = mousePosition();
    const Vec3 moved = position - lastMousePosition;
    if (glm::dot(moved, moved) >= kLeastSquaredMouseMove) onMouseMove(currentLayer(), position);
    // Updated even when no event was raised, so the threshold applies to the movement of one frame
    // and not to a sum of tiny ones.
    lastMousePosition = position;
}

void InputControllerManager::CheckControllerChange() {
    const Controller* controller = InputMapping::Get().lastActiveController();
    const Settings::UserSettings* settings = userSettings();
    if (!controller || !settings) return;
    const InputScheme scheme = SchemeFor(controller->type, settings->inputScheme());
    // Only a real change goes on, otherwise listeners would be told of the same scheme every
    // frame.
    if (scheme != settings->inputScheme()) ChangeScheme(scheme);
}

void InputControllerManager::OnControllerDisconnected(const Controller& /*controller*/) {
    // Touch is the fallback for any lost controller. `CheckControllerChange` can replace it on a
    // later frame, according to the last active controller.
    ChangeScheme(InputScheme::Touch);
}

void InputControllerManager::ChangeScheme(InputScheme scheme) {
    // The setting is written before the event, so listeners that read it see the new scheme. The
    // event is raised even when there are no settings.
    if (Settings::UserSettings* settings = userSettings()) settings->SetInputScheme(scheme);
    onInputControlChange(scheme);
}

}  // namespace Tarnwick::Controls
