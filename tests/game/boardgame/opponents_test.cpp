/*
 * Pits the computer players against small race positions drawn from fixed seeds. Minimax is
 * compared with a plain search written out here, both in the move it picks and in the number of
 * moves it tries, so a change in pruning or in tie-breaking shows up. The Monte Carlo player must
 * repeat itself for one seed, take a win in one and drop the answer to a request that a newer one
 * has replaced. The random player must respect its list of excluded actions.
 */
#include <future>

#include <gmock/gmock.h>

#include "game/boardgame/ai/mini_max_move_maker.h"
#include "game/boardgame/ai/monte_carlo_move_maker.h"
#include "game/boardgame/ai/random_move_maker.h"
#include "game/boardgame/model/pawn.h"
#include "platform/core/thread_pool.h"
#include "platform/math/random.h"
#include "tests/game/boardgame/test_boards.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::GraphGame::AI {
namespace {

using MonteCarlo::MonteCarloMoveMaker;

RaceBoard RandomPosition(Random& random) {
    RaceBoard board(Grid(4, 5));
    board.state->gameId = random.Range(0, INT_MAX);
    board.state->step = random.Range(0, 2);
    // The counter rises only when a pawn is placed, so a draw that hits a taken square is
    // repeated. Pieces 0 to 3 go to players 0, 1, 0, 1, two for each side.
    for (int piece = 0; piece < 4;) {
        const Int3 place(random.Range(0, 4), random.Range(0, 4), 1);
        if (board.state->IsEmpty(place)) Put<Pawn>(*board.state, place.x, place.y, piece++ % 2);
    }
    return board;
}

// The board is taken by value and the move gives the copy a new state, so the caller's position
// stays as it was.
RaceBoard After(RaceBoard board, const BoardAction& move) {
    board.DoAction(move);
    return board;
}

int PlainValue(const RaceBoard& board, int depth) {
    std::vector<int> values;
    // At depth 0 the list is empty, which ends the recursion in the same way as a finished game:
    // the position is scored as it stands.
    for (const BoardAction& move : depth > 0 ? board.GetLegalMoves() : Moves())
        values.push_back(PlainValue(After(board, move), depth - 1));
    if (values.empty()) return board.Score();
    // Player 0 picks the highest value and player 1 the lowest; the score is not turned round for
    // the side to move.
    return board.currentPlayer() == 0 ? std::ranges::max(values) : std::ranges::min(values);
}

// Needs at least one legal move, or the end iterator would be dereferenced; the caller skips
// positions without one.
BoardAction PlainBestMove(const RaceBoard& board, int depth) {
    const Moves moves = board.GetLegalMoves();
    for (const BoardAction& move : moves) {
        // A move that wins at once is taken before values are compared, so the first such move in
        // the list is the answer.
        if (After(board, move).state->win) return move;
    }
    const auto value = [&](const BoardAction& move) { return PlainValue(After(board, move), depth - 1); };
    // Both algorithms return the first of equal elements. With a score this coarse ties are
    // common, and the real search has to settle them by list order as well.
    return board.currentPlayer() == 0 ? *std::ranges::max_element(moves, {}, value)
                                      : *std::ranges::min_element(moves, {}, value);
}

TEST(MiniMax, AnswersAsAnUnprunedSearchDoes) {
    TestScene scene;
    Log::SetConsoleLevel(Log::Level::Error);
    Random random(5);
    for (int position = 0; position < 300; ++position) {
        RaceBoard board = RandomPosition(random);
        // The depth runs through 1, 2, 3, 4 and starts again.
        const int depth = 1 + position % 4;
        if (board.GetLegalMoves().empty()) continue;
        ASSERT_EQ(MiniMaxMoveMaker(depth).Search(board), PlainBestMove(board, depth)) << "position " << position;
    }
}

/// The moves a search of two plies tries: every reply to every move, unless a reply wins outright.
int MovesTriedAtTwoPlies(const RaceBoard& board) {
    int tried = 0;
    for (const BoardAction& move : board.GetLegalMoves()) {
        ++tried;
        const RaceBoard after = After(board, move);
        // The winning move has been counted already; the moves after it are not tried.
        if (after.state->win && after.state->winner == board.currentPlayer()) break;
        // The extreme score that the replying side hopes for: INT_MIN for player 1, INT_MAX for
        // player 0. No later reply can better it, so the replies end there.
        const int outright = after.currentPlayer() > 0 ? INT_MIN : INT_MAX;
        for (const BoardAction& reply : after.GetLegalMoves()) {
            ++tried;
            if (After(after, reply).Score() == outright) break;
        }
    }
    return tried;
}

// Bounds carried over from one root move to the next would cut replies off and lower the count.
// With three moves of four replies each and no win, 3 + 12 = 15 must be reported.
TEST(MiniMax, SearchesEachMoveInTheWholeWindow) {
    TestScene scene;
    Log::SetConsoleLevel(Log::Level::Error);
    std::string counted;
    // The listener still receives the search's count line although the console shows errors alone.
    // It keeps the text from the marker on, and a later search overwrites it.
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line.find("Count : ") != std::string_view::npos) counted = line.substr(line.find("Count : "));
    });
    Random random(7);
    for (int position = 0; position < 100; ++position) {
        RaceBoard board = RandomPosition(random);
        if (board.GetLegalMoves().empty()) continue;
        ASSERT_TRUE(MiniMaxMoveMaker(2).Search(board));
        ASSERT_EQ(counted, fmt::format("Count : {}", MovesTriedAtTwoPlies(board))) << "position " << position;
    }
}

TEST(MonteCarlo, RepeatsItselfForOneSeedAndSeesAWin) {
    Random random(9);
    for (int position = 0; position < 10; ++position) {
        const RaceBoard board = RandomPosition(random);
        EXPECT_EQ(MonteCarloMoveMaker().Search(board, position), MonteCarloMoveMaker().Search(board, position));
    }
    RaceBoard board(Grid(4, 5));
    Put<Pawn>(*board.state, 0, 3);
    // The rival is one step from the top as well, so a move other than up would hand over the win.
    Put<Pawn>(*board.state, 3, 3, 1);
    EXPECT_EQ(MonteCarloMoveMaker().Search(board, 1)->actionType, ActionType::MoveUp);
}

TEST(MonteCarlo, ANewerRequestSilencesTheOlder) {
    struct Held : MonteCarloMoveMaker {
        // A shared future, because two searches may wait for the same release.
        std::shared_future<void> released;
        int numExpansions() const override {
            released.wait();
            return 20;
        }
    };
    TestScene scene;
    Random random(3);
    std::promise<void> release;
    const auto maker = std::make_shared<Held>();
    maker->released = release.get_future();
    // Atomic, since answers can arrive on pool threads. The older request would add 10 and the
    // newer adds 1, so the sum tells which of them spoke.
    std::atomic<int> answers = 0;
    maker->GetMove(RandomPosition(random), [&](BoardAction) { answers += 10; });
    maker->GetMove(RandomPosition(random), [&](BoardAction) { answers += 1; });
    // Released after both requests are in; otherwise the first might answer before there is a
    // newer one to silence it.
    release.set_value();
    Engine::Get<ThreadPool>().WaitUntilIdle();
    EXPECT_EQ(answers, 1);
}

TEST(RandomMoveMaker, LeavesOutWhatItIsToldTo) {
    TestScene scene;
    RaceBoard board(Grid(2, 3));
    Put<Pawn>(*board.state, 0, 0);
    BoardAction answer;
    RandomMoveMaker({ActionType::MoveUp}).GetMove(board, [&](BoardAction move) { answer = move; });
    // From the corner of the board only up and right are open, so leaving out up decides the
    // answer.
    EXPECT_EQ(answer.actionType, ActionType::MoveRight);
    RandomMoveMaker({ActionType::MoveUp, ActionType::MoveRight}).GetMove(board, [&](BoardAction move) {
        answer = move;
    });
    EXPECT_TRUE(answer.isInvalid());
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame::AI
