/*
 * Polls the pad each frame and plays the first legal move in the pushed direction, with a wait
 * between the moves of a held stick.
 */
#include "game/boardgame/controls/game_pad_multi_char_arrow_move_control.h"

#include <algorithm>

#include "framework/input/gamepad/stick_repeat.h"
#include "framework/input/input_controller_manager.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

using Tarnwick::Controls::StickDirections;

PLATFORM_TYPE(GamePadMultiCharArrowMoveControl, GraphGameControl);

void GamePadMultiCharArrowMoveControl::Describe(Type<GamePadMultiCharArrowMoveControl>& type) {
    type.Field("minDelay", &GamePadMultiCharArrowMoveControl::minDelay)
        .Operation("MoveUp", &GamePadMultiCharArrowMoveControl::MoveUp)
        .Operation("MoveRight", &GamePadMultiCharArrowMoveControl::MoveRight)
        .Operation("MoveDown", &GamePadMultiCharArrowMoveControl::MoveDown)
        .Operation("MoveLeft", &GamePadMultiCharArrowMoveControl::MoveLeft);
}

void GamePadMultiCharArrowMoveControl::OnFrame() {
    if (!isControlsActive() || !MayMove(gameBoard, player) || !input()) return;
    // Letting go clears the wait, so the next push need not sit out the last move's delay. With
    // the stick held, a move at 10.0 allows the next at 10.5 by the default delay.
    if (glm::length(input()->moveVector) < Tarnwick::Controls::StickRepeat::kRestLength) lastClick = 0;
    if (Time::now() - lastClick < minDelay) return;

    if (input()->IsPadDown(layer, StickDirections::Down)) return MoveDown();
    if (input()->IsPadDown(layer, StickDirections::Up)) return MoveUp();
    if (input()->IsPadDown(layer, StickDirections::Right)) return MoveRight();
    if (input()->IsPadDown(layer, StickDirections::Left)) return MoveLeft();
}

void GamePadMultiCharArrowMoveControl::DoAction(ActionType type) {
    // Tested again, since the `Move` operations can call this without going through `OnFrame`.
    if (!MayMove(gameBoard, player)) return;
    Moves moves = gameBoard->board->GetLegalMoves();
    const auto move = std::ranges::find(moves, type, &BoardAction::actionType);
    if (move == moves.end()) return;
    move->shouldVerify = true;
    gameBoard->DoAction(*move);
    // Set only after a played move, so a push without a legal move is tried again in the next
    // frame.
    lastClick = Time::now();
}

}  // namespace Vesk::MiniGames::GraphGame
