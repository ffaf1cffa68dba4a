/*
 * Keeps the pieces of a wolves and sheep game in a plain list and finds them by square, by id or
 * by kind. The lookups scan from the front and hand out copies, so changing a result leaves the
 * board as it was.
 */
#include "game/minigames/board/wolves/wolf_board.h"

#include <algorithm>

namespace Vesk::MiniGames::WolfenSheep {
namespace {

using Piece = WolfBoard::Piece;

constexpr int kSize = 8;

template <class Test>
Piece First(const std::vector<Piece>& pieces, Test test) {
    const auto found = std::ranges::find_if(pieces, test);
    return found == pieces.end() ? Piece() : *found;
}

auto StandsOn(int x, int y) {
    return [x, y](const Piece& piece) { return piece.x == x && piece.y == y; };
}

}  // namespace

void WolfBoard::Clear() {
    width = kSize;
    height = kSize;
    pieces.clear();
    turn = 0;
}

Piece WolfBoard::GetPiece(int toX, int toY) const {
    return First(pieces, StandsOn(toX, toY));
}

Piece WolfBoard::GetPiece(int id) const {
    return First(pieces, [id](const Piece& piece) { return piece.id == id; });
}

Piece WolfBoard::GetSheep() const {
    return First(pieces, [](const Piece& piece) { return piece.type == Piece::Type::Sheep; });
}

bool WolfBoard::HasPiece(int toX, int toY) const {
    return std::ranges::any_of(pieces, StandsOn(toX, toY));
}

void WolfBoard::RemovePiece(int id) {
    std::erase_if(pieces, [id](const Piece& piece) { return piece.id == id; });
}

}  // namespace Vesk::MiniGames::WolfenSheep
