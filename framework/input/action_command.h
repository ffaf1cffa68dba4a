#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

// clang-format off
/// What the player asks for, and also which cursor a component wishes for.
/// Compare by equality only: the values look like flags, but several of them overlap.
PLATFORM_ENUM(ActionCommand,
    USE = 0, BACK = 1, LEFT = 2, RIGHT = 4, UP = 8, DOWN = 16, TOGGLE_LEFT = 32, TOGGLE_RIGHT = 64, NONE = 128,
    MENU = 256, INVENTORY = 512, TALK = 1024, LOOK = 2048, HINT = 4096, INFO = 8192, RESTART = 16384,
    KEY_TUTORIAL = 32786, ANIMATING = 65572, HIDDEN = 2147483647, CHEAT = 131072, IMPLICIT_USE = 262144,
    SYSTEM = 524288, SKIP = 4097);
// clang-format on

}  // namespace Tarnwick::Controls
