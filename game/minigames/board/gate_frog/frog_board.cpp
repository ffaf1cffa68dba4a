#include "game/minigames/board/gate_frog/frog_board.h"

#include <array>

#include "game/boardgame/model/board_state.h"
#include "game/minigames/board/gate_frog/frog_pieces.h"

namespace Vesk::MiniGames::GateFrog {
namespace {

using GraphGame::ActionType;

constexpr std::array kLegalActions{ActionType::MoveUp, ActionType::MoveDown, ActionType::MoveRight,
                                   ActionType::MoveLeft};
constexpr int kWithinReach = -2000;
constexpr int kCornered = -1000;

}  // namespace

void FrogBoard::Catch(BoardState& position) {
    position.over = true;
    position.win = true;
    position.winner = kKids;
}

std::span<const ActionType> FrogBoard::GetLegalActions() const {
    return kLegalActions;
}

GraphGame::Moves FrogBoard::GetLegalMoves() const {
    state->legalMoves = GetLegalMoves(currentPlayer());
    return *state->legalMoves;
}

void FrogBoard::CheckBoard() {
    if (state->step > 0 && currentPlayer() == kFrog && GetLegalMoves().empty()) Catch(*state);
}

int FrogBoard::Score() const {
    // In play a cornered frog has already lost the turn to the winner, and is scored by its distance. That keeps it
    // as easy to corner as it is.
    const bool hasMoves = state->legalMoves && !state->legalMoves->empty();
    if (!hasMoves && currentPlayer() == kFrog) return kCornered + state->step;

    const FrogFrog* frog = state->GetCell<FrogFrog>();
    int nearest = INT_MAX;
    for (const KidPiece* kid : state->GetCells<KidPiece>())
        nearest = std::min(nearest, GraphGame::Int3::Distance(kid->p, frog->p));
    return nearest > 1 ? nearest : kWithinReach + state->step;
}

std::unique_ptr<GraphGame::Board> FrogBoard::Clone() const {
    return std::make_unique<FrogBoard>(state->Clone());
}

}  // namespace Vesk::MiniGames::GateFrog
