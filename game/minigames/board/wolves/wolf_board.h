#pragma once

#include <vector>

namespace Vesk::MiniGames::WolfenSheep {

/// One sheep against four wolves, all stepping diagonally. A plain value.
struct WolfBoard {
    enum class GameState { Play, SheepWin, WolvesWin };

    struct Piece {
        enum class Type { Sheep, Wolf };

        Type type = Type::Sheep;
        int id = 0;
        int x = 0;
        int y = 0;

        bool operator==(const Piece&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Piece> pieces;
    GameState state = GameState::Play;
    int turn = 0;

    Piece::Type currentTurn() const { return turn == 2 || turn == 3 ? Piece::Type::Wolf : Piece::Type::Sheep; }

    /// An empty board of eight by eight. It keeps its `state`.
    void Clear();
    /// The size and the pieces; `state` and `turn` start anew.
    WolfBoard Clone() const { return {width, height, pieces}; }

    // These answer an all-zero piece when there is none.
    Piece GetPiece(int toX, int toY) const;
    Piece GetPiece(int id) const;
    Piece GetSheep() const;

    bool HasPiece(int toX, int toY) const;
    void SetPiece(Piece piece) { pieces.push_back(piece); }
    void RemovePiece(int id);
};

struct WolfMove {
    WolfBoard::Piece piece;  ///< as it stands before the move
    int toX = 0;
    int toY = 0;
};

}  // namespace Vesk::MiniGames::WolfenSheep
