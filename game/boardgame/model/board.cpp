/*
 * Applies moves and rounds to a clone of the state, then swaps it in, so whoever holds the old
 * state keeps it as it was. Move lets one piece act and counts the step, and AdvanceStep then
 * gives the others their turn. Listing the moves and judging the board come last, in Move or, for
 * boards that use it, in AfterStep.
 */
#include "game/boardgame/model/board.h"

#include <stdexcept>

#include "framework/core/utils/seeded_random.h"

namespace Vesk::MiniGames::GraphGame {

using Direction = Cell::Direction;

std::unique_ptr<Board> Board::Clone() const {
    return std::make_unique<Board>(state->Clone());
}

bool Board::Move(const Cell* source, Direction direction) {
    if (!source) return false;
    StatePtr next = state->Clone();
    // `source` belongs to the old state; its id finds the twin in the clone, which is the one to
    // move.
    Cell* piece = next->GetCell(source->id);
    if (!piece || !piece->Move(direction, *next, deletedCells)) return false;

    state = std::move(next);
    state->legalMoves.reset();
    ++state->step;
    if (useAdvanceStep()) AdvanceStep();
    if (!useAfterStep()) {
        GetLegalMoves();  // A board that remembers its moves lists them before the game can be over.
        CheckBoard();
    }
    return true;
}

bool Board::DoAction(const BoardAction& action) {
    return Move(action.cellId, ActionToDirection(action.actionType));
}

bool Board::AdvanceStep() {
    StatePtr next = state->Clone();
    ++next->step;
    // Loops over a copy of the list, because a step may add or delete pieces. The copy also keeps
    // a deleted piece alive until the loop ends.
    for (const CellPtr& cell : CellList(next->cells)) {
        // With the new step at 5, a piece last active at 4 acts, and one already marked 5 is
        // passed over.
        if (cell->step < next->step) cell->Step(*next);
    }
    state = std::move(next);
    return true;
}

bool Board::AfterStep(bool /*cont*/) {
    StatePtr next = state->Clone();
    ++next->step;
    bool changed = false;
    for (const CellPtr& cell : CellList(next->cells)) {
        if (cell->step < next->step && cell->AfterStep(*next)) changed = true;
    }
    next->legalMoves.reset();
    state = std::move(next);
    GetLegalMoves();
    CheckBoard();
    return changed;
}

Moves Board::GetLegalMoves(int playerIndex) const {
    if (state->over) return {};
    Moves moves;
    for (const Cell* cell : state->GetPlayerControlledCells(playerIndex)) {
        const Moves own = GetLegalMoves(*cell);
        moves.insert(moves.end(), own.begin(), own.end());
    }
    // Summed in 64 bits so that it cannot overflow: game 7, player 1 and step 3 give seed 11.
    const std::int64_t seed = std::int64_t{state->gameId} + currentPlayer() + state->step;
    Tarnwick::Utils::Extensions::Shuffle(moves, static_cast<std::int32_t>(seed));  // it wraps
    return moves;
}

Moves Board::GetLegalMoves(const Cell& cell) const {
    const Cell* piece = state->GetCell(cell.id);
    if (!piece) return {};
    Moves moves;
    const auto types = GetLegalActions();
    moves.reserve(types.size());
    for (const ActionType type : types) {
        if (piece->CanMove(ActionToDirection(type), *state))
            moves.emplace_back(piece, type, state->gameId, state->step);
    }
    return moves;
}

Direction Board::ActionToDirection(ActionType actionType) {
    switch (actionType) {
        case ActionType::MoveUp: return Direction::Up;
        case ActionType::MoveRight: return Direction::Right;
        case ActionType::MoveLeft: return Direction::Left;
        case ActionType::MoveUpLeft: return Direction::UpLeft;
        case ActionType::MoveDownLeft: return Direction::DownLeft;
        case ActionType::MoveUpRight: return Direction::UpRight;
        case ActionType::MoveDownRight: return Direction::DownRight;
        default: return Direction::Down;
    }
}

Direction Board::ReverseDirection(Direction direction) {
    constexpr int kDirections = 8;
    const int index = static_cast<int>(direction);
    if (index < 0 || index >= kDirections) throw std::invalid_argument("Missing Case");
    // Four of eight places on is half a turn: Right, 2, gives 6, Left; UpLeft, 7, gives 3,
    // DownRight.
    return static_cast<Direction>((index + kDirections / 2) % kDirections);
}

}  // namespace Vesk::MiniGames::GraphGame
