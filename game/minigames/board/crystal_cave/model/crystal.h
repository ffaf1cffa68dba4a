#pragma once

#include <vector>

#include "game/minigames/board/crystal_cave/model/light_ray.h"

namespace Vesk::MiniGames::DragonCave {

using GraphGame::BoardState;
using GraphGame::Cell;
using GraphGame::CellPtr;

/// A piece of the cave. Unless its kind says otherwise it stands still and lets light through unchanged.
class Crystal : public Cell {
public:
    enum class LightPassingStyle { Blocking, Source, Passing, Ignore };

    std::vector<RayPtr> rays;  ///< Those that leave it, one to a direction. Clones share them.
    LightColor color = LightColor::White;

    int parameter() const override { return static_cast<int>(color); }
    void setParameter(int value) override { color = static_cast<LightColor>(value); }
    CellPtr Clone() const override { return CloneAs<Crystal>(); }
    void Copy(Cell& cell) const override;
    bool CanMove(Direction, const BoardState&) const override { return false; }

    virtual LightPassingStyle lightPassingStyle() const { return LightPassingStyle::Passing; }
    virtual LightColor GetOutColor(LightColor inColor) const { return inColor; }
    /// `None` sends light on the way it came.
    virtual Direction outDirection() const { return Direction::None; }
};

/// Shines once it is awake.
class SourceCrystal : public Crystal {
public:
    bool isAwake = false;

    bool hashDirection() const override { return true; }
    CellPtr Clone() const override { return CloneAs<SourceCrystal>(); }
    void Copy(Cell& cell) const override;
    LightPassingStyle lightPassingStyle() const override { return LightPassingStyle::Source; }
    LightColor GetOutColor(LightColor) const override { return color; }
    Direction outDirection() const override { return direction; }
};

/// Wants light of its own colour, from the side that it faces.
class GoalCrystal : public Crystal {
public:
    bool isSolved() const;
    CellPtr Clone() const override { return CloneAs<GoalCrystal>(); }
};

/// Stops sliding crystals, but not light.
class BlockCrystal : public Crystal {
public:
    CellPtr Clone() const override { return CloneAs<BlockCrystal>(); }
    LightPassingStyle lightPassingStyle() const override { return LightPassingStyle::Ignore; }
};

/// A crystal of the player's. It slides until the edge or another crystal stops it.
class CrystalPawn : public Crystal {
public:
    bool playerControlled() const override { return true; }
    CellPtr Clone() const override { return CloneAs<CrystalPawn>(); }
    bool CanMove(Direction way, const BoardState& board) const override;
    bool Move(Direction way, BoardState& board, GraphGame::CellList& deletedCells) override;
};

/// Mixes its colour into the light.
class ColorCrystal : public CrystalPawn {
public:
    CellPtr Clone() const override { return CloneAs<ColorCrystal>(); }
    LightColor GetOutColor(LightColor inColor) const override;
};

/// Turns the light its own way.
class DirectionalCrystal : public CrystalPawn {
public:
    bool hashDirection() const override { return true; }
    CellPtr Clone() const override { return CloneAs<DirectionalCrystal>(); }
    Direction outDirection() const override { return direction; }
};

}  // namespace Vesk::MiniGames::DragonCave
