#pragma once

#include <span>

#include "game/boardgame/model/int3.h"

namespace Vesk::MiniGames::GraphGame {

/// Anything that stands on a square. A piece belongs to one `BoardState`, and is cloned with it at every step.
class Cell {
public:
    PLATFORM_MEMBER_ENUM(Direction, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, None);
    PLATFORM_MEMBER_ENUM(State, Normal, Dead, Max);
    /// Offsets from the piece's position.
    using Area = std::span<const Int3>;

    virtual ~Cell() = default;

    int id = 0;  ///< Never 0 on a board.
    State state = State::Normal;
    Direction direction = Direction::Up;
    int step = 0;  ///< The board's step at which it last acted; -1 before that.
    Int3 p;
    int connectedCellId = 0;
    int playerIndex = 0;

    /// A free value from the scene, whose meaning belongs to the kind.
    virtual int parameter() const { return parameter_; }
    virtual void setParameter(int value) { parameter_ = value; }

    virtual bool ignoreDirection() const { return false; }
    /// Pieces on different layers share a square without meeting.
    virtual int gameLayer() const { return 0; }
    virtual bool isPickupable() const { return false; }
    virtual bool isTarget() const { return false; }
    virtual bool hashDirection() const { return false; }
    virtual bool blocking() const { return true; }
    virtual bool isPushable() const { return false; }
    virtual bool playerControlled() const { return false; }
    virtual int classHash() const;
    /// The solver's estimate.
    virtual int GetMinStepsToGoal(const BoardState&) const { return 0; }
    /// Empty for a piece that covers only its own square.
    virtual Area GetArea() const { return {}; }
    /// Where it acts on its neighbours.
    virtual Area GetActiveArea() const { return {}; }

    /// Usually `return CloneAs<Kind>();`
    virtual CellPtr Clone() const = 0;
    /// Writes this piece into `cell`. A kind with fields of its own adds them.
    virtual void Copy(Cell& cell) const;
    /// The parameter is not compared.
    virtual bool Equals(const Cell& other) const;

    virtual void Init(BoardState&) { step = -1; }
    virtual bool CanMove(Direction, const BoardState&) const { return true; }
    /// Whether it moved. A piece that it takes off the board goes into `deletedCells`.
    virtual bool Move(Direction, BoardState&, CellList& /*deletedCells*/) { return false; }
    /// Its share of the advance round, which follows a move.
    virtual void Step(BoardState& board);
    /// `cell` is about to push this piece, or to enter its square.
    virtual bool BeforeStep(Cell& /*cell*/, Direction, BoardState&, CellList& /*deletedCells*/) { return false; }
    /// Its share of the after-step round; true when something changed that must be shown.
    virtual bool AfterStep(BoardState&) { return false; }
    virtual void OnCheckBoard(BoardState&) {}

    int GetHash() const;
    /// Whether it covers that square, on whatever layer.
    bool Contains(Int3 square, bool zBased) const;
    static Vec3 DirectionToEuler(Direction direction);

protected:
    template <class Kind>
    CellPtr CloneAs() const {
        auto clone = std::make_shared<Kind>();
        Copy(*clone);
        return clone;
    }

private:
    int parameter_ = 0;
};

}  // namespace Vesk::MiniGames::GraphGame
