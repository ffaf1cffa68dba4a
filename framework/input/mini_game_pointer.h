#pragma once

#include "framework/core/prelude.h"

/// The pointer as every mini-game reads it. A press that begins on the pause menu, a hint or the cheat screen is
/// hidden up to and including its release, so that it does not also work the puzzle underneath.
namespace Tarnwick::Controls::MiniGamePointer {

bool MouseIsDown();
bool MouseIsClickDown();
bool MouseIsClickUp();
/// Screen pixels from the bottom left, with z 0.
Vec3 mousePosition();

}  // namespace Tarnwick::Controls::MiniGamePointer
