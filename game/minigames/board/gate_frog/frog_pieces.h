#pragma once

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GateFrog {

using GraphGame::BoardState;
using GraphGame::CellList;
using GraphGame::CellPtr;

/// A child, who steps one square. A step towards the frog's square catches it, and the child stays where it is.
class KidPiece : public GraphGame::Cell {
public:
    enum class Type { Any, Girl, Boy };

    virtual Type pieceType() const { return Type::Any; }
    bool playerControlled() const override { return true; }
    CellPtr Clone() const override { return CloneAs<KidPiece>(); }
    bool CanMove(Direction way, const BoardState& board) const override;
    bool Move(Direction way, BoardState& board, CellList& deletedCells) override;
};

class FrogGirl : public KidPiece {
public:
    Type pieceType() const override { return Type::Girl; }
    CellPtr Clone() const override { return CloneAs<FrogGirl>(); }
};

class FrogBoy : public KidPiece {
public:
    Type pieceType() const override { return Type::Boy; }
    CellPtr Clone() const override { return CloneAs<FrogBoy>(); }
};

/// Jumps exactly two squares in a straight line, and over nobody.
class FrogFrog : public GraphGame::Cell {
public:
    bool playerControlled() const override { return true; }
    CellPtr Clone() const override { return CloneAs<FrogFrog>(); }
    bool CanMove(Direction way, const BoardState& board) const override;
    bool Move(Direction way, BoardState& board, CellList& deletedCells) override;
};

}  // namespace Vesk::MiniGames::GateFrog
