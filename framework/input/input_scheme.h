#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Settings {

/// The family of devices the player is using. It picks the control type and the button pictures.
PLATFORM_ENUM(InputScheme, Mouse, PC_Keyboard, PC_Gamepad, Switch, Touch, PlayStation, PlayStation4JP);

}  // namespace Tarnwick::Settings
