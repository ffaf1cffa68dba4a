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

    static void Describe(Type<ControlsSettings>& type);

    /// Null while there are no game settings.
    Settings::UserSettings* userSettings() const;
    ControlType controlType() const;

    bool isTouchMouse() const { return isTouch() || isMouse(); }
    bool isNotTouchMouse() const { return !isTouchMouse(); }
    bool isGamePadKeyboard() const;
    bool isNotGamePadKeyboard() const { return !isGamePadKeyboard(); }
    bool isMouse() const { return controlType() == ControlType::Mouse; }
    bool isTouch() const { return controlType() == ControlType::Touch; }

    // These two test the input scheme, not the control type.
    bool isKeyboard() const;
    bool isGamepad() const;

    /// Whether any of the listed kinds of play is on. An empty list allows all.
    bool Supported(const std::vector<ControlType>& types) const;

protected:
    void OnFirstFrame() override;
    int executionOrder() const override { return -1000; }

private:
    Routine LoadUserSettings();
    bool Matches(ControlType type) const;
};

}  // namespace Tarnwick::Controls
