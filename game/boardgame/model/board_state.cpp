/*
 * Holds one position and answers questions about its pieces and squares. Pieces sit in a plain
 * list that is searched in order, so a lookup that returns one piece gives the first match.
 * `zBased` decides whether rows run along z or y, and `gridMode` whether moves are bounded by the
 * board's rectangle or by connectors. Clones get pieces of their own but share the squares and
 * connectors.
 */
#include "game/boardgame/model/board_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/math/random.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

/// Clockwise from up, in x/y.
constexpr std::array<Int3, 8> kSteps{
    {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}}};

template <class Test>
Cell* First(const CellList& cells, Test test) {
    const auto found = std::ranges::find_if(cells, [&](const CellPtr& cell) { return test(*cell); });
    return found == cells.end() ? nullptr : found->get();
}

template <class Test>
std::vector<Cell*> All(const CellList& cells, Test test) {
    std::vector<Cell*> matches;
    for (const CellPtr& cell : cells) {
        if (test(*cell)) matches.push_back(cell.get());
    }
    return matches;
}

Cell::Area OffsetsOf(const Cell& cell) {
    const Cell::Area area = cell.GetArea();
    // A piece without an area covers just its own square. The span points at a static, so it stays
    // valid after the return.
    return area.empty() ? Cell::Area(&Int3::zero, 1) : area;
}

}  // namespace

void BoardState::Init() {
    cells.clear();
    // New lists, not cleared ones: clones share the old lists and would lose their squares too.
    slots = std::make_shared<std::vector<Slot>>();
    slotConnectors = std::make_shared<std::vector<SlotConnector>>();
    step = 0;
    GenerateNewGameId();
}

void BoardState::GenerateNewGameId() {
    // The engine's seeds make a seeded run repeat, but rules can also be played without an engine.
    gameId = Engine::exists() ? Random::NewSeed() : Random(std::random_device()()).Range(0, INT_MAX);
    legalMoves.reset();  // they carry the old id
}

StatePtr BoardState::Clone() const {
    auto clone = std::make_shared<BoardState>(*this);
    // The copy above still points at this state's pieces, so each is replaced by its own clone;
    // otherwise a move on the clone would move them here as well.
    for (CellPtr& cell : clone->cells) cell = cell->Clone();
    return clone;
}

void BoardState::SetCell(const CellPtr& cell, Int3 p) {
    cell->p = p;
    // Looked up by id, so placing a piece again moves it without listing it twice.
    if (!GetCell(cell->id)) cells.push_back(cell);
}

void BoardState::DeleteCell(const Cell& cell) {
    // Matched by address, not id, so a clone's twin of a listed piece deletes nothing.
    const auto listed = std::ranges::find(cells, &cell, &CellPtr::get);
    if (listed != cells.end()) cells.erase(listed);
}

Cell* BoardState::GetCell(int id) const {
    return First(cells, [id](const Cell& cell) { return cell.id == id; });
}

Cell* BoardState::GetCell(Int3 p) const {
    // Compares the piece's own square and leaves out its area, which IsEmpty does count.
    return First(cells, [p](const Cell& cell) { return cell.p == p; });
}

std::vector<Cell*> BoardState::GetCells(Int3 p) const {
    return All(cells, [p](const Cell& cell) { return cell.p == p; });
}

Cell* BoardState::GetCellXY(int x, int y) const {
    return First(cells, [x, y](const Cell& cell) { return cell.p.x == x && cell.p.y == y; });
}

Cell* BoardState::GetCellXZ(int x, int z) const {
    return First(cells, [x, z](const Cell& cell) { return cell.p.x == x && cell.p.z == z; });
}

std::vector<Cell*> BoardState::targets() const {
    return All(cells, [](const Cell& cell) { return cell.isTarget(); });
}

std::vector<Cell*> BoardState::GetPlayerControlledCells(int playerIndex) const {
    return All(cells,
               [playerIndex](const Cell& cell) { return cell.playerIndex == playerIndex && cell.playerControlled(); });
}

Cell* BoardState::GetNextCell(Cell::Direction direction, Int3 position) const {
    Int3 square = GetNextPosition(direction, position);
    // A direction without a step stays on the spot, and on an empty square the loop below would
    // then never end.
    if (square == position) return GetCell(square);
    while (InBoard(square) && IsEmpty(square)) square = GetNextPosition(direction, square);
    return InBoard(square) ? GetCell(square) : nullptr;
}

std::vector<Cell*> BoardState::GetNeighbors(const Cell& sourceCell, bool diagonals) const {
    std::vector<Cell*> neighbours;
    for (const Int3 sourceOffset : OffsetsOf(sourceCell)) {
        for (const CellPtr& cell : cells) {
            const bool touches = std::ranges::any_of(OffsetsOf(*cell), [&](Int3 offset) {
                return IsNeighbour(cell->p + offset, sourceCell.p + sourceOffset, diagonals);
            });
            // Larger pieces can touch at several squares, but are listed once. The source counts
            // as its own neighbour if it is on the board, since distance 0 passes IsNeighbour.
            if (touches && std::ranges::count(neighbours, cell.get()) == 0) neighbours.push_back(cell.get());
        }
    }
    return neighbours;
}

bool BoardState::IsEmpty(Int3 p) const {
    for (const CellPtr& cell : cells) {
        if (cell->p == p) return false;
        for (const Int3 offset : cell->GetArea()) {
            if (cell->p + offset == p) return false;
        }
    }
    return true;
}

bool BoardState::InBoard(Int3 position) const {
    const int row = zBased ? position.z : position.y;
    return position.x >= 0 && position.x < width && row >= 0 && row < height;
}

bool BoardState::IsNeighbour(Int3 p1, Int3 p2, bool diagonals) const {
    const int across = std::abs(p1.x - p2.x);
    const int along = std::abs(zBased ? p1.z - p2.z : p1.y - p2.y);
    // (1, 1) and (2, 2) differ by 1 each way: neighbours with diagonals, but not without, as 1 + 1
    // is 2.
    return diagonals ? across <= 1 && along <= 1 : across + along <= 1;
}

Int3 BoardState::Clamp(Int3 nextPosition) const {
    // A reference into the by-value argument, so writing the row changes the result. With a width
    // of 5, x 7 becomes 4 and x -2 becomes 0.
    int& row = zBased ? nextPosition.z : nextPosition.y;
    nextPosition.x = std::max(0, std::min(nextPosition.x, width - 1));
    row = std::max(0, std::min(row, height - 1));
    return nextPosition;
}

Int3 BoardState::PosToSlotPos(Int3 pos) const {
    return zBased ? Int3(pos.x, 0, pos.z) : Int3(pos.x, pos.y, 0);
}

const Slot* BoardState::GetSlot(Int3 pos) const {
    // The match is exact on all three axes; PosToSlotPos zeroes the one that the board does not
    // use.
    const auto slot = std::ranges::find(*slots, pos, &Slot::pos);
    return slot == slots->end() ? nullptr : &*slot;
}

int BoardState::maxZ() const {
    // The maximum of an empty range is undefined, so this has to come first.
    if (slots->empty()) throw std::logic_error("a board without squares has no last row");
    return std::ranges::max(*slots, {}, [](const Slot& slot) { return slot.pos.z; }).pos.z;
}

bool BoardState::CanMove(const Cell& cell, Int3 p, Int3 nextPosition) const {
    // In grid mode the bounds are the whole test: neither distance nor pieces in the way count.
    // Otherwise one willing connector is enough, and without connectors nothing moves.
    if (gridMode) return InBoard(nextPosition);
    return std::ranges::any_of(
        *slotConnectors, [&](const SlotConnector& connector) { return connector.CanMove(cell, p, nextPosition); });
}

Int3 BoardState::GetNextPosition(Cell::Direction direction, Int3 p) const {
    return p + DirectionToInt3(direction, zBased);
}

Int3 BoardState::DirectionToInt3(Cell::Direction direction, bool zBased) {
    const auto index = static_cast<std::size_t>(direction);
    // A negative direction turns into a huge index, so this one check covers both ends.
    if (index >= kSteps.size()) return Int3::zero;
    // On a z-based board the y step becomes z: up is (0, 0, 1) instead of (0, 1, 0).
    return zBased ? Int3(kSteps[index].x, 0, kSteps[index].y) : kSteps[index];
}

Cell::Direction BoardState::Int3ToDirection(Int3 dir) const {
    for (std::size_t index = 0; index < kSteps.size(); ++index) {
        const auto direction = static_cast<Cell::Direction>(index);
        // Just the eight single steps match. A longer one such as (2, 0, 0) is logged and comes
        // back as Up.
        if (DirectionToInt3(direction, zBased) == dir) return direction;
    }
    Log::Error("No Direction {}", dir.ToString());
    return Cell::Direction::Up;
}

std::string BoardState::GetHash() const {
    std::string key;
    // The key follows list order, so the same pieces listed in another order give another key.
    for (const CellPtr& cell : cells) key += std::to_string(cell->GetHash()) + cell->p.ToString();
    return key;
}

bool BoardState::Equals(const BoardState& other) const {
    // Pieces are compared pair by pair in list order. The state's own step and game id take no
    // part.
    return over == other.over && win == other.win && winner == other.winner &&
           std::ranges::equal(cells, other.cells, [](const CellPtr& a, const CellPtr& b) { return a->Equals(*b); });
}

}  // namespace Vesk::MiniGames::GraphGame
