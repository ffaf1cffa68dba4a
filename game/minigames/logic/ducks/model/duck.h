#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::Ducks {

class GoalFlag;
class Waypoint;

/// Up is the lane numbered one lower.
PLATFORM_ENUM(ActionType, Forward, Back, PassUp, PassDown, Select, TakeFlag, CheckWin);

/// One toy duck: where it stands, and how much gas it has left.
class Duck : public Component {
public:
    /// What a step costs and a pass hands over.
    static constexpr int kGasUnit = 25;

    static void Describe(Type<Duck>& type);

    Ref<Waypoint> originalWaypoint;
    int initialGas = 0;

    std::vector<ActionType> availableActions;  ///< the board's, as of the last action
    Event<Duck&> onGetFlag;
    Event<Duck&, Duck&> onGetGas;   ///< this duck, and the giver
    Event<Duck&, Duck&> onGiveGas;  ///< this duck, and the receiver
    Event<Duck&> onSetWaypoint;
    Event<Duck&> onWin;
    bool win = false;
    Ref<GoalFlag> goalFlag;  ///< while it carries it
    int gas = 0;

    Waypoint& waypoint() const { return waypoint_ ? *waypoint_ : *originalWaypoint; }
    bool Offers(ActionType action) const;

    void GetGas(int amount, Duck& otherDuck);
    /// Throws when it has less.
    void GiveGas(int amount, Duck& otherDuck);
    void SetWayPoint(Waypoint& point);
    void SetFlag(GoalFlag* value);
    void Win();
    void StartGame();

private:
    Ref<Waypoint> waypoint_;
};

}  // namespace Vesk::MiniGames::Ducks
