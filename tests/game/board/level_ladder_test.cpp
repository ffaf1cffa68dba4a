// The puzzles that come in levels: each can be solved, and each takes more moves than the one before.

#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "game/minigames/board/clock/clock_board.h"
#include "game/minigames/board/clock/clock_game.h"
#include "game/minigames/board/clock/clock_game_board.h"
#include "game/minigames/board/crystal_cave/dragon_cave_minigame.h"
#include "game/minigames/board/crystal_cave/dragon_game_board.h"
#include "game/minigames/board/crystal_cave/dragon_level_info.h"
#include "game/minigames/board/crystal_cave/model/dragon_board.h"
#include "tests/game/board/crystal_cave_scene.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames {
namespace {

using namespace GraphGame;

constexpr int kUnsolvable = -1;

/// The fewest moves that win from `start` under these rules, by a search of every position.
template <class Rules>
int FewestMoves(const StatePtr& start) {
    // A position is marked here when it is queued, not when it is looked at, so two routes to the
    // same hash put it in the queue once and the search ends even where moves can be undone.
    std::set<std::string> seen{start->GetHash()};
    std::deque<std::pair<StatePtr, int>> open{{start, 0}};
    for (; !open.empty(); open.pop_front()) {
        // These are references into the queue. They stay valid while `emplace_back` adds to the
        // deque, and the front is popped only in the loop's own step, after the body is done with
        // them.
        const auto& [state, moves] = open.front();
        // The queue is first in, first out, so positions come up in order of their move count and
        // the first win has the fewest.
        if (state->win) return moves;
        for (const BoardAction& move : Rules(state).GetLegalMoves()) {
            // Each move gets a board of its own. The search counts on `DoAction` leaving `state`
            // as it was, because the next move starts from it again.
            Rules board(state);
            if (board.DoAction(move) && seen.insert(board.state->GetHash()).second) {
                open.emplace_back(board.state, moves + 1);
            }
        }
    }
    return kUnsolvable;
}

void ExpectALadder(const std::vector<int>& fewest) {
    // The assertion leaves this helper at once, so a missing level is reported without comparing
    // the rest.
    ASSERT_EQ(fewest.size(), 3U);
    for (std::size_t level = 0; level < fewest.size(); ++level) {
        EXPECT_NE(fewest[level], kUnsolvable) << "level " << level;
        EXPECT_GT(fewest[level], 0) << "level " << level << " is solved from the start";
        if (level > 0) {
            // Counts must rise strictly: 3, 5, 8 passes, while 3, 5, 5 fails at level 2.
            EXPECT_GT(fewest[level], fewest[level - 1]) << "level " << level;
        }
    }
}

TEST(LevelLadder, TheClockGetsHarderAndCanAlwaysBeWound) {
    TestScene scene(R"(
- {name: CellTurned, GameEvent: {}}
- {name: AtGears}
- include: scenes/room/clock
)");
    auto& clock = scene.Find<ClockGame::ClockGame>();
    std::vector<int> fewest;
    for (const auto& level : clock.levels) fewest.push_back(FewestMoves<ClockGame::ClockBoard>(level->board->state));
    ExpectALadder(fewest);
}

TEST(LevelLadder, TheCrystalCaveGetsHarderAndCanAlwaysBeLit) {
    TestScene scene(DragonCave::kCaveCrystals);
    auto& cave = scene.Find<DragonCave::DragonCaveMinigame>();
    std::vector<int> fewest;
    for (const auto& level : cave.levels) {
        level->Init();
        // The steps below change the position, so they work on a clone and not on the level's own
        // state.
        DragonCave::DragonBoard crystals(level->board().board->state->Clone());
        crystals.WakeUp();
        // The search starts from the position after waking and checking. If that already wins, the
        // count is 0 and the ladder fails.
        crystals.CheckBoard();
        fewest.push_back(FewestMoves<DragonCave::DragonBoard>(crystals.state));
    }
    ExpectALadder(fewest);
}

}  // namespace
}  // namespace Vesk::MiniGames
