#pragma once

#include <optional>

#include "framework/input/input_controller_manager.h"
#include "framework/input/input_layer_manager.h"
#include "platform/input/simulated_input.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Controls {

/// A running scene with the settings, the input singletons and a pad, followed by the test's own nodes.
class InputScene : public TestScene {
public:
    explicit InputScene(const std::string& nodes = "", EngineOptions options = Options())
        : TestScene(R"(
- {name: Settings, GameSettings: {gameSettingsData: game}}
- prefab: input/mapping
- prefab: input/front_end
)" + nodes,
                    std::move(options)) {
        Frames(2);
    }

    std::optional<SimulatedInput::Pad> pad{std::in_place};

    static InputControllerManager& input() { return *InputControllerManager::S(); }
    static InputLayerManager& layers() { return *InputLayerManager::S(); }

    void Press(PadButton button, double seconds = 0.02) {
        pad->SetButton(button, true);
        Run(seconds);
        pad->SetButton(button, false);
        Frames();
    }

    void Push(Vec2 stick, double seconds = 0.02) {
        pad->SetStick(stick);
        Run(seconds);
        pad->SetStick({});
        Frames();
    }

    /// Switches to pad play with a button that means nothing.
    void TakePad() { Press(PadButton::RightStick); }

    void SetFinger(Vec2 position, bool down) {
        if (down) {
            SimulatedInput::PressFinger(position);
        } else {
            SimulatedInput::LiftFinger(position);
        }
        Frames();
    }
};

}  // namespace Tarnwick::Controls
