#pragma once

#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

/// A sliding block of one square.
class SliderPiece : public Pawn {
public:
    CellPtr Clone() const override { return CloneAs<SliderPiece>(); }
};

/// Two squares by two, from its top left one.
class LargeSlidingPiece : public SliderPiece {
public:
    Area GetArea() const override;
    CellPtr Clone() const override { return CloneAs<LargeSlidingPiece>(); }
};

/// Three squares round a corner, which its direction chooses.
class LSlidingPiece : public SliderPiece {
public:
    bool hashDirection() const override { return true; }
    Area GetArea() const override;
    CellPtr Clone() const override { return CloneAs<LSlidingPiece>(); }
};

}  // namespace Vesk::MiniGames::GraphGame
