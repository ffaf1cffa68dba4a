#pragma once

#include "game/boardgame/model/cell.h"

namespace Vesk::MiniGames::GraphGame {

/// The maze's hunter. After each move it looks along straight lines, and walks one square towards where it last saw
/// the boy or a shadow. It sees and walks through pieces; only missing connectors stop it.
class Monster : public Cell {
public:
    bool canSee = false;  ///< The last line that it looked along was clear.
    bool catchBoy = false;
    std::vector<Int3> lineOfSight;  ///< to the target it last saw, with both ends
    Int3 target;

    /// It has not acted yet.
    bool isOut() const { return step < 0; }
    Int3 seeOrigin() const { return lineOfSight.empty() ? Int3::max : lineOfSight.front(); }

    int gameLayer() const override { return 1; }
    CellPtr Clone() const override { return CloneAs<Monster>(); }
    void Copy(Cell& cell) const override;
    void Init(BoardState& board) override;
    bool AfterStep(BoardState& board) override;
    void OnCheckBoard(BoardState& board) override { Find(board); }

    /// Turns to the boy if it sees him, else to the nearest other target that it sees.
    void Find(const BoardState& board);

private:
    bool IsClear(const std::vector<Int3>& line, const BoardState& board) const;
    void Enter(Int3 square, BoardState& board);
};

}  // namespace Vesk::MiniGames::GraphGame
