#pragma once

#include <optional>
#include <string>

#include "game/boardgame/model/board_action.h"
#include "game/boardgame/model/cell.h"
#include "game/boardgame/model/slot.h"

namespace Vesk::MiniGames::GraphGame {

/// A whole position. A move never changes one: it is played on a clone, so whoever holds a state holds a snapshot.
/// Look-ups answer the first match in the order of `cells`, or null.
class BoardState {
public:
    virtual ~BoardState() = default;

    /// For boards that remember the moves of the side to move. Every move and every new game clears it.
    std::optional<Moves> legalMoves;
    /// Whether a step may go to any square of the board, rather than only along a connector.
    bool gridMode = false;
    int width = 0;
    int height = 0;
    /// The board lies in x/z with y as the layer; otherwise in x/y with z as the layer.
    bool zBased = true;
    int step = 0;
    bool over = false;
    bool win = false;
    int winner = 0;
    int gameId = 0;
    CellList cells;
    /// Shared by all clones, and left alone once the board is loaded.
    std::shared_ptr<std::vector<SlotConnector>> slotConnectors = std::make_shared<std::vector<SlotConnector>>();
    std::shared_ptr<std::vector<Slot>> slots = std::make_shared<std::vector<Slot>>();

    /// Empties the board and draws a game id.
    void Init();
    /// Main thread only.
    void GenerateNewGameId();
    StatePtr Clone() const;

    /// Puts the piece there, and on the board unless its id is on it already.
    void SetCell(const CellPtr& cell, Int3 p);
    /// For a piece that is on the board, such as one that moves itself.
    void SetCell(Cell& cell, Int3 p) { cell.p = p; }
    void DeleteCell(const Cell& cell);

    Cell* GetCell(int id) const;
    Cell* GetCell(Int3 p) const;
    std::vector<Cell*> GetCells(Int3 p) const;
    Cell* GetCellXY(int x, int y) const;
    Cell* GetCellXZ(int x, int z) const;
    std::vector<Cell*> targets() const;
    std::vector<Cell*> GetPlayerControlledCells(int playerIndex) const;
    /// The first piece that a walk from `position` runs into.
    Cell* GetNextCell(Cell::Direction direction, Int3 position) const;
    /// The source is always among them.
    std::vector<Cell*> GetNeighbors(const Cell& sourceCell, bool diagonals) const;

    template <class T>
    T* GetCell() const {
        for (const CellPtr& cell : cells) {
            if (auto* match = dynamic_cast<T*>(cell.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetCells() const {
        std::vector<T*> matches;
        for (const CellPtr& cell : cells) {
            if (auto* match = dynamic_cast<T*>(cell.get())) matches.push_back(match);
        }
        return matches;
    }

    /// No piece covers that square on that layer.
    bool IsEmpty(Int3 p) const;
    bool InBoard(Int3 position) const;
    /// A square is its own neighbour.
    bool IsNeighbour(Int3 p1, Int3 p2, bool diagonals) const;
    Int3 Clamp(Int3 nextPosition) const;
    Int3 PosToSlotPos(Int3 pos) const;
    const Slot* GetSlot(Int3 pos) const;
    /// Throws on a board without squares.
    int maxZ() const;

    /// Whether the step is possible at all, whoever stands there.
    virtual bool CanMove(const Cell& cell, Int3 p, Int3 nextPosition) const;
    virtual Int3 GetNextPosition(Cell::Direction direction, Int3 p) const;
    static Int3 DirectionToInt3(Cell::Direction direction, bool zBased);
    /// Anything but a unit step is an error, and gives `Up`.
    Cell::Direction Int3ToDirection(Int3 dir) const;

    /// A key by which the solver knows a position again.
    virtual std::string GetHash() const;
    virtual bool Equals(const BoardState& other) const;
};

}  // namespace Vesk::MiniGames::GraphGame
