#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

// clang-format off
/// Who owns the input. The values are flags; `Game` and `All` are masks.
PLATFORM_ENUM(InputLayer,
    None = 0, PointAndClick = 1, Canvas = 2, MiniGame = 4, HintsPopup = 8, MenuPopup = 16, InventoryPopup = 32,
    Debug = 64, Typing = 128, MiniGamePopup = 256, Game = 7, All = 2147483647);
// clang-format on

constexpr InputLayer operator|(InputLayer a, InputLayer b) {
    return static_cast<InputLayer>(static_cast<int>(a) | static_cast<int>(b));
}

namespace InputByLayerHelper {

/// Whether a listener's mask `master` takes an event raised on layer `exists`.
constexpr bool Contains(InputLayer master, InputLayer exists) {
    return (static_cast<int>(master) & static_cast<int>(exists)) != 0;
}

}  // namespace InputByLayerHelper

}  // namespace Tarnwick::Controls
