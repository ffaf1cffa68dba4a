#include "game/boardgame/controls/piece_selection.h"

#include <algorithm>
#include <cstdlib>

#include "game/boardgame/scene/cell_descriptor.h"

namespace Vesk::MiniGames::GraphGame::PieceSelection {
namespace {

/// Puts every piece off the row or column behind all that are on it.
constexpr int kOffLine = 1000;

/// The component of `v` along the step's axis: y if the step has any, else x, else z.
int Along(Int3 dir, Int3 v) {
    if (dir.y != 0) return v.y;
    return dir.x != 0 ? v.x : v.z;
}

bool IsBeyond(Int3 dir, Int3 offset) {
    return Along(dir, offset) * Along(dir, dir) > 0;
}

int OrderX(Int3 offset) {
    return std::abs(offset.y) + (offset.x != 0 ? kOffLine : 0);
}

int OrderY(Int3 offset) {
    return std::abs(offset.x) + (offset.y != 0 ? kOffLine : 0);
}

/// Of the others whose offset from `from` fits, the first with the least key.
template <class Fits, class Key>
CellDescriptor* Least(Candidates candidates, CellDescriptor* from, Fits fits, Key key) {
    if (!from) return nullptr;
    const auto offset = [from](const CellDescriptor* piece) { return piece->cell->p - from->cell->p; };
    std::erase_if(candidates, [&](const CellDescriptor* piece) { return piece == from || !fits(offset(piece)); });
    if (candidates.empty()) return from;
    return *std::ranges::min_element(candidates, {}, [&](const CellDescriptor* piece) { return key(offset(piece)); });
}

}  // namespace

CellDescriptor* ClosestInDirection(const Candidates& candidates, CellDescriptor* from, Int3 dir) {
    if (!from) return candidates.empty() ? nullptr : candidates.front();
    return Least(
        Along(dir, dir) < 0 ? Candidates(candidates.rbegin(), candidates.rend()) : candidates, from,
        [dir](Int3 offset) { return IsBeyond(dir, offset); },
        [](Int3 offset) { return Int3::Distance(offset, Int3::zero); });
}

CellDescriptor* ColumnRows(const Candidates& candidates, CellDescriptor* from, Int3 dir) {
    return Least(
        candidates, from, [dir](Int3 offset) { return IsBeyond(dir, offset); }, dir.y != 0 ? &OrderY : &OrderX);
}

CellDescriptor* Natural(const Candidates& candidates, CellDescriptor* from, Int3 dir) {
    return Least(
        candidates, from, [dir](Int3 offset) { return offset.x * dir.x + offset.y * dir.y >= 0; },
        [](Int3 offset) { return glm::length(offset.v3()); });
}

}  // namespace Vesk::MiniGames::GraphGame::PieceSelection
