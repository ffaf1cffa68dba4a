/*
 * Finds four in a row and rates positions for the search. CheckBoard writes the end of the match
 * and the four winning crabs into the state, while Score only reads the state, packing rows and
 * columns into bits and sliding a window of four squares along them.
 */
#include "game/minigames/board/crabs/crab_board.h"

#include <algorithm>

#include "game/boardgame/pieces/crab.h"

namespace Vesk::MiniGames::Crabs {

using namespace GraphGame;

namespace {

constexpr int kWinningRun = 4;

}  // namespace

std::unique_ptr<Board> CrabBoard::Clone() const {
    return std::make_unique<CrabBoard>(state->Clone());
}

Moves CrabBoard::GetLegalMoves() const {
    // The list is stored without its player, so `legalMoves` must be empty again once a crab or
    // the turn has changed, or the old moves come back.
    if (!state->legalMoves) state->legalMoves = GetLegalMoves(currentPlayer());
    return *state->legalMoves;
}

void CrabBoard::CheckBoard() {
    for (const Crab* crab : state->GetCells<Crab>()) {
        // Only the leftmost or lowest crab of a four sees it whole: with crabs at x 1 to 4, the
        // one at 1 counts four and the one at 2 counts three.
        const bool inRow = CheckHorizontal(*crab) == kWinningRun;
        if (!inRow && CheckVertical(*crab) < kWinningRun) continue;
        state->over = true;
        state->win = true;
        state->winner = crab->playerIndex;
        MarkRun(crab->p, inRow ? Int3::right : Int3::up);
        return;
    }
}

int CrabBoard::RunLength(const Cell& crab, Int3 way) const {
    int length = 1;
    for (; length < kWinningRun; ++length) {
        const Int3 square = crab.p + way * length;
        const Cell* next = state->GetCellXY(square.x, square.y);
        if (!next || typeid(*next) != typeid(crab)) break;
    }
    return length;
}

void CrabBoard::MarkRun(Int3 first, Int3 way) {
    for (int i = 0; i < kWinningRun; ++i) {
        const Int3 square = first + way * i;
        // Needs a run that RunLength has confirmed: an empty square here would be a null
        // dereference.
        dynamic_cast<Crab&>(*state->GetCellXY(square.x, square.y)).winElement = true;
    }
}

int CrabBoard::Score() const {
    std::vector<Line> rows(state->height);
    std::vector<Line> columns(state->width);
    for (const CellPtr& cell : state->cells) {
        const Cell& crab = *cell;
        const bool white = typeid(crab) == typeid(WhiteCrab);
        if (!white && typeid(crab) != typeid(BlackCrab)) continue;
        const auto colour = white ? &Line::white : &Line::black;
        // The leftmost square gets the highest bit: at width 6, crabs at x 0, 1 and 2 give 111000.
        rows.at(crab.p.y).*colour |= 1U << (state->width - 1 - crab.p.x);
        columns.at(crab.p.x).*colour |= 1U << (state->height - 1 - crab.p.y);
    }
    return ScoreLines(rows, state->width) + ScoreLines(columns, state->height);
}

int CrabBoard::ScoreLines(std::span<const Line> lines, int length) const {
    int score = 0;
    for (const Line& line : lines) {
        for (int window = 0; window + kWinningRun <= length; ++window) {
            const unsigned white = (line.white >> window) & WIN_B;
            const unsigned black = (line.black >> window) & WIN_B;
            if ((white == 0) == (black == 0)) continue;  // empty, or of use to neither side
            if (white == WIN_B) return kWinScore;
            if (black == WIN_B) return -kWinScore;
            // For a white 111000 the windows read 1000, 1100 and 1110, which add 0, 1 and 5 by
            // default.
            score += PatternScore(white) - PatternScore(black);
        }
    }
    return score;
}

int CrabBoard::PatternScore(unsigned pattern) const {
    if (std::ranges::count(GREAT_B, pattern) > 0) return greatScore;
    return std::ranges::count(GOOD_B, pattern) > 0 ? goodScore : 0;
}

}  // namespace Vesk::MiniGames::Crabs
