#pragma once

namespace Vesk::MiniGames::ForestButton {

/// Whether the button at place `from`, showing `steps`, reaches place `to` on a ring of `size` buttons.
/// Forwards the count wraps as often as it must; backwards it wraps only once, which is meant.
constexpr bool Reaches(int size, int from, int steps, int to) {
    return to == (from + steps) % size || to == from - steps || to == size + from - steps;
}

}  // namespace Vesk::MiniGames::ForestButton
