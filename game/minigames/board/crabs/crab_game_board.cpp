/*
 * Sets up the six by six board and shows on it what a crab can do and who has won. GenerateBoard
 * wraps the original state in a CrabBoard, whose rules supply the legal moves for the glow and the
 * `winElement` marks that UpdateWin reads.
 */
#include "game/minigames/board/crabs/crab_game_board.h"

#include "game/boardgame/pieces/crab.h"
#include "game/boardgame/renderers/cell_action_guide.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/slot_descriptor.h"
#include "game/minigames/board/crabs/crab_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Crabs {

using namespace GraphGame;

PLATFORM_TYPE(CrabGameBoard, GameBoard);

void CrabGameBoard::LoadBoardFromScene() {
    width = kSize;
    height = kSize;
    GameBoard::LoadBoardFromScene();
}

void CrabGameBoard::GenerateBoard() {
    originalState->gridMode = true;
    board = std::make_unique<CrabBoard>(originalState);
    // The lessons compare this id to notice that another match has begun.
    board->state->GenerateNewGameId();
}

void CrabGameBoard::GlowLegalMoves(const Cell& cell) {
    // Clears first, so that the glow of a crab chosen before does not mix with this one's.
    ClearGlowLegalMoves();
    const CellDescriptor* crab = GetDescriptor(cell.id);
    const Moves moves = board->GetLegalMoves(cell);
    // The squares it can reach glow as all the side's did, for a tap on one of them.
    for (const auto& [move, slot] : MovesToSlots(moves)) slot->Glow(true, GlowType::Selection);
    if (actionsGuide && crab) actionsGuide->ShowActions(*crab, moves, -1);
}

void CrabGameBoard::ClearGlowLegalMoves() {
    ClearSlotSelectionGlow();
    for (CellDescriptor* crab : descriptors()) crab->ClearGlowMoves();
    if (actionsGuide) actionsGuide->ClearAll();
}

void CrabGameBoard::UpdateWin() {
    for (CellDescriptor* piece : descriptors()) {
        const auto* crab = dynamic_cast<const Crab*>(piece->cell.get());
        // Both tests matter: the winner also has crabs outside the line, and those must not
        // celebrate.
        if (piece->player != board->state->winner || !crab || !crab->winElement) continue;
        piece->Win();
        if (SlotDescriptor* slot = GetSlot(*crab)) slot->Glow(true, GlowType::Win);
    }
}

}  // namespace Vesk::MiniGames::Crabs
