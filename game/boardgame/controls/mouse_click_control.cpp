/*
 * Each frame, tests the pointer's ray against the slots that the playable moves lead to. A hit
 * sets `hover`, which decides the cursor command, and a click on it hands the move to the board. A
 * click that hits no such slot can instead make a piece refuse, through `RefuseTap`.
 */
#include "game/boardgame/controls/mouse_click_control.h"

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/effects/refusal.h"
#include "game/boardgame/controls/board_pointer.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/level_info.h"
#include "game/boardgame/scene/slot_descriptor.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

using namespace Tarnwick::Controls;

PLATFORM_TYPE(MouseClickControl, Component);

void MouseClickControl::Describe(Type<MouseClickControl>& type) {
    type.Field("gameBoard", &MouseClickControl::gameBoard)
        .Field("mouseCam", &MouseClickControl::mouseCam)
        .Field("player", &MouseClickControl::player)
        .Field("glowingOnly", &MouseClickControl::glowingOnly)
        .Field("canPlayGO", &MouseClickControl::canPlayGO)
        .Field("refuseOtherSquares", &MouseClickControl::refuseOtherSquares)
        .Operation("SetLevel", &MouseClickControl::SetLevel);
}

void MouseClickControl::SetLevel(LevelInfo& level) {
    gameBoard = level.gameBoard;
}

ActionCommand MouseClickControl::getCursorCommand() const {
    return hover ? ActionCommand::USE : ActionCommand::NONE;
}

void MouseClickControl::OnFrame() {
    // Reset first, so that the early return below leaves no stale cursor.
    hover = false;
    // Once `MayMove` has passed, `gameBoard` and its `board` are known to be set, and the rest of
    // the method relies on that.
    if (!ControlsSettings::isTouchMouse() || (canPlayGO && !canPlayGO->active()) || !MayMove(gameBoard, player) ||
        BoardPointer::InClosedGame(node())) {
        return;
    }
    const Ray ray = BoardPointer::ray(mouseCam);
    const Moves moves = glowingOnly ? gameBoard->GlowingMoves() : gameBoard->board->GetLegalMoves();
    for (const auto& [move, slot] : gameBoard->MovesToSlots(moves)) {
        if (!slot->CollidesWithRay(ray)) continue;
        hover = true;
        // Without a click the loop just goes on; with one, the first slot hit wins if several
        // overlap.
        if (!MiniGamePointer::MouseIsClickDown()) continue;
        // Noted on the shared board before the move is handed over; `MouseGameControl` asks
        // `tapMovedThisFrame` before it picks up a piece.
        gameBoard->tapMoveFrame = Time::frameCount();
        return gameBoard->DoAction(move);
    }
    if (refuseOtherSquares && MiniGamePointer::MouseIsClickDown()) RefuseTap();
}

// Stays silent for a tap off the board or during an animation. Otherwise the side's first piece
// that has a `go` settles it: a tap on that piece passes, any other makes it say no. With `player`
// -1, any player's piece counts.
void MouseClickControl::RefuseTap() const {
    const auto square = BoardPointer::square(*gameBoard, mouseCam);
    if (!square || !gameBoard->board->state->InBoard(*square) || gameBoard->isAnimating()) return;
    for (CellDescriptor* piece : gameBoard->descriptors()) {
        const Cell& cell = *piece->cell;
        if (!cell.playerControlled() || (player >= 0 && cell.playerIndex != player) || !piece->go) continue;
        if (cell.Contains(*square, gameBoard->zBased)) return;  // a tap on the piece itself
        Log::Info("No move there for {}", piece->name());
        return Tarnwick::AnimationEffects::AnswerNo(*piece->go);
    }
}

}  // namespace Vesk::MiniGames::GraphGame
