#pragma once

#include "game/minigames/logic/remote_car/road_map.h"

namespace Vesk::MiniGames::DriverMap {

PLATFORM_ENUM(Steer, Forward, Left, Right, Back);

/// The car.
struct Driver {
    const Branch* branch = nullptr;  ///< the road last driven, whose scenery the television shows
    const Node* node = nullptr;
    Direction direction = Direction::East;
};

/// The rules of the remote car: each command takes it along one road. It needs no scene.
class DriverController {
public:
    /// Throws for what is no heading or no command.
    static Direction TransformDirection(Direction source, Steer steer);

    Map map;
    std::optional<Driver> driver;
    Event<> onWin;

    bool win() const { return driver && driver->node->id == Map::kHome; }
    bool lose() const { return driver && driver->node->id == Map::kCrash; }

    void NewGame();
    void Drive(Steer steer);
};

}  // namespace Vesk::MiniGames::DriverMap
