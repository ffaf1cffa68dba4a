/*
 * Works out the current kind of play afresh on each call, from two sources: the control type held
 * by the game settings and the input scheme held by the user settings. Most queries compare the
 * control type, while the keyboard and gamepad tests look at the scheme. As a component, it waits
 * for the user settings to appear and then has them load.
 */
#include "framework/input/controls_settings.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/settings/game_settings.h"
#include "framework/core/settings/user_settings.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {
namespace {

using Settings::GameSettings;
using Settings::InputScheme;

bool SchemeIsOneOf(std::initializer_list<InputScheme> schemes) {
    const Settings::UserSettings* settings = ControlsSettings::userSettings();
    // Without user settings the answer is false for any scheme, so the keyboard and gamepad tests
    // both fail while controlType() still falls back to GamePadOrKeyboard.
    return settings && std::ranges::count(schemes, settings->inputScheme()) > 0;
}

}  // namespace

PLATFORM_TYPE(ControlsSettings, Component);

Settings::UserSettings* ControlsSettings::userSettings() {
    GameSettings* settings = GameSettings::instance();
    return settings ? settings->userSettings.get() : nullptr;
}

ControlType ControlsSettings::controlType() {
    const GameSettings* settings = GameSettings::instance();
    return settings ? settings->controlType() : ControlType::GamePadOrKeyboard;
}

bool ControlsSettings::isGamePadKeyboard() {
    const ControlType type = controlType();
    return type == ControlType::GamePadOrKeyboard || type == ControlType::Gamepad || type == ControlType::Keyboard;
}

bool ControlsSettings::isKeyboard() {
    return SchemeIsOneOf({InputScheme::PC_Keyboard});
}

bool ControlsSettings::isGamepad() {
    using enum InputScheme;
    return SchemeIsOneOf({PC_Gamepad, Switch, PlayStation, PlayStation4JP});
}

bool ControlsSettings::Supported(const std::vector<ControlType>& types) {
    // An exact match on the control type is tried first, then the looser tests. With a control
    // type of GamePadOrKeyboard and a scheme of PlayStation, a list holding just Gamepad has no
    // exact match but passes through isGamepad().
    return types.empty() || std::ranges::count(types, controlType()) > 0 || std::ranges::any_of(types, Matches);
}

bool ControlsSettings::Matches(ControlType type) {
    switch (type) {
        case ControlType::Mouse: return isMouse();
        case ControlType::Touch: return isTouch();
        case ControlType::GamePadOrKeyboard: return isGamePadKeyboard();
        case ControlType::Keyboard: return isKeyboard();
        case ControlType::Gamepad: return isGamepad();
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum, such as
    // a bad cast.
    throw std::out_of_range("Invalid control type " + EnumName(type));
}

void ControlsSettings::OnFirstFrame() {
    Start(LoadUserSettings());
}

Routine ControlsSettings::LoadUserSettings() {
    // The settings object may not exist yet on the first frame, and the next line dereferences it,
    // so the routine suspends until it does.
    co_await Until([] { return userSettings() != nullptr; });
    userSettings()->LoadSettings();
}

}  // namespace Tarnwick::Controls
