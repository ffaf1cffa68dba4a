/*
 * Supplies the behaviour that pieces share unless their kind overrides it: copying, comparing,
 * hashing and testing which squares are covered. `CloneAs` makes an object of the right kind and
 * has `Copy` fill it, so a field that no `Copy` writes falls back to its default in the clone.
 */
#include "game/boardgame/model/cell.h"

#include <algorithm>
#include <typeinfo>

#include "game/boardgame/model/board_state.h"

namespace Vesk::MiniGames::GraphGame {

int Cell::classHash() const {
    return static_cast<int>(typeid(*this).hash_code());
}

void Cell::Copy(Cell& cell) const {
    cell.p = p;
    cell.id = id;
    cell.state = state;
    cell.direction = direction;
    cell.step = step;
    cell.connectedCellId = connectedCellId;
    cell.playerIndex = playerIndex;
    cell.setParameter(parameter());
}

bool Cell::Equals(const Cell& other) const {
    return typeid(*this) == typeid(other) && id == other.id && direction == other.direction && step == other.step &&
           state == other.state && connectedCellId == other.connectedCellId && p == other.p &&
           playerIndex == other.playerIndex;
}

void Cell::Step(BoardState& board) {
    step = board.step;
}

int Cell::GetHash() const {
    // With a state value of 0, a class hash of 5 and a direction value of 2, this gives 10, and 2
    // + 4 * 10 = 42 if the direction counts. Unsigned arithmetic wraps on large hashes, where
    // signed overflow would be undefined.
    const unsigned hash = static_cast<unsigned>(state) + 2 * static_cast<unsigned>(classHash());
    return static_cast<int>(hashDirection() ? static_cast<unsigned>(direction) + 4 * hash : hash);
}

bool Cell::Contains(Int3 square, bool zBased) const {
    // Leaves out the layer coordinate: y on an x/z board, z on an x/y one.
    const auto covers = [&](Int3 offset) { return square.Equals(p + offset, true, !zBased, zBased); };
    const Area area = GetArea();
    return area.empty() ? covers(Int3::zero) : std::ranges::any_of(area, covers);
}

Vec3 Cell::DirectionToEuler(Direction direction) {
    constexpr float kDegreesApart = 45;
    return {0, kDegreesApart * static_cast<float>(direction), 0};
}

}  // namespace Vesk::MiniGames::GraphGame
