#pragma once

#include <string_view>

namespace Vesk::MiniGames::DragonCave {

/// The crystals' game as the cave holds it, with the flags and the timeline that its scene speaks to.
inline constexpr std::string_view kCaveCrystals = R"(
- {name: STATES, TimelineController: {}}
- {each: {n: [CaveLit, Reached1, Reached2, Reached3]}, name: $n, GameEvent: {}}
- include: scenes/desert_cave/crystals
)";

}  // namespace Vesk::MiniGames::DragonCave
