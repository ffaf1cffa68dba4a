/*
 * Offers the eight step directions and decides when a maze game is over. Every cell runs its own
 * check first, then the boy's state and place settle the outcome; with no boy on the board,
 * nothing is decided.
 */
#include "game/minigames/board/pawn_maze/go_board.h"

#include "game/boardgame/maze/go_pawn.h"
#include "game/boardgame/maze/star.h"

namespace Vesk::MiniGames::GO {

using namespace GraphGame;

std::span<const ActionType> GOBoard::GetLegalActions() const {
    using enum ActionType;
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr ActionType legalActions[]{MoveDown,  MoveDownLeft, MoveDownRight, MoveLeft,
                                               MoveRight, MoveUp,       MoveUpLeft,    MoveUpRight};
    return legalActions;
}

void GOBoard::CheckBoard() {
    for (const CellPtr& cell : state->cells) cell->OnCheckBoard(*state);
    const GoPawn* boy = state->GetCell<GoPawn>();
    if (!boy) return;

    if (boy->state == Cell::State::Dead) state->over = true;
    const Goal* goal = state->GetCell<Goal>();
    // Tested even after a death, so a dead boy on the goal ends with both over and win set.
    if (goal && goal->Contains(boy->p, true)) {
        state->over = true;
        state->win = true;
    }
}

}  // namespace Vesk::MiniGames::GO
