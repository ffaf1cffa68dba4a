#pragma once

#include <span>

#include "game/boardgame/model/board_state.h"

namespace Vesk::MiniGames::GraphGame {

/// The rules of a game, over its current state. It needs no scene: the scene board drives one, and opponents search
/// clones of it. A subclass that overrides one `GetLegalMoves` or `Move` adds `using Board::...` for the others.
class Board {
public:
    using ActionType = GraphGame::ActionType;
    using BoardAction = GraphGame::BoardAction;

    /// Holds that very state, not a copy.
    explicit Board(StatePtr state) : state(std::move(state)) {}
    virtual ~Board() = default;

    /// Pieces that have left the board since the scene last looked.
    CellList deletedCells;
    StatePtr state;

    virtual int numberOfPlayers() const { return 1; }
    /// Each round counts as a step, so a game of two switches this one off.
    virtual bool useAdvanceStep() const { return true; }
    virtual bool useAfterStep() const { return false; }
    /// The winner, once there is one.
    int currentPlayer() const { return state->win ? state->winner : state->step % numberOfPlayers(); }

    /// What pieces may try, in the order in which it is tried.
    virtual std::span<const ActionType> GetLegalActions() const { return {}; }
    /// How good the position is for player 0.
    virtual int Score() const { return 0; }
    /// Sets `over`, `win` and `winner` after a move.
    virtual void CheckBoard() {}
    /// A board that is searched answers its own class, over `state->Clone()`.
    virtual std::unique_ptr<Board> Clone() const;

    /// A move that fails changes nothing.
    virtual bool Move(const Cell* source, Cell::Direction direction);
    bool Move(int sourceId, Cell::Direction direction) { return Move(state->GetCell(sourceId), direction); }
    virtual bool DoAction(const BoardAction& action);
    virtual bool AdvanceStep();
    /// Whether any piece has something to show.
    virtual bool AfterStep(bool cont);
    void ClearDeleted() { deletedCells.clear(); }

    virtual Moves GetLegalMoves() const { return GetLegalMoves(currentPlayer()); }
    /// Shuffled, the same way for the same game, side and step. Opponents break ties by this order.
    virtual Moves GetLegalMoves(int playerIndex) const;
    virtual Moves GetLegalMoves(const Cell& cell) const;

    /// `None` gives `Down`.
    static Cell::Direction ActionToDirection(ActionType actionType);
    /// Throws for `None`.
    static Cell::Direction ReverseDirection(Cell::Direction direction);
};

}  // namespace Vesk::MiniGames::GraphGame
