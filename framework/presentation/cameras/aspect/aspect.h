#pragma once

#include "framework/core/declarations.h"

namespace Tarnwick::Utils {

/// The shape of screen that levels are composed for.
inline constexpr float kAuthoredAspect = 1.7777778f;

/// Width over height; the authored aspect while there is no main camera.
float MainCameraAspect();

}  // namespace Tarnwick::Utils
