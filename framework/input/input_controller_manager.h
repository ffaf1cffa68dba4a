#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"
#include "framework/input/input_scheme.h"
#include "framework/input/stick_directions.h"
#include "platform/input/button_state.h"

namespace Platform {
class Controller;
class InputPlayer;
}  // namespace Platform

namespace Tarnwick::Settings {
class UserSettings;
}

namespace Tarnwick::Controls {

/// The input front end. Once a frame it turns the player's actions into commands, each stamped with the top input
/// layer, and it keeps the input scheme on the device that was used last.
class InputControllerManager : public Utils::AutoSingleton<InputControllerManager> {
public:
    static void Describe(Type<InputControllerManager>& type);

    Event<InputLayer, Vec2> onMovementEvent;  ///< Every frame, also with the stick at rest.
    Event<InputLayer, Vec3> onMouseMove;
    Event<InputLayer, ActionCommand> onActionCommand;
    Event<InputLayer, ActionCommand> onActionCommandUp;  ///< Raised for `USE` only.
    Event<Settings::InputScheme> onInputControlChange;
    int playerId = 0;
    Vec2 moveVector{0, 0};
    Event<> openControlSettingsEvent;

    InputLayer currentLayer() const;
    Settings::UserSettings* userSettings() const;

    // A query that takes a layer mask answers false or 0 unless the mask holds the current layer.

    bool IsDown(ActionCommand command) const;
    bool IsDown(InputLayer layer, ActionCommand command) const;
    /// Whether the command's button went down this frame.
    bool IsClick(ActionCommand command) const;
    bool IsClick(InputLayer layer, ActionCommand command) const;
    /// The command whose button also raises this one.
    static ActionCommand MergeCommands(ActionCommand command);

    bool AnySimpleKeyDown() const;
    bool AnySimpleKeyDown(InputLayer layer) const;
    bool AnySimpleKeyUp() const;
    bool AnySimpleKeyUp(InputLayer layer) const;

    float GetHorizontalStick() const;
    float GetHorizontalStick(InputLayer layer) const;
    float GetVerticalStick() const;
    float GetVerticalStick(InputLayer layer) const;
    /// Whether the stick is held more than half way in a direction.
    bool IsPadDown(InputLayer layer, StickDirections direction) const;

    // These test no layer. Mini-games read `MiniGamePointer` instead.

    bool MouseIsDown() const;
    bool MouseIsClickDown() const;
    bool MouseIsClickUp() const;
    Vec3 mousePosition() const;
    Vec3 mouseAxis() const;
    /// Whether a menu, a hint or the cheat screen was on top when the pointer's latest press began.
    bool PressBeganOnPopup();

    void ChangeLayout(const std::string& layoutName);
    void RemapJP(bool jp);

    void OpenControlSettings(std::function<void()> onDone);
    void CloseControlSettings();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void GetInput();
    void CheckControllerChange();
    void OnControllerDisconnected(const Controller& controller);
    void ChangeScheme(Settings::InputScheme scheme);
    bool Hears(InputLayer mask) const;
    ButtonState ButtonOf(ActionCommand command) const;

    InputPlayer* player = nullptr;
    std::function<void()> onCloseControlSettings;
    Vec3 lastMousePosition{0, 0, 0};
    int pressFrame = -1;
    bool pressBeganOnPopup = false;
};

}  // namespace Tarnwick::Controls
