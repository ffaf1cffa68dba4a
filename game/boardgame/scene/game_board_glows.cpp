/*
 * Switches the highlights of squares, connectors and pieces for legal moves, wins and lines. Glows
 * on a square are switched by type, so the selection, a win and an alert each have their own
 * clearing call. Moves go through `MovesToSlots` to find the squares to light, and the optional
 * `actionsGuide` shows the same choice for the piece. `chosenPiece` and `legalMovesGlow` record
 * what is on offer, and `GlowingMoves` turns that back into moves for a tap.
 */
#include "game/boardgame/renderers/cell_action_guide.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/connector_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/slot_descriptor.h"

// The highlights of `GameBoard`.
namespace Vesk::MiniGames::GraphGame {
namespace {

void SwitchOff(const std::vector<Ref<SlotDescriptor>>& slots, GlowType type) {
    for (const auto& slot : slots) slot->Glow(false, type);
}

void SwitchOn(const GameBoard::MoveSlots& targets, GlowType type) {
    for (const auto& [move, slot] : targets) slot->Glow(true, type);
}

}  // namespace

void GameBoard::ClearGlowLegalMoves() {
    legalMovesGlow = false;
    for (const auto& slot : slots) slot->ClearGlow();
    for (CellDescriptor* piece : descriptors()) piece->ClearGlowMoves();
    if (actionsGuide) actionsGuide->ClearAll();
}

void GameBoard::ClearSlotSelectionGlow() {
    legalMovesGlow = false;
    SwitchOff(slots, GlowType::Selection);
}

void GameBoard::ClearWinGlow() {
    SwitchOff(slots, GlowType::Win);
}

void GameBoard::ClearGlowLine() {
    for (const auto& connector : connectors) connector->Glow(false);
    SwitchOff(slots, GlowType::Alert);
}

void GameBoard::UpdateWin() {
    for (CellDescriptor* piece : descriptors()) {
        if (piece->player != board->state->winner) continue;
        piece->Win();
        // `GetSlot` logs an error for a piece that stands on no square, so it is asked only when
        // the game wants winning squares lit.
        if (SlotDescriptor* slot = glowWinSlots() ? GetSlot(*piece->cell) : nullptr) slot->Glow(true, GlowType::Win);
    }
}

void GameBoard::GlowLegalMoveSlots() {
    ClearSlotSelectionGlow();
    SwitchOn(MovesToSlots(board->GetLegalMoves()), GlowType::Selection);
    // Set last, as `ClearSlotSelectionGlow` has just put it to false.
    legalMovesGlow = true;
}

bool GameBoard::tapMovedThisFrame() const {
    return tapMoveFrame == Time::frameCount();
}

Moves GameBoard::GlowingMoves() const {
    if (!board) return {};
    // A chosen piece goes first, even when it has no legal move and the result is empty. An id
    // that the state does not know counts as no choice and falls through to the whole side's
    // moves, if those glow.
    if (const Cell* piece = chosenPiece ? board->state->GetCell(chosenPiece) : nullptr)
        return board->GetLegalMoves(*piece);
    return legalMovesGlow ? board->GetLegalMoves() : Moves{};
}

void GameBoard::GlowLegalMoves(const Cell& cell) {
    ClearSlotSelectionGlow();
    const Moves moves = board->GetLegalMoves(cell);
    SwitchOn(MovesToSlots(moves), GlowType::OptionForSelection);
    const CellDescriptor* piece = GetDescriptor(cell.id);
    if (actionsGuide && piece) actionsGuide->ShowActions(*piece, moves, -1);
}

void GameBoard::GlowSelectedMoves(const Cell& cell, const Moves& legalMoves, int selected) {
    ClearSlotSelectionGlow();
    GlowLegalMoves(cell);
    const CellDescriptor* piece = GetDescriptor(cell.id);
    // `GlowLegalMoves` has just shown the guide with nothing selected, so this call must come
    // after it. `selected` refers to the list passed in, not to the one fetched there.
    if (actionsGuide && piece) actionsGuide->ShowActions(*piece, legalMoves, selected);
}

void GameBoard::GlowSlot(SlotDescriptor& slotDesc, GlowType glowType) {
    slotDesc.Glow(true, glowType);
}

void GameBoard::GlowCellSlot(int cellId, GlowType glowType) {
    if (const CellDescriptor* piece = GetDescriptor(cellId)) GlowCellSlot(*piece->cell, glowType);
}

void GameBoard::GlowCellSlot(const Cell& cell, GlowType glowType) {
    // A missing square does not end the call: the guide still marks the piece.
    if (SlotDescriptor* slot = GetSlot(cell)) slot->Glow(true, glowType);
    const CellDescriptor* piece = GetDescriptor(cell.id);
    if (actionsGuide && piece) actionsGuide->ShowSelection(*piece);
}

void GameBoard::GlowCellSlotPosition(Int3 p, GlowType glowType) {
    SlotDescriptor* slot = GetSlotDescriptionFromCellPos(p);
    if (!slot) return;
    slot->Glow(true, glowType);
    if (actionsGuide) actionsGuide->ShowSelectionSlot(slot->node().position());
}

void GameBoard::GlowLine(const std::vector<Int3>& lineOfSight, bool x, bool y, bool z) {
    for (const auto& connector : connectors) {
        if (connector->InLine(lineOfSight, x, y, z)) connector->Glow(true);
    }
    for (const Int3 square : lineOfSight) {
        // Coordinates that are not flagged become 0 to match the squares' keys: with x and z
        // flagged, (3, 1, 5) looks up (3, 0, 5).
        const Int3 key(x ? square.x : 0, y ? square.y : 0, z ? square.z : 0);
        SlotDescriptor* slot = SlotAt(key);
        // The first missing square ends the walk; connectors and squares lit before it stay lit
        // until `ClearGlowLine`.
        if (!slot) return Log::Error("Missing Slot {}", key.ToString());
        slot->Glow(true, GlowType::Alert);
    }
}

}  // namespace Vesk::MiniGames::GraphGame
