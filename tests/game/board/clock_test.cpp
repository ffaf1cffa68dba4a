/*
 * Builds small gear boards by hand and compares the rotation of every piece with an expected list.
 * Clockwork owns an 8 by 8 grid. The expected lists follow the order of the Add calls, so a piece
 * added earlier shifts the later entries.
 */
#include <gmock/gmock.h>

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/pieces/gear.h"
#include "game/minigames/board/clock/clock_board.h"

namespace Vesk::MiniGames::ClockGame {
namespace {

using namespace GraphGame;
using testing::ElementsAre;

class Clockwork {
public:
    Clockwork() {
        board.state->zBased = false;
        board.state->gridMode = true;
        board.state->width = board.state->height = 8;
    }

    template <class Kind>
    int Add(int x, int y) {
        const auto gear = std::make_shared<Kind>();
        gear->id = static_cast<int>(board.state->cells.size()) + 1;
        board.state->SetCell(gear, {x, y, 1});
        return gear->id;
    }

    std::vector<int> Rotations() const {
        std::vector<int> rotations;
        for (const Gear* gear : board.state->GetCells<Gear>()) rotations.push_back(gear->rotation());
        return rotations;
    }

    ClockBoard board{std::make_shared<BoardState>()};
};

TEST(ClockBoard, IsWonWhenAMoveTurnsTheLastTarget) {
    Clockwork clock;
    clock.Add<GearSource>(0, 0);
    const int gear = clock.Add<Gear>(1, 2);
    clock.Add<GearTarget>(2, 0);
    clock.Add<GearTarget>(0, 1);

    clock.board.Move(gear, Cell::Direction::Down);
    // At (1, 1) the gear touches only the target at (0, 1), which the source already drives. One
    // square lower it lies between the source and the target at (2, 0), so it reverses.
    EXPECT_THAT(clock.Rotations(), ElementsAre(1, 1, 0, -1));
    EXPECT_FALSE(clock.board.state->over);
    clock.board.Move(gear, Cell::Direction::Down);
    EXPECT_THAT(clock.Rotations(), ElementsAre(1, -1, 1, -1));
    EXPECT_TRUE(clock.board.state->win);
    EXPECT_EQ(clock.board.state->step, 4);
}

TEST(ClockBoard, ALargeGearMeshesOnlyAtTheMiddleOfItsSides) {
    Clockwork clock;
    clock.Add<GearSource>(0, 2);
    const int large = clock.Add<LargeGear>(2, 2);
    clock.Add<GearTarget>(2, 4);
    clock.Add<GearTarget>(4, 1);

    clock.board.AdvanceStep();
    EXPECT_THAT(clock.Rotations(), ElementsAre(1, -1, 1, 0));
    // The centre drops to (2, 1), so the source at (0, 2) now faces a corner square of the large
    // gear instead of its middle, and everything after the source stops.
    clock.board.Move(large, Cell::Direction::Down);
    EXPECT_THAT(clock.Rotations(), ElementsAre(1, 0, 0, 0));
}

}  // namespace
}  // namespace Vesk::MiniGames::ClockGame
