#pragma once

#include "framework/core/prelude.h"
#include "game/boardgame/model/int3.h"

namespace Vesk::MiniGames::Ducks {

/// A place on a duck's track. Its local position is its coordinates: x is the step from home, and y the lane.
class Waypoint : public Component {
public:
    using Int3 = GraphGame::Int3;

    static void Describe(Type<Waypoint>& type);

    bool isLast = false;  ///< the pad's overlay opens on the other side here

    Int3 position() const { return Int3(node().localPosition()); }
    int x() const { return position().x; }
    int y() const { return position().y; }

    /// Moves the node there and names it after the place.
    void setPosition(Int3 place);
    /// Snaps the node to its rounded position.
    void SetLocalPosition();
};

/// The flag that one duck must fetch.
class GoalFlag : public Component {
public:
    static void Describe(Type<GoalFlag>& type);

    Ref<Waypoint> waypoint;
    bool taken = false;
    Event<GoalFlag&> onFlagChange;

    void TakeFlag();
    void StartGame() { taken = false; }
};

}  // namespace Vesk::MiniGames::Ducks
