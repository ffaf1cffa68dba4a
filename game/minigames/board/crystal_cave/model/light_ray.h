#pragma once

#include <memory>
#include <optional>

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::DragonCave {

/// The three primaries are single bits, and the mixed colours their sums.
PLATFORM_ENUM(LightColor, White, Red, Yellow, Orange, Blue, Magenta, Green, Black);

/// Light on its way from one crystal to the next. Crystals are named by id, since a ray outlives the state that it was
/// traced on.
struct LightRay {
    std::shared_ptr<const LightRay> prevRay;  ///< Null for a source's own.
    int sourceCrystal = 0;
    std::optional<int> goalCrystal;  ///< None when it leaves the board.
    LightColor color = LightColor::White;
    GraphGame::Cell::Direction direction = GraphGame::Cell::Direction::None;
};

using RayPtr = std::shared_ptr<LightRay>;

}  // namespace Vesk::MiniGames::DragonCave
