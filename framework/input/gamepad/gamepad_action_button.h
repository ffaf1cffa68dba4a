#pragma once

#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"

namespace Tarnwick::Controls {

/// Fires a scene event when a command arrives on a layer. It goes on listening while it is disabled.
class GamepadActionButton : public Component {
public:
    static void Describe(Type<GamepadActionButton>& type);

    InputLayer layer = InputLayer::None;
    ActionCommand command = ActionCommand::USE;
    Event<> actionEvent;

    void OnActionCommand(InputLayer eventLayer, ActionCommand eventCommand);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Listen();
};

}  // namespace Tarnwick::Controls
