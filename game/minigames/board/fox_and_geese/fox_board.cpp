/*
 * Holds the rules of fox and geese and the score that a search compares. CheckBoard decides the
 * match from the position and the legal moves, and Score reads that decision first, before it
 * judges an open position by how well the geese keep their wall. Legal moves are kept in the
 * state, so code that changes the position or the turn by hand must reset them.
 */
#include "game/minigames/board/fox_and_geese/fox_board.h"

#include <algorithm>

#include "game/boardgame/pieces/fox_and_goose.h"

namespace Vesk::MiniGames::FoxAndGeese {

using namespace GraphGame;

namespace {

constexpr int kGeeseInWall = 4;
constexpr int kWallScore = 100;

/// The columns of a wall over two rows, by the lower row's parity and the number of geese on it. Those come first.
constexpr std::array<int, kGeeseInWall> kWalls[2][kGeeseInWall - 1] = {
    {{1, 2, 4, 6}, {1, 3, 4, 6}, {1, 3, 5, 6}},
    {{6, 5, 3, 1}, {6, 4, 3, 1}, {6, 4, 2, 1}},
};

/// A goose only goes up, so it must be within the cone below the fox.
bool CanStop(Int3 goose, Int3 fox) {
    // A goose two rows below the fox can still stop it from two columns aside, but not from three.
    return fox.z - goose.z >= std::abs(fox.x - goose.x);
}

}  // namespace

std::unique_ptr<Board> FoxBoard::Clone() const {
    return std::make_unique<FoxBoard>(state->Clone());
}

Moves FoxBoard::GetLegalMoves() const {
    if (!state->legalMoves) state->legalMoves = GetLegalMoves(currentPlayer());
    return *state->legalMoves;
}

std::vector<Int3> FoxBoard::geeseSquares() const {
    std::vector<Int3> squares;
    for (const Goose* goose : state->GetCells<Goose>()) squares.push_back(goose->p);
    return squares;
}

void FoxBoard::CheckBoard() {
    const Fox& fox = *state->GetCell<Fox>();
    // With no geese left nothing holds the fox, so it wins.
    const bool held = std::ranges::any_of(geeseSquares(), [&](Int3 goose) { return CanStop(goose, fox.p); });
    if (fox.p.z == 0 || !held) {
        Decide(fox.playerIndex);
    } else if (GetLegalMoves().empty()) {
        // The side to move is stuck, so the other side wins.
        Decide(currentPlayer() == kFoxPlayer ? kGeesePlayer : kFoxPlayer);
    }
}

void FoxBoard::Decide(int winner) {
    state->winner = winner;
    state->win = true;
    state->over = true;
}

bool FoxBoard::BlockingGeese(std::span<const Int3> geese, int minRow, int maxRow) {
    if (minRow == maxRow) return true;
    if (maxRow != minRow + 1) return false;
    const auto behind = std::ranges::count(geese, minRow, &Int3::z);
    if (behind == kGeeseInWall) return true;
    if (behind < 1 || behind > kGeeseInWall) return false;

    // With one goose on row 2 and three on row 3, the wall needs column 1 on row 2 and columns 2,
    // 4 and 6 on row 3.
    const auto& columns = kWalls[minRow % 2][behind - 1];
    for (int i = 0; i < kGeeseInWall; ++i) {
        const int row = i < behind ? minRow : maxRow;
        if (std::ranges::none_of(geese, [&](Int3 goose) { return goose.x == columns[i] && goose.z == row; })) {
            return false;
        }
    }
    return true;
}

int FoxBoard::Score() const {
    if (state->win) return state->winner == kGeesePlayer ? INT_MAX : INT_MIN;
    const std::vector<Int3> geese = geeseSquares();
    // Also protects minmax below, which needs at least one element.
    if (geese.empty()) return INT_MIN;
    const auto [lowest, highest] = std::ranges::minmax(geese, {}, &Int3::z);
    if (lowest.z >= state->GetCell<Fox>()->p.z) return INT_MIN;
    // Without a wall, a tighter group scores better: geese spread over rows 1 to 4 give -3.
    if (!BlockingGeese(geese, lowest.z, highest.z)) return lowest.z - highest.z;

    int score = kWallScore;
    // Advancing the whole wall pays: one goose on row 2 and three on row 3 give 100 + 11 = 111.
    for (const Int3 goose : geese) score += goose.z;
    return score;
}

}  // namespace Vesk::MiniGames::FoxAndGeese
