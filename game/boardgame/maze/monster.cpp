/*
 * Moves a monster one square at a time towards the last place where it saw a target. AfterStep
 * looks around with Find, steps towards target through Enter, and looks again from the new square.
 * With nothing in sight Find leaves target and direction alone, so the monster still heads for
 * where it last saw something.
 */
#include "game/boardgame/maze/monster.h"

#include <algorithm>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/model/cell_factory.h"
#include "game/boardgame/model/pawn.h"

namespace Vesk::MiniGames::GraphGame {

BOARD_PIECE(Monster);

void Monster::Copy(Cell& cell) const {
    Cell::Copy(cell);
    if (auto* monster = dynamic_cast<Monster*>(&cell)) {
        monster->canSee = canSee;
        monster->catchBoy = catchBoy;
        monster->lineOfSight = lineOfSight;
        monster->target = target;
    }
}

void Monster::Init(BoardState& board) {
    Cell::Init(board);
    target = p;
}

void Monster::Find(const BoardState& board) {
    const bool couldSee = canSee;
    const Cell* best = nullptr;
    std::vector<Int3> bestLine;
    Direction bestDirection = direction;
    for (const Cell* candidate : board.targets()) {
        std::vector<Int3> line = Int3::GetHorizontalLine(p, candidate->p);
        if (line.size() < 2) continue;
        canSee = IsClear(line, board);
        const bool isPawn = dynamic_cast<const Pawn*>(candidate) != nullptr;
        // A visible pawn wins at once, however far away. Among other targets the shorter line
        // wins, and of equals the earlier: a line of 3 squares replaces one of 5, but a pawn at 7
        // beats both.
        if (!canSee || (best && !isPawn && line.size() >= bestLine.size())) continue;

        best = candidate;
        bestDirection = board.Int3ToDirection(line[1] - line[0]);
        bestLine = std::move(line);
        Log::Info("In Line of sight! {}  {}", bestLine.size(), EnumName(bestDirection));
        if (isPawn) break;
    }
    if (!best) return;

    target = best->p;
    if (canSee && (!couldSee || direction != bestDirection)) lineOfSight = std::move(bestLine);
    direction = bestDirection;
}

bool Monster::IsClear(const std::vector<Int3>& line, const BoardState& board) const {
    const auto isBroken = [&](Int3 from, Int3 to) { return !board.CanMove(*this, from, to); };
    // Tests each pair of neighbours on the line; for squares A, B, C that is A to B, then B to C.
    // The line is clear if no pair is barred.
    return std::ranges::adjacent_find(line, isBroken) == line.end();
}

bool Monster::AfterStep(BoardState& board) {
    Find(board);
    const std::vector<Int3> way = Int3::GetHorizontalLine(p, target);
    if (way.empty()) return false;
    const Int3 next(way[1].x, gameLayer(), way[1].z);
    if (!board.CanMove(*this, p, next)) return false;

    Enter(next, board);
    Find(board);
    return true;
}

void Monster::Enter(Int3 square, BoardState& board) {
    for (Cell* other : board.GetCells(square)) {
        if (dynamic_cast<Pawn*>(other)) {
            other->state = State::Dead;
            other->step = board.step;
            catchBoy = true;
        } else if (!other->blocking()) {
            CellList noneDeleted;
            other->BeforeStep(*this, Direction::Down, board, noneDeleted);
        }
    }
    // The monster takes the square last, so that the loop above does not meet the monster itself
    // there.
    board.SetCell(*this, square);
    step = board.step;
}

}  // namespace Vesk::MiniGames::GraphGame
