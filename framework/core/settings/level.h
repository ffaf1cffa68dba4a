#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Settings {

/// The game's scenes, in the order of play. Saves hold these names.
PLATFORM_ENUM(Level, None, MainMenu, Dream, Room, HouseYard, Forest, CaveGO, ForestToPark, Park, SeaFly, SeaUp, SeaDown,
              Desert, DesertCave, FlyTransition, Goblins, Prison, Castle, Gate, Space, Credits);

constexpr bool IsPlayable(Level level) {
    return level > Level::MainMenu && level < Level::Credits;
}

}  // namespace Tarnwick::Settings
