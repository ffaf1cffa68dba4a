/*
 * Turns a held stick into repeated one-square moves of the side's first piece. A derived class
 * calls Steer with the stick's position; Steer picks the main direction and calls one of the four
 * Move methods, which the derived class supplies and which can hand their move to DoAction.
 * toggleTime spaces the repeats.
 */
#include "game/boardgame/controls/stick_move_control.h"

#include "framework/input/stick_directions.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(StickMoveControl, GraphGameControl);

void StickMoveControl::Describe(Type<StickMoveControl>& type) {
    type.Field("stickThreshold", &StickMoveControl::stickThreshold)
        .Field("timeToMoveAgain", &StickMoveControl::timeToMoveAgain)
        .Operation("MoveUp", &StickMoveControl::MoveUp)
        .Operation("MoveRight", &StickMoveControl::MoveRight)
        .Operation("MoveDown", &StickMoveControl::MoveDown)
        .Operation("MoveLeft", &StickMoveControl::MoveLeft);
}

const Cell* StickMoveControl::controlCell() const {
    return FirstPieceOf(*gameBoard, player);
}

void StickMoveControl::DoAction(ActionType type) {
    if (MayMove(gameBoard, player) && controlCell()) gameBoard->DoAction(controlCell(), type);
}

void StickMoveControl::Steer(Vec2 stick) {
    if (!isControlsActive() || !boardActive() || !MayMove(gameBoard, player) || !controlCell()) return;
    // Only a stick back at rest resets the timer. One that is merely too weak for MainDirection
    // neither moves nor resets, so wavering around the threshold does not start the wait over.
    if (glm::length(stick) < Tarnwick::Controls::StickRepeat::kRestLength) return toggleTime.Reset();
    const auto way = Tarnwick::Controls::MainDirection(stick, stickThreshold);
    if (!way || !toggleTime.IsDue(timeToMoveAgain)) return;

    if (way->x > 0) MoveRight();
    if (way->x < 0) MoveLeft();
    if (way->y > 0) MoveUp();
    if (way->y < 0) MoveDown();
    toggleTime.Step();
}

void StickMoveControl::OnActionCommand(Tarnwick::Controls::InputLayer /*eventLayer*/,
                                       Tarnwick::Controls::ActionCommand /*command*/) {}

}  // namespace Vesk::MiniGames::GraphGame
