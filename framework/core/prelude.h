#pragma once

// The engine's vocabulary, which the framework and the game use unqualified.

#include "platform/assets/asset.h"
#include "platform/core/log.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/time/time.h"

namespace Tarnwick {
using namespace Platform;
}

namespace Vesk {
using namespace Platform;
}
