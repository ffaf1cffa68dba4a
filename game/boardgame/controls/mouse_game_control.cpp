/*
 * Runs a drag from click to release, spread over frames. `PickUp` takes the own piece under the
 * pointer and stores its moves with their slots, later frames move the piece along, and `Drop`
 * looks among the stored moves for one that fits the square of release. `dragging` carries the
 * state between frames; null means that no piece is in hand.
 */
#include "game/boardgame/controls/mouse_game_control.h"

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "game/boardgame/controls/board_pointer.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

using namespace Tarnwick::Controls;

PLATFORM_TYPE(MouseGameControl, Component);

void MouseGameControl::Describe(Type<MouseGameControl>& type) {
    type.Field("gameBoard", &MouseGameControl::gameBoard)
        .Field("mouseCam", &MouseGameControl::mouseCam)
        .Field("player", &MouseGameControl::player)
        .Field("SnapOption", &MouseGameControl::SnapOption)
        .Field("keepChoice", &MouseGameControl::keepChoice);
}

CellDescriptor* MouseGameControl::GetHovered(Int3 h) const {
    for (CellDescriptor* piece : gameBoard->GetDescriptors(h, true)) {
        // The index must match exactly, so -1 doesn't stand for every side here as it does in
        // `MayMove`.
        if (piece->cell->playerControlled() && piece->cell->playerIndex == player) return piece;
    }
    return nullptr;
}

ActionCommand MouseGameControl::getCursorCommand() const {
    // While the button is held, hovering doesn't count; only a piece in hand keeps the cursor.
    const bool wanted = dragging || (hover && !MiniGamePointer::MouseIsDown());
    return gameBoard && gameBoard->gameOn && wanted ? ActionCommand::USE : ActionCommand::NONE;
}

void MouseGameControl::OnFrame() {
    hover = false;
    if (!ControlsSettings::isTouchMouse() || !MayMove(gameBoard, player) || BoardPointer::InClosedGame(node())) {
        // The turn can pass in mid-drag. Dropping on no square ends the drag without a move.
        if (dragging) Drop(std::nullopt);
        return;
    }
    const auto square = BoardPointer::square(*gameBoard, mouseCam);
    CellDescriptor* hovered = square ? GetHovered(*square) : nullptr;
    if (MiniGamePointer::MouseIsClickDown()) {
        if (!hovered || gameBoard->tapMovedThisFrame()) return;
        PickUp(*hovered);
    }

    if (!dragging) {
        hover = hovered != nullptr;
        // The glow of a chosen piece must outlast the release, or a `MouseClickControl` with
        // `glowingOnly` would have no moves left to play.
        if (keepChoice && gameBoard->chosenPiece) return;
        gameBoard->ClearSlotSelectionGlow();
        gameBoard->ClearGlowLegalMoves();
    } else if (MiniGamePointer::MouseIsDown()) {
        dragging->Drag(BoardPointer::worldPoint(mouseCam), SnapOption);
    } else {
        Drop(square);
    }
}

void MouseGameControl::PickUp(CellDescriptor& piece) {
    dragging = &piece;
    legalMoves = gameBoard->board->GetLegalMoves(*piece.cell);
    Log::Info("Selected {}   {}", piece.name(), legalMoves.size());
    selectedSlots = gameBoard->MovesToSlots(legalMoves);
    if (keepChoice) {
        // With `keepChoice`, idle frames leave the glow of the piece chosen before, so it is
        // cleared here before the new one is lit.
        gameBoard->ClearGlowLegalMoves();
        gameBoard->chosenPiece = piece.cell->id;
    }
    gameBoard->GlowLegalMoves(*piece.cell);
    piece.BeginDrag(BoardPointer::worldPoint(mouseCam));
}

void MouseGameControl::Drop(std::optional<Int3> square) {
    // Needs a piece in hand. `dragging` is emptied first, so it is already null when the move is
    // handed over.
    CellDescriptor& piece = *std::exchange(dragging, nullptr);
    gameBoard->ClearSlotSelectionGlow();
    const BoardState& state = *gameBoard->board->state;
    for (const auto& [move, slot] : selectedSlots) {
        // Only the next square counts, also for a piece that will slide further.
        const Int3 next = state.GetNextPosition(Board::ActionToDirection(move.actionType), piece.cell->p);
        // The moves date from the pick-up, so one from another game is passed over. For a slide
        // from column 2 to column 5, letting go on column 3 plays it; column 5 doesn't match.
        if (square && move.gameId == state.gameId && state.PosToSlotPos(next) == state.PosToSlotPos(*square)) {
            piece.EndDrag(false);
            return gameBoard->DoAction(move);
        }
    }
    piece.EndDrag(true);
}

}  // namespace Vesk::MiniGames::GraphGame
