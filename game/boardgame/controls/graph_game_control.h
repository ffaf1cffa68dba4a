#pragma once

#include <optional>

#include "framework/input/a_controls.h"
#include "game/boardgame/model/board_action.h"

namespace Vesk::MiniGames::GraphGame {

/// Whether a control of this side may act: the board is loaded, its game is not over, and it is that side's turn.
/// `player` -1 acts on every side's turn. Being nobody's side it owns no piece, so it only plays the moves that the
/// rules list for the side to move.
bool MayMove(const GameBoard* gameBoard, int player);

/// The first piece of this player; null when there is none. -1 is nobody's side, so it has none.
const Cell* FirstPieceOf(const GameBoard& gameBoard, int player);

/// A way of playing on a board. It never changes the model: it queues moves.
class GraphGameControl : public Tarnwick::Controls::AControls {
public:
    static void Describe(Type<GraphGameControl>& type);

    /// The nearest above, unless given.
    Ref<Tarnwick::Components::MiniGame> minigame;
    /// The first below the mini-game, unless given.
    Ref<GameBoard> gameBoard;
    int player = 0;

    /// A game is running on the board, and is not over.
    bool boardActive() const;
    static Tarnwick::Controls::InputControllerManager* input();

    void EnableControls() override {}
    void DisableControls() override {}
    virtual void SetGameBoard(GameBoard* board);

protected:
    void OnLoaded() override;
};

}  // namespace Vesk::MiniGames::GraphGame
