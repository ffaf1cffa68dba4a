#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

/// The kind of play that a scheme stands for. Also known as `ControlsSettings::ControlType`.
PLATFORM_ENUM(ControlType, Mouse, GamePadOrKeyboard, Touch, Keyboard, Gamepad);

}  // namespace Tarnwick::Controls
