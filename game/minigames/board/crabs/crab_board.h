#pragma once

#include <array>
#include <cstdint>

#include "game/boardgame/model/board.h"

namespace Vesk::MiniGames::Crabs {

/// Four in a row with sliding crabs. White is player 0.
class CrabBoard : public GraphGame::Board {
public:
    /// A pattern is four neighbouring squares, with bit 3 for the leftmost or lowest.
    static constexpr std::uint8_t WIN_B = 0b1111;
    static constexpr std::array<std::uint8_t, 4> GREAT_B{0b1110, 0b0111, 0b1011, 0b1101};
    /// The middle pair, 0110, is meant to score nothing.
    static constexpr std::array<std::uint8_t, 5> GOOD_B{0b1100, 0b1001, 0b0011, 0b1010, 0b0101};
    static constexpr std::array legalActions{ActionType::MoveUp, ActionType::MoveDown, ActionType::MoveLeft,
                                             ActionType::MoveRight};
    static constexpr int kWinScore = 1'000'000;

    using Board::Board;
    using Board::GetLegalMoves;

    int goodScore = 1;
    int greatScore = 5;

    int numberOfPlayers() const override { return 2; }
    bool useAdvanceStep() const override { return false; }
    std::span<const ActionType> GetLegalActions() const override { return legalActions; }
    /// Remembered in the state.
    GraphGame::Moves GetLegalMoves() const override;
    /// Positive favours White.
    int Score() const override;
    void CheckBoard() override;
    std::unique_ptr<Board> Clone() const override;

    /// How many crabs of its own class stand in a row from this one rightwards, or upwards; four at most.
    int CheckHorizontal(const GraphGame::Cell& crab) const { return RunLength(crab, GraphGame::Int3::right); }
    int CheckVertical(const GraphGame::Cell& crab) const { return RunLength(crab, GraphGame::Int3::up); }

private:
    /// One row or column, a bit for each square.
    struct Line {
        unsigned white = 0;
        unsigned black = 0;
    };

    int RunLength(const GraphGame::Cell& crab, GraphGame::Int3 way) const;
    void MarkRun(GraphGame::Int3 first, GraphGame::Int3 way);
    int ScoreLines(std::span<const Line> lines, int length) const;
    int PatternScore(unsigned pattern) const;
};

}  // namespace Vesk::MiniGames::Crabs
