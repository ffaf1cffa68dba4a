/*
 * Decides when the sheep puzzle is won and which moves it offers. The scene object wraps its
 * original state in a board and has that board checked at once. A check first marks the sheep that
 * stand on goals, then looks at the flock as a whole, and writes a win into the state.
 */
#include "game/minigames/board/sheep/sukoban_board.h"

#include <algorithm>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/sheep/sheep.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(SukobanGameBoard, GameBoard);

std::span<const ActionType> SukobanBoard::GetLegalActions() const {
    // The returned span points into this array, so it has to be static to outlive the call.
    static constexpr std::array kActions{ActionType::MoveUp, ActionType::MoveDown, ActionType::MoveRight,
                                         ActionType::MoveLeft};
    return kActions;
}

std::unique_ptr<Board> SukobanBoard::Clone() const {
    return std::make_unique<SukobanBoard>(state->Clone());
}

void SukobanBoard::CheckBoard() {
    const std::vector<Sheep*> flock = state->GetCells<Sheep>();
    const std::vector<SheepGoal*> goals = state->GetCells<SheepGoal>();
    for (Sheep* sheep : flock) {
        // The mark is worked out afresh at each check, so a sheep pushed off its goal loses it
        // again.
        sheep->inPlace = std::ranges::any_of(
            goals, [sheep](const SheepGoal* goal) { return goal->p.x == sheep->p.x && goal->p.y == sheep->p.y; });
    }
    if (!std::ranges::all_of(flock, &Sheep::inPlace)) return;

    for (Sheep* sheep : flock) sheep->win = true;
    Log::Info("Over!");
    state->winner = 0;
    state->over = true;
    state->win = true;
}

void SukobanGameBoard::GenerateBoard() {
    originalState->gridMode = true;
    board = std::make_unique<SukobanBoard>(originalState);
    board->CheckBoard();
}

}  // namespace Vesk::MiniGames::GraphGame
