#pragma once

#include <string>
#include <string_view>

#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {

/// A sequence name for each of eight directions. A scene writes a pattern, whose `*` stands for the direction's name
/// (`walk_*`), or a map, in which `all` is the pattern for the rest: `{all: walk_*, leftUp: walk_left}`.
struct DirectionalClips {
    DirectionalClips() = default;
    explicit DirectionalClips(std::string_view pattern);

    std::string left, leftUp, up, rightUp, right, rightDown, down, leftDown;

    /// By the signs of the two components; empty for no direction at all.
    std::string For(float across, float along) const;
    /// For a direction in the x/z plane.
    std::string For(Vec3 direction) const;
};

void Convert(const Data& data, DirectionalClips& clips);

}  // namespace Vesk::MiniGames::GraphGame
