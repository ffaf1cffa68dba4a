/*
 * Applies the puzzle's rules: it works out what each duck may do, carries out one request, and
 * then works it out again for every duck, because a step or a pass also changes what the
 * neighbours can do. Neighbours and waypoints are looked up by coordinates each time, not kept as
 * links. Requests are checked against the lists of the last refresh, so a change made outside
 * `DoDuckAction` must be followed by `UpdateDuckActions`.
 */
#include "game/minigames/logic/ducks/model/duck_board.h"

#include <algorithm>
#include <stdexcept>

#include "game/minigames/logic/ducks/model/waypoint.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {
namespace {

bool CanPass(const Duck& giver, const Duck* receiver) {
    // A null receiver means the edge of the board. One with 75 may still take 25 and reach 100; at
    // 100 it is refused. The giver's own gas is tested in `GetActions`.
    return receiver && receiver->waypoint().x() == giver.waypoint().x() && receiver->gas < DuckBoard::kFullTank;
}

void Pass(Duck& giver, Duck& receiver) {
    // Giving comes first because it can throw, and then the receiver has not yet gained anything.
    giver.GiveGas(Duck::kGasUnit, receiver);
    receiver.GetGas(Duck::kGasUnit, giver);
}

}  // namespace

PLATFORM_TYPE(DuckBoard, Component);

void DuckBoard::OnCreate() {
    std::ranges::copy(node().FindAllBelow<Waypoint>(), std::back_inserter(waypoints));
    std::ranges::copy(node().FindAllBelow<Duck>(), std::back_inserter(ducks));
    goalFlag = node().FindBelow<GoalFlag>();
}

void DuckBoard::StartGame() {
    for (const auto& duck : ducks) duck->StartGame();
    goalFlag->StartGame();
    // Must precede the refresh, since outside `Idle` the ducks are offered only `Select` and
    // `CheckWin`.
    state = State::Idle;
    UpdateDuckActions();
}

Duck* DuckBoard::DuckInLane(int lane) const {
    const auto found = std::ranges::find(ducks, lane, [](const auto& duck) { return duck->waypoint().y(); });
    return found == ducks.end() ? nullptr : found->get();
}

Duck* DuckBoard::UpDuck(const Duck& duck) const {
    return DuckInLane(duck.waypoint().y() - 1);
}

Duck* DuckBoard::DownDuck(const Duck& duck) const {
    return DuckInLane(duck.waypoint().y() + 1);
}

std::vector<ActionType> DuckBoard::GetActions(const Duck& duck) const {
    using enum ActionType;
    std::vector actions{Select, CheckWin};
    if (state != State::Idle) return actions;
    // Stands before the gas test, so a duck that reaches the flag with its last gas can still take
    // it.
    if (!goalFlag->taken && &duck.waypoint() == goalFlag->waypoint) actions.push_back(TakeFlag);
    if (duck.gas <= 0) return actions;

    const int step = duck.waypoint().x();
    if (step < lastX) actions.push_back(Forward);
    if (step > 0) actions.push_back(Back);
    if (step == 0) actions.push_back(CheckWin);  // a second time; only membership counts
    if (CanPass(duck, UpDuck(duck))) actions.push_back(PassUp);
    if (CanPass(duck, DownDuck(duck))) actions.push_back(PassDown);
    return actions;
}

void DuckBoard::UpdateDuckActions() {
    Log::Info("Update duck actions ");
    for (const auto& duck : ducks) duck->availableActions = GetActions(*duck);
}

void DuckBoard::DoDuckAction(Duck& duck, ActionType action) {
    if (state != State::Idle) return;
    if (!duck.Offers(action)) throw std::logic_error("Illegal action " + EnumName(action));
    switch (action) {
        case ActionType::Forward: Step(duck, 1); break;
        case ActionType::Back: Step(duck, -1); break;
        // The neighbour exists here, because the action is offered only when `CanPass` found one.
        case ActionType::PassUp: Pass(duck, *UpDuck(duck)); break;
        case ActionType::PassDown: Pass(duck, *DownDuck(duck)); break;
        case ActionType::TakeFlag:
            // The duck's event fires while the flag is not yet marked as taken; the flag's own
            // event follows.
            duck.SetFlag(goalFlag);
            goalFlag->TakeFlag();
            break;
        case ActionType::CheckWin:
            if (CheckWin()) BroadcastWin();
            break;
        case ActionType::Select: break;
    }
    // After a win the state has changed, so this leaves only `Select` and `CheckWin`.
    UpdateDuckActions();
}

void DuckBoard::Step(Duck& duck, int direction) {
    const Waypoint& from = duck.waypoint();
    const auto to = std::ranges::find_if(
        waypoints, [&](const auto& point) { return point->y() == from.y() && point->x() == from.x() + direction; });
    if (to == waypoints.end()) throw std::logic_error("The track of " + duck.name() + " has a gap");
    duck.SetWayPoint(**to);
}

bool DuckBoard::CheckWin() {
    const bool allHome = std::ranges::all_of(ducks, [](const auto& duck) { return duck->waypoint().x() == 0; });
    if (!goalFlag->taken || !allHome) return false;
    // Listeners run while the state is still `Idle`; `BroadcastWin` changes it afterwards.
    onWin();
    return true;
}

void DuckBoard::BroadcastWin() {
    for (const auto& duck : ducks) duck->Win();
    state = State::Win;
}

}  // namespace Vesk::MiniGames::Ducks
