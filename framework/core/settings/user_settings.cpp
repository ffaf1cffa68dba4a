/*
 * Describes the stored user setting and derives the controller type from the current input scheme.
 */
#include "framework/core/settings/user_settings.h"

#include "platform/scene/type.h"

namespace Tarnwick::Settings {

void UserSettings::Describe(Type<UserSettings>& type) {
    type.Field("isSteamDeck", &UserSettings::isSteamDeck);
}

ControllerType UserSettings::controllerType() const {
    switch (inputScheme_) {
        case InputScheme::Mouse:
        // Touch counts as a mouse, so the scheme a run starts with gives `Mouse`, not the
        // `Keyboard` fallback at the end.
        case InputScheme::Touch: return ControllerType::Mouse;
        case InputScheme::PC_Gamepad:
        case InputScheme::Switch:
        case InputScheme::PlayStation:
        case InputScheme::PlayStation4JP: return ControllerType::Joystick;
        case InputScheme::PC_Keyboard: break;
    }
    return ControllerType::Keyboard;
}

}  // namespace Tarnwick::Settings
