#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/input/control_type.h"

namespace Tarnwick::Settings {
class UserSettings;
}

namespace Tarnwick::Controls {

/// Answers which kind of play is on: pointer, or pad and keyboard. It keeps no state of its own.
class ControlsSettings : public Utils::AutoSingleton<ControlsSettings> {
public:
    using ControlType = Controls::ControlType;

    /// Makes the layer stack log its contents on every change.
    static constexpr bool debug = false;

    /// Null while there are no game settings.
    static Settings::UserSettings* userSettings();
    static ControlType controlType();

    static bool isTouchMouse() { return isTouch() || isMouse(); }
    static bool isNotTouchMouse() { return !isTouchMouse(); }
    static bool isGamePadKeyboard();
    static bool isNotGamePadKeyboard() { return !isGamePadKeyboard(); }
    static bool isMouse() { return controlType() == ControlType::Mouse; }
    static bool isTouch() { return controlType() == ControlType::Touch; }

    // These two test the input scheme, not the control type.
    static bool isKeyboard();
    static bool isGamepad();

    /// Whether any of the listed kinds of play is on. An empty list allows all.
    static bool Supported(const std::vector<ControlType>& types);

protected:
    void OnFirstFrame() override;
    int executionOrder() const override { return -1000; }

private:
    Routine LoadUserSettings();
    static bool Matches(ControlType type);
};

}  // namespace Tarnwick::Controls
