#pragma once

#include <vector>

#include "game/minigames/logic/ducks/model/duck.h"

namespace Vesk::MiniGames::Ducks {

/// The rules of the duck fuel puzzle. A duck pays gas for each step along its lane, and can hand gas to a neighbour at
/// the same step. It is solved when the flag is taken and all are home. Below the board lie lanes 0 to n - 1, each with
/// one duck and a waypoint at every step.
class DuckBoard : public Component {
public:
    using ActionType = Ducks::ActionType;

    /// `Lose` is never entered: stranded ducks wait for a restart.
    PLATFORM_MEMBER_ENUM(State, Init, Idle, Win, Lose, Tutorial);

    static constexpr int lastX = 4;
    /// A duck with this much takes no more.
    static constexpr int kFullTank = 100;

    std::vector<Ref<Waypoint>> waypoints;
    std::vector<Ref<Duck>> ducks;
    Ref<GoalFlag> goalFlag;
    Event<> onWin;
    State state = State::Init;

    bool isActiveControls() const { return state == State::Idle; }
    /// Null at the edge of the board.
    Duck* UpDuck(const Duck& duck) const;
    Duck* DownDuck(const Duck& duck) const;
    std::vector<ActionType> GetActions(const Duck& duck) const;

    void StartGame();
    void Restart() { StartGame(); }
    void UpdateDuckActions();
    /// Does nothing unless the board is idle. Throws for an action that the duck is not offered.
    void DoDuckAction(Duck& duck, ActionType action);
    /// Raises `onWin` when the puzzle is solved, before any duck is marked.
    bool CheckWin();
    void BroadcastWin();
    void ShowTutorial() { state = State::Tutorial; }
    void EndTutorial() { state = State::Idle; }

protected:
    void OnCreate() override;

private:
    Duck* DuckInLane(int lane) const;
    void Step(Duck& duck, int direction);
};

}  // namespace Vesk::MiniGames::Ducks
