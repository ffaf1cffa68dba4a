/*
 * Moves the car over the road graph one crossing at a time. A steer is relative to the car's
 * heading, so Drive turns it into a side of the crossing, takes the road on that side and then
 * settles the new heading. The driver points into the map's nodes and branches, so NewGame
 * replaces both together, and until it has run Drive does nothing.
 */
#include "game/minigames/logic/remote_car/driver_controller.h"

#include <algorithm>
#include <stdexcept>

namespace Vesk::MiniGames::DriverMap {

namespace {

constexpr int kHeadings = 4;

const std::optional<Branch>& RoadFrom(const Node& node, Direction side) {
    return node.branches.at(static_cast<std::size_t>(side));
}

bool LeadsBack(const Branch& road, const Node& from) {
    return std::ranges::any_of(road.toNode->branches, [&](const std::optional<Branch>& back) {
        return back && back->toNode == &from && back->environment == road.environment;
    });
}
}  // namespace

// Headings count clockwise from West, so a turn adds quarters modulo 4 and Left is three of them:
// South (3) with Right gives 4 % 4 = 0, West.
Direction DriverController::TransformDirection(Direction source, Steer steer) {
    if (steer == Steer::Forward) return source;
    const auto clockwise = [source](int quarters) {
        return static_cast<Direction>((static_cast<int>(source) + quarters) % kHeadings);
    };
    if (source >= Direction::West && source <= Direction::South) {
        if (steer == Steer::Right) return clockwise(1);
        if (steer == Steer::Back) return clockwise(2);
        if (steer == Steer::Left) return clockwise(3);
    }
    throw std::runtime_error("Unhandled case");
}

void DriverController::NewGame() {
    map = MapData::NewMap();
    const Node& start = *map.nodes[Map::kStart];
    driver = Driver{&*RoadFrom(start, Direction::East), &start, Direction::East};
}

void DriverController::Drive(Steer steer) {
    if (!driver) return;
    const Driver before = *driver;
    const std::optional<Branch>& road = RoadFrom(*before.node, TransformDirection(before.direction, steer));
    if (!road) return;

    driver->node = road->toNode;
    driver->branch = &*road;
    if (win()) {
        onWin();
        return Log::Info("Win!");
    }
    // The old crossing comes from the copy, as driver->node has already moved on. Where no road
    // leads back, as at a crossing with no roads, the car keeps its heading.
    if (LeadsBack(*road, *before.node)) driver->direction = road->direction;
    Log::Info("From {} {} {} to {} {} {}", before.node->id, EnumName(before.direction),
              EnumName(before.branch->environment), driver->node->id, EnumName(driver->direction),
              EnumName(road->environment));
}

}  // namespace Vesk::MiniGames::DriverMap
