#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/input/input_player.h"

/// The buttons and axes of the input settings' "Fixed" category, which no rebinding moves.
namespace Tarnwick::Controls::NamedInput {

inline ButtonState button(std::string_view name) {
    const InputPlayer* player = InputPlayer::Find();
    return player ? player->button(name) : ButtonState{};
}

inline float axis(std::string_view name) {
    const InputPlayer* player = InputPlayer::Find();
    return player ? player->axis(name) : 0;
}

}  // namespace Tarnwick::Controls::NamedInput
