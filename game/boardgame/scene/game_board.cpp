/*
 * Builds a game model from the scene objects below the board and keeps those objects in step with
 * it. Loading turns squares, connectors and pieces into a `BoardState`, clones it into
 * `originalState` and makes a `Board` over that; `Restart` begins again from there without reading
 * the scene. `UpdateDescriptors` carries the model's changes to the scene, making, moving or
 * removing pieces by way of `cells`, which ties a piece's id to its descriptor. The lookups at the
 * end translate between model positions, which include a layer, and squares, which do not.
 */
#include "game/boardgame/scene/game_board.h"

#include <algorithm>

#include "game/boardgame/renderers/cell_action_guide.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/connector_descriptor.h"
#include "game/boardgame/scene/level_data.h"
#include "game/boardgame/scene/slot_descriptor.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(GameBoard, Component);

void GameBoard::Describe(Type<GameBoard>& type) {
    type.Field("width", &GameBoard::width)
        .Field("height", &GameBoard::height)
        .Field("zBased", &GameBoard::zBased)
        .Field("actionsGuide", &GameBoard::actionsGuide)
        .Field("onGameOver", &GameBoard::onGameOver)
        .Field("onRestart", &GameBoard::onRestart)
        .Field("onTurnOver", &GameBoard::onTurnOver)
        .Operation("StartGame", &GameBoard::StartGame)
        .Operation("EndGame", &GameBoard::EndGame)
        .Operation("Restart", &GameBoard::Restart)
        .Operation("ResetDescriptors", &GameBoard::ResetDescriptors)
        .Operation("ClearGlowLegalMoves", &GameBoard::ClearGlowLegalMoves);
}

// Loading

void GameBoard::LoadBoardFromScene() {
    Log::Info("LoadBoardFromScene");
    cells.clear();
    slots.clear();
    const auto pieces = node().FindAllBelow<CellDescriptor>();
    const auto ways = node().FindAllBelow<ConnectorDescriptor>();
    connectors.assign(ways.begin(), ways.end());

    BoardState state;
    state.zBased = zBased;
    state.width = width;
    state.height = height;
    state.Init();
    LoadSlots(state);
    // Every piece needs its cell before `PlacePiece` runs, as a piece may be connected to one that
    // comes later in the list. The connectors need the squares that `LoadSlots` has put in the
    // state. If a first load fails here, `originalState` stays null and `Restart` only logs an
    // error.
    if (!CreatePieces(pieces) || !LoadConnectors(state)) return Log::Error("The board {} cannot be loaded", name());
    for (CellDescriptor* piece : pieces) PlacePiece(*piece, state);

    originalState = state.Clone();
    pendingBoardActions.clear();
    GenerateBoard();
    ResetDescriptors();
    UpdateDescriptors();
    startLevelTime = Time::Moment::Now();
}

bool GameBoard::CreatePieces(const std::vector<CellDescriptor*>& pieces) {
    for (CellDescriptor* piece : pieces) {
        const CellPtr cell = LevelData::CreateCell(piece->cellType, classNameSpace());
        if (!cell) return false;
        // The counter is shared by all boards and begins at 1, which leaves 0 free for
        // `chosenPiece` to mean none.
        cell->id = serial++;
        cell->direction = piece->direction;
        cell->playerIndex = piece->player;
        cell->setParameter(piece->parameter);
        piece->Dress();  // The board is created before what lies below it.
        piece->SetCell(cell);
        piece->startCell = cell;
        piece->onRequestCameraShot.AddOnce(this, &GameBoard::OnRequestCameraShot);
    }
    return true;
}

void GameBoard::LoadSlots(BoardState& state) {
    for (SlotDescriptor* square : node().FindAllBelow<SlotDescriptor>()) {
        state.slots->push_back({square->pos()});
        const auto taken = std::ranges::find(slots, square->pos(), [](const auto& slot) { return slot->pos(); });
        // When two squares share a position, the later one takes the earlier one's entry, and
        // `SlotAt` finds that one.
        if (taken == slots.end()) {
            slots.emplace_back(square);
        } else {
            *taken = square;
        }
    }
}

bool GameBoard::LoadConnectors(BoardState& state) {
    for (const auto& way : connectors) {
        // An unset end and an end that lies on no loaded square are treated alike: the whole load
        // fails.
        const Slot* a = way->slotDescriptorA ? state.GetSlot(way->slotDescriptorA->pos()) : nullptr;
        const Slot* b = way->slotDescriptorB ? state.GetSlot(way->slotDescriptorB->pos()) : nullptr;
        if (!a || !b) {
            Log::Error("The connector {} lacks an end", way->name());
            return false;
        }
        state.slotConnectors->push_back({way->connectorType, *a, *b});
    }
    return true;
}

void GameBoard::PlacePiece(CellDescriptor& piece, BoardState& state) {
    const CellPtr& cell = piece.cell;
    cell->connectedCellId = piece.connectedCell && piece.connectedCell->cell ? piece.connectedCell->cell->id : -1;
    // The scene gives the square and the cell gives its layer: on a z-based board, a piece at (3,
    // 0, 5) whose `gameLayer` is 1 is placed at (3, 1, 5).
    Int3 position(piece.node().localPosition());
    (zBased ? position.y : position.z) = cell->gameLayer();
    state.SetCell(cell, position);
    cells[cell->id] = &piece;
    cell->Init(state);
}

// The game

void GameBoard::GenerateBoard() {
    board = std::make_unique<Board>(originalState);
    board->state->GenerateNewGameId();
    board->CheckBoard();
}

void GameBoard::Restart() {
    if (!originalState) return Log::Error("Null State");
    pipeline.Stop();
    pendingBoardActions.clear();
    chosenPiece = 0;
    originalState->GenerateNewGameId();  // here, so that no game's own `GenerateBoard` can forget it
    GenerateBoard();
    // Walks left over from the last game end here, before `UpdateDescriptors` sends the pieces to
    // their starting places.
    ResetDescriptors();
    UpdateDescriptors();
    if (glowLegalMoveSlots()) GlowLegalMoveSlots();
    // Set before `onRestart`, so that its listeners already measure time from the new game.
    startLevelTime = Time::Moment::Now();
    onRestart();
    // Listeners of `onRestart` may have queued moves or set the pipeline going, so both are
    // cleared again. A stopped routine may not get to reset `processingActions` itself, hence the
    // reset here.
    pipeline.Stop();
    processingActions = false;
    pendingBoardActions.clear();
    gameOn = true;
}

void GameBoard::StartGame() {
    // `Restart` sets this only at its end; setting it first lets the listeners of `onRestart` see
    // a running game.
    gameOn = true;
    Restart();
}

void GameBoard::EndGame() {
    gameOn = false;
    onGameOver();
}

void GameBoard::AdvanceStep() {
    board->AdvanceStep();
    UpdateDescriptors();
}

// Its scene objects

void GameBoard::UpdateDescriptors() {
    // While the board is inactive nothing is cleared, so `deletedCells` keeps its pieces for the
    // next update.
    if (!node().activeInHierarchy()) return;
    if (!board) return Log::Error("Null Board");
    if (!board->state) return Log::Error("Null State");

    // The loop walks its own copy of the list, so a change to the state's cells meanwhile does not
    // upset it.
    for (const CellPtr& cell : CellList(board->state->cells)) {
        // An id in `cells` stays known even when its reference is null: `GetDescriptor` then gives
        // null and the cell is passed over, not given a second piece.
        CellDescriptor* piece = cells.contains(cell->id) ? GetDescriptor(cell->id) : CreateDescriptor(cell);
        if (piece) piece->UpdateCell(cell, cell->p);
    }
    for (const CellPtr& cell : board->deletedCells) {
        if (CellDescriptor* piece = GetDescriptor(cell->id)) {
            piece->Die();
            cells.erase(cell->id);
        }
    }
    board->ClearDeleted();
}

CellDescriptor* GameBoard::CreateDescriptor(const CellPtr& cell) {
    const LevelData* levelData = LevelData::S();
    // Nothing is entered in `cells` on this path, so the next update tries again for the same
    // cell.
    if (!levelData || !levelData->cellCutout) {
        Log::Error("The level has no cellCutout for a new piece");
        return nullptr;
    }
    // It stays inactive until it knows its kind, or it would dress as the template's.
    Node& holder = levelData->cellCutout->Clone(levelData->cellCutout->parent());
    const Ref<CellDescriptor> piece = holder.Get<CellDescriptor>();
    piece->SetCell(cell);
    piece->startCell = cell;
    holder.setLocalPosition(cell->p.v3());
    holder.SetParent(&node(), false);
    holder.SetActive(true);
    piece->UpdateCell(cell, cell->p);
    return cells[cell->id] = piece;
}

void GameBoard::ResetDescriptors() {
    for (CellDescriptor* piece : descriptors()) piece->Reset(*this);
    ClearWinGlow();
}

void GameBoard::OnRequestCameraShot(CellDescriptor* cellDescriptor, CameraType cameraType) {
    onRequestCameraShot(cellDescriptor, cameraType);
}

bool GameBoard::isAnimating() const {
    return std::ranges::any_of(descriptors(), &CellDescriptor::isAnimating);
}

Int3 GameBoard::PosToSlotPos(Int3 pos) const {
    // Squares are looked up at layer 0: (3, 1, 5) becomes (3, 0, 5) on a z-based board and (3, 1,
    // 0) on any other.
    return zBased ? Int3(pos.x, 0, pos.z) : Int3(pos.x, pos.y, 0);
}

SlotDescriptor* GameBoard::SlotAt(Int3 key) const {
    const auto found = std::ranges::find_if(slots, [key](const auto& slot) { return slot && slot->pos() == key; });
    return found == slots.end() ? nullptr : found->get();
}

SlotDescriptor* GameBoard::GetSlot(const Cell& cell) const {
    SlotDescriptor* slot = GetSlotDescriptionFromCellPos(cell.p);
    if (!slot) Log::Error("Missing Slot in Dictionary {}", cell.p.ToString());
    return slot;
}

SlotDescriptor* GameBoard::GetSlotDescriptionFromCellPos(Int3 key) const {
    return SlotAt(PosToSlotPos(key));
}

SlotDescriptor* GameBoard::BoardActionToSlot(const BoardAction& move) const {
    const Cell* cell = board->state->GetCell(move.cellId);
    if (!cell) return nullptr;
    return GetSlotDescriptionFromCellPos(
        board->state->GetNextPosition(Board::ActionToDirection(move.actionType), cell->p));
}

GameBoard::MoveSlots GameBoard::MovesToSlots(const Moves& moves) const {
    MoveSlots targets;
    for (const BoardAction& move : moves) {
        if (SlotDescriptor* slot = BoardActionToSlot(move)) targets.emplace_back(move, slot);
    }
    return targets;
}

std::vector<CellDescriptor*> GameBoard::descriptors() const {
    std::vector<CellDescriptor*> living;
    for (const auto& [id, piece] : cells) {
        if (piece) living.push_back(piece);
    }
    return living;
}

CellDescriptor* GameBoard::GetDescriptor(int cellId) const {
    const auto found = cells.find(cellId);
    return found == cells.end() ? nullptr : found->second.get();
}

CellDescriptor* GameBoard::GetDescriptor(CellType cellType) const {
    // The lowest id wins when several pieces match, as `cells` is sorted by id.
    const auto matches = GetDescriptors(cellType);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<CellDescriptor*> GameBoard::GetDescriptors(CellType cellType) const {
    auto matches = descriptors();
    std::erase_if(matches, [cellType](const CellDescriptor* piece) { return piece->cellType != cellType; });
    return matches;
}

std::vector<CellDescriptor*> GameBoard::GetDescriptors(Int3 position, bool ignoreYZ) const {
    auto matches = descriptors();
    std::erase_if(matches, [&](const CellDescriptor* piece) {
        // `x` must match in either case. With `ignoreYZ` the layer coordinate is left out: on a
        // z-based board a piece at (3, 1, 5) is found for (3, 0, 5), but one at (3, 1, 4) is not.
        return !piece->cell->p.Equals(position, true, !(ignoreYZ && zBased), !(ignoreYZ && !zBased));
    });
    return matches;
}

}  // namespace Vesk::MiniGames::GraphGame
