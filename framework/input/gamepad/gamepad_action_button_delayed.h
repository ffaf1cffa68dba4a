#pragma once

#include <optional>

#include "framework/core/utils/duration.h"
#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"
#include "framework/input/input_scheme.h"

namespace Tarnwick::Controls {

/// A hold-to-confirm button: its event fires once the command's button has been held for `time`.
class GamepadActionButtonDelayed : public Component {
public:
    static void Describe(Type<GamepadActionButtonDelayed>& type);

    InputLayer layer = InputLayer::None;
    ActionCommand command = ActionCommand::USE;
    Event<> actionEvent;
    float time = 1;          // seconds
    Event<> onClick;         ///< A hold started.
    Event<> onUnClick;       ///< A hold ended, completed or not.
    bool isEnabled = false;  ///< Set by the owner; holds start only while it is true.

    /// Time held over `time`, not clamped; 0 when no hold runs.
    float f() const;
    bool showing() const { return showing_; }

    void OnActionCommand(InputLayer eventLayer, ActionCommand eventCommand);
    void OnInputInputSchemeChange(Settings::InputScheme scheme);
    void UnClick();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Listen();
    Routine CheckDelay();

    std::optional<Utils::Duration> duration;
    bool shouldBreak = false;
    int serial = 0;
    bool showing_ = false;
};

}  // namespace Tarnwick::Controls
