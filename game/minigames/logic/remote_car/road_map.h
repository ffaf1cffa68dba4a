#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::DriverMap {

/// The scenery along a road.
PLATFORM_ENUM(Environment, None, Yellow_Palms, Blue_Flowers, Orange_Mountains, Green_Trees);
/// A heading, and the index of a crossing's roads.
PLATFORM_ENUM(Direction, West, North, East, South, Default);

struct Node;

/// One road out of a crossing.
struct Branch {
    Environment environment = Environment::None;
    const Node* toNode = nullptr;
    Direction direction = Direction::West;  ///< the heading on arrival: roads bend
};

/// A crossing.
struct Node {
    int id = 0;
    std::array<std::optional<Branch>, 4> branches{};  ///< by `Direction`
};

/// The hidden roads on which the car drives.
struct Map {
    static constexpr int kHome = 0;
    static constexpr int kStart = 1;
    static constexpr int kCrash = 40;

    std::vector<std::unique_ptr<Node>> nodes;  ///< by id
};

namespace MapData {
Map NewMap();
}

}  // namespace Vesk::MiniGames::DriverMap
