#pragma once

#include "game/boardgame/model/int3.h"

/// The ways in which a step of the stick leads from one piece to another. Each answers `from` when no candidate fits.
namespace Vesk::MiniGames::GraphGame::PieceSelection {

using Candidates = std::vector<CellDescriptor*>;

/// The nearest piece on that side. Of equals it takes the first going one way, and the last coming back.
CellDescriptor* ClosestInDirection(const Candidates& candidates, CellDescriptor* from, Int3 dir);
/// The piece on that side that is most nearly in line, however far away.
CellDescriptor* ColumnRows(const Candidates& candidates, CellDescriptor* from, Int3 dir);
/// The nearest piece within a right angle of the step, in x and y.
CellDescriptor* Natural(const Candidates& candidates, CellDescriptor* from, Int3 dir);

}  // namespace Vesk::MiniGames::GraphGame::PieceSelection
