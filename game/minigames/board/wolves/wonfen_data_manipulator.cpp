/*
 * Judges, lists and carries out moves without changing the board it is given. The listing
 * functions build diagonal steps and keep those that pass IsValidMove, the same check that
 * MakeMove applies before it builds the next board.
 */
#include "game/minigames/board/wolves/wonfen_data_manipulator.h"

#include <stdexcept>
#include <utility>

namespace Vesk::MiniGames::WolfenSheep::WonfenDataManipulator {

using Piece = WolfBoard::Piece;

bool IsValidMove(const WolfBoard& board, const WolfMove& move) {
    const bool onBoard = move.toX >= 0 && move.toX < board.width && move.toY >= 0 && move.toY < board.height;
    // The move's piece must equal the stored one in type, id and position, so a move prepared
    // before that piece went elsewhere is refused.
    return board.state == WolfBoard::GameState::Play && onBoard && !board.HasPiece(move.toX, move.toY) &&
           move.piece == board.GetPiece(move.piece.id) && move.piece.type == board.currentTurn();
}

std::vector<WolfMove> GetAllValidMoves(const WolfBoard& board, const Piece& piece) {
    std::vector<WolfMove> moves;
    // For a sheep at (4, 0) the steps lead to (5, 1), (3, 1), (5, -1) and (3, -1); the last two
    // are off the board and drop out.
    for (const auto& [across, along] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const WolfMove move{piece, piece.x + across, piece.y + along};
        if (IsValidMove(board, move)) moves.push_back(move);
    }
    return moves;
}

std::vector<WolfMove> GetAllValidMoves(const WolfBoard& board) {
    std::vector<WolfMove> moves;
    for (const Piece& piece : board.pieces) {
        const std::vector<WolfMove> own = GetAllValidMoves(board, piece);
        moves.insert(moves.end(), own.begin(), own.end());
    }
    return moves;
}

WolfBoard MakeMove(const WolfBoard& board, const WolfMove& move) {
    if (!IsValidMove(board, move)) throw std::invalid_argument("");
    WolfBoard next = board.Clone();
    next.RemovePiece(move.piece.id);
    // The moved piece ends up last in the list, so a piece has to be followed by its id, not its
    // index.
    next.SetPiece({move.piece.type, move.piece.id, move.toX, move.toY});
    ++next.turn;
    if (WolvesWon(board)) {
        next.state = WolfBoard::GameState::WolvesWin;
    } else if (SheepWon(board)) {
        next.state = WolfBoard::GameState::SheepWin;
    }
    return next;
}

bool WolvesWon(const WolfBoard& board) {
    // The sheep is beaten only when it is to move and has no step left; during the wolves' turn
    // the answer is false even if it is hemmed in.
    return board.currentTurn() != Piece::Type::Wolf && GetAllValidMoves(board, board.GetSheep()).empty();
}

bool SheepWon(const WolfBoard& board) {
    // On a board of height 8 the sheep has to reach y = 7, the row the wolves start from.
    return board.GetSheep().y == board.height - 1;
}

}  // namespace Vesk::MiniGames::WolfenSheep::WonfenDataManipulator
