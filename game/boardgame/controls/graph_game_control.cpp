/*
 * Tells the board controls whether a side may play, and connects a control to its mini-game and
 * board when it is loaded. `MayMove` and `FirstPieceOf` are free functions, so controls that don't
 * derive from `GraphGameControl` can use them too.
 */
#include "game/boardgame/controls/graph_game_control.h"

#include "framework/core/mini_game.h"
#include "framework/input/input_controller_manager.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(GraphGameControl, Tarnwick::Controls::AControls);

bool MayMove(const GameBoard* gameBoard, int player) {
    if (!gameBoard || !gameBoard->board) return false;
    const Board& board = *gameBoard->board;
    // The turn follows from the step count: with two players, step 5 belongs to player 5 % 2 = 1.
    return !board.state->over && (player < 0 || player == board.state->step % board.numberOfPlayers());
}

// The board must be loaded: unlike `MayMove`, this reads it without a check.
const Cell* FirstPieceOf(const GameBoard& gameBoard, int player) {
    const auto pieces = gameBoard.board->state->GetPlayerControlledCells(player);
    return pieces.empty() ? nullptr : pieces.front();
}

void GraphGameControl::Describe(Type<GraphGameControl>& type) {
    type.Field("minigame", &GraphGameControl::minigame)
        .Field("gameBoard", &GraphGameControl::gameBoard)
        .Field("player", &GraphGameControl::player);
}

void GraphGameControl::OnLoaded() {
    if (!minigame) minigame = node().FindAbove<Tarnwick::Components::MiniGame>(Search::IncludeInactive);
    // Comes second because the search starts at the mini-game's node, which the line above may
    // just have found.
    if (!gameBoard && minigame) gameBoard = minigame->node().FindBelow<GameBoard>(Search::IncludeInactive);
}

bool GraphGameControl::boardActive() const {
    return gameBoard && gameBoard->gameOn && gameBoard->board && !gameBoard->board->state->over;
}

Tarnwick::Controls::InputControllerManager* GraphGameControl::input() {
    return Tarnwick::Controls::InputControllerManager::S();
}

void GraphGameControl::SetGameBoard(GameBoard* board) {
    gameBoard = board;
}

}  // namespace Vesk::MiniGames::GraphGame
