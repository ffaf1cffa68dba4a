/*
 * Checks the crab game on three levels: scores and wins on hand-drawn boards, the match controller
 * in its real scene, and whole simulated matches that measure how hard the computer is to beat.
 * The simulations play on clones of the scene's board, so the match in the scene stays at its
 * start. The last test reads the hint's drawing from an SVG file and proves by full search that
 * the slide it shows leads to a forced win.
 */
#include <set>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "game/boardgame/ai/mini_max_move_maker.h"
#include "game/boardgame/pieces/crab.h"
#include "game/boardgame/scene/game_board.h"
#include "game/minigames/board/crabs/crab_board.h"
#include "game/minigames/board/crabs/crab_minigame.h"
#include "platform/math/random.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::Crabs {
namespace {

using namespace GraphGame;

/// Rows from the bottom, of 'W', 'B', 'm' for a mini crab, and '.'.
CrabBoard Position(const std::vector<std::string>& rows) {
    const auto state = std::make_shared<BoardState>();
    state->gridMode = true;
    state->zBased = false;
    state->width = state->height = 6;
    // The first string is row y = 0, so a drawing reads upside down compared with the board. Rows
    // and columns left out stay empty.
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const char kind = rows[y][x];
            if (kind == '.') continue;
            CellPtr crab = std::make_shared<MiniCrab>();
            if (kind == 'W') crab = std::make_shared<WhiteCrab>();
            if (kind == 'B') crab = std::make_shared<BlackCrab>();
            // Ids count from 1 in reading order, which holds only while crabs are added and none
            // removed.
            crab->id = static_cast<int>(state->cells.size()) + 1;
            crab->playerIndex = kind == 'B' ? 1 : 0;
            state->SetCell(crab, {x, y, 1});
        }
    }
    return CrabBoard(state);
}

TEST(CrabBoard, ScoresEveryWindowOfFour) {
    const std::pair<std::vector<std::string>, int> kCases[] = {
        {{"WWW"}, 6},
        {{".WWW"}, 11},
        {{"..WW"}, 2},
        {{"B", "B", "B"}, -6},
        {{"WWBB"}, -1},
        {{"WmW"}, 1},
        {{"WWW", "BBBB"}, -CrabBoard::kWinScore},
        {{"WWWW", "W"}, CrabBoard::kWinScore + 1},
    };
    // Three in a row at the edge fit whole into one window, x 0 to 3. One square further in, they
    // also fit into x 1 to 4, which lifts the score from 6 to 11. The black column gives the same
    // 6 with its sign turned.
    for (const auto& [rows, score] : kCases) EXPECT_EQ(Position(rows).Score(), score) << rows.front();
}

TEST(CrabBoard, FourAlikeInALineWinAndAreMarked) {
    struct Case {
        std::vector<std::string> rows;
        int winner;
        std::string marked;
    };
    const Case kCases[] = {
        {{"WWW.W"}, -1, ""},
        {{"WWmW"}, -1, ""},
        {{".WWWWW"}, 0, "10 20 30 40 "},
        {{"WB", ".B", ".B", ".B"}, 1, "10 11 12 13 "},
        {{"BBBB", "B", "B", "B"}, 1, "00 10 20 30 "},
        {{"mmmm"}, 0, "00 10 20 30 "},
    };
    // A gap or a mini crab among white ones breaks a line, yet four mini crabs win for player 0.
    // No more than four crabs are marked: five in a row leave the last one out, and a row that
    // crosses a column is marked alone.
    for (const auto& [rows, winner, marked] : kCases) {
        CrabBoard board = Position(rows);
        board.CheckBoard();
        std::string found;
        for (const Crab* crab : board.state->GetCells<Crab>()) {
            if (crab->winElement) found += fmt::format("{}{} ", crab->p.x, crab->p.y);
        }
        // The winner counts only once the match is over, so -1 stands for an undecided board.
        EXPECT_EQ(board.state->over ? board.state->winner : -1, winner) << rows.front();
        EXPECT_EQ(found, marked) << rows.front();
    }
}

class CrabMatch : public testing::Test {
protected:
    TestScene scene{R"(
- {name: Theme, SoundEmitter: tap}
- {name: CrabsInPlay}
- include: scenes/sea_up/crabs
)"};
    // Declared after the scene, because members are initialised in order and the lookup needs a
    // loaded scene.
    CrabMinigame& game = scene.Find<CrabMinigame>();

    // The cast to a reference throws if the match uses another kind of move maker, so a changed
    // scene fails here instead of giving a wrong depth.
    int searchDepth() const { return dynamic_cast<AI::MiniMaxMoveMaker&>(*game.ai).depth; }
    void RestartAt(int step) {
        // The step is written to a copy, so a state that something else still holds keeps its own
        // count.
        game.boardGame->board->state = game.boardGame->board->state->Clone();
        game.boardGame->board->state->step = step;
        game.OnRestartClick();
    }
    void Reopen() {
        game.CloseGame();
        game.StartGame();
    }
};

TEST_F(CrabMatch, GivingUpLateMakesTheNextMatchEasier) {
    scene.Frames();
    game.StartGame();
    RestartAt(6);
    EXPECT_EQ(game.loseCount, 0) << "the tutorial refuses a restart";
    scene.Run(2.1);
    // A restart at step 5 costs nothing, while the loop below relies on each one at step 6 adding
    // a loss; without that it would never end.
    RestartAt(5);
    EXPECT_EQ(game.loseCount, 0);

    for (const auto& [losses, depth] : {std::pair{6, 3}, {7, 2}, {12, 2}, {13, 1}}) {
        const int before = searchDepth();
        while (game.loseCount < losses) RestartAt(6);
        // Losses alone leave the running search as it was. The new depth shows only after the game
        // is closed and started again: 7 losses bring it from 3 to 2, and 13 to 1.
        EXPECT_EQ(searchDepth(), before);
        Reopen();
        EXPECT_EQ(searchDepth(), depth) << "after " << losses;
    }
}

TEST_F(CrabMatch, APlayerWhoLooksTwoMovesAheadCanWinFromTheStart) {
    constexpr int kMatches = 30;
    constexpr int kLongestMatch = 80;
    int wins = 0;
    for (int match = 0; match < kMatches; ++match) {
        const auto board = game.boardGame->board->Clone();
        board->state->GenerateNewGameId();
        while (!board->state->over && board->state->step < kLongestMatch) {
            const int depth = board->currentPlayer() == 0 ? 2 : game.depth;
            board->DoAction(AI::MiniMaxMoveMaker(depth).Search(*board).value());
        }
        // A match still open at step 80 adds nothing, so a stalemate counts against the player. Of
        // 30 matches, 5 must be won.
        wins += board->state->over && board->state->winner == 0;
    }
    EXPECT_GE(wins, kMatches / 6);
}

/// Plays a match from the scene's start against the computer at its first depth: the human's side one move ahead
/// (the best score after its own move), or at random. The winner, or -1 when nobody has won after many moves.
int PlayMatch(const Board& start, int depth, bool atRandom, Random& random) {
    constexpr int kLongestMatch = 150;
    const auto board = start.Clone();
    // The id comes from the seeded generator, so the same seed repeats the same match. The cached
    // moves are dropped so that the clone works out its own.
    board->state->gameId = random.Range(0, INT_MAX);
    board->state->legalMoves.reset();
    while (!board->state->over && board->state->step < kLongestMatch) {
        const bool human = board->currentPlayer() == 0;
        const Moves moves = board->GetLegalMoves(board->currentPlayer());
        if (human && atRandom) {
            // An empty list makes at throw, so a side without moves fails the test loudly instead
            // of looping.
            board->DoAction(moves.at(random.Range(0, static_cast<int>(moves.size()))));
        } else {
            board->DoAction(AI::MiniMaxMoveMaker(human ? 1 : depth).Search(*board).value());
        }
    }
    return board->state->over ? board->state->winner : -1;
}

TEST_F(CrabMatch, AChildWhoLooksOneMoveAheadSoonWinsAndOneWhoMovesAtRandomDoesNot) {
    constexpr int kSeeds = 10;
    constexpr int kMatches = 3;
    int soonWon = 0;
    int wonAtRandom = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        bool won = false;
        bool luckyWin = false;
        for (int match = 0; match < kMatches; ++match) {
            // Once a kind of match is won, the short circuit skips the rest of that kind. Both
            // kinds draw from one generator, so a skipped match also changes the numbers that the
            // later ones get.
            won = won || PlayMatch(*game.boardGame->board, game.depth, false, random) == 0;
            luckyWin = luckyWin || PlayMatch(*game.boardGame->board, game.depth, true, random) == 0;
        }
        soonWon += won;
        wonAtRandom += luckyWin;
    }
    EXPECT_GE(soonWon, 8) << "of " << kSeeds << " children who look one move ahead, within " << kMatches << " matches";
    EXPECT_LE(wonAtRandom, 1) << "of " << kSeeds << " who move at random";
}

/// The crabs on a board, as "x y W" or "x y B".
std::set<std::string> Crabs(const Board& board) {
    std::set<std::string> crabs;
    for (const Crab* crab : board.state->GetCells<Crab>()) {
        // Whatever is not a white crab is written as B, mini crabs included. The set makes two
        // boards comparable whatever the order of their cells.
        crabs.insert(fmt::format("{} {} {}", crab->p.x, crab->p.y, dynamic_cast<const WhiteCrab*>(crab) ? 'W' : 'B'));
    }
    return crabs;
}

/// The hint's picture of the tray: the crabs it shows, and the square of the faded one, where the slide begins.
struct HintPicture {
    std::set<std::string> crabs;
    std::string from;
};

HintPicture CrabsHint() {
    pugi::xml_document document;
    // The result of loading is not checked: without the file the nodes are null, the picture stays
    // empty, and the test that uses it fails.
    document.load_file((EngineOptions::DefaultContentDir() / "art/sea_up/props.svg").c_str());
    const pugi::xml_node tray = document.select_node("//g[@id='hint_crabs']//g[@data-squares]").node();
    const float square = tray.attribute("data-squares").as_float();
    HintPicture picture;
    for (const pugi::xml_node crab : tray.children("use")) {
        const std::string_view kind = crab.attribute("href").value();
        // Positions are measured from the middle of the tray, which lies at 2.5 on a six-square
        // side. An offset of -2.5 squares is column 0, and one of 0.5 is column 3. The y axis of
        // SVG points down, so the row is subtracted instead.
        const int x = static_cast<int>(std::lround(crab.attribute("x").as_float() / square + 2.5f));
        const int y = static_cast<int>(std::lround(2.5f - crab.attribute("y").as_float() / square));
        const std::string place = fmt::format("{} {} {}", x, y, kind == "#pale" ? 'W' : 'B');
        if (crab.attribute("opacity")) {
            picture.from = place;
        } else {
            picture.crabs.insert(place);
        }
    }
    return picture;
}

// Declared early because the two functions call each other: this one picks a move for White, and
// WinsAfter tries every reply to it.
bool WhiteWinsWithin(const Board& board, int moves);

/// Whether White, after this move, wins within so many moves of its own, however Black answers.
bool WinsAfter(const Board& board, const BoardAction& move, int moves) {
    const auto next = board.Clone();
    next->DoAction(move);
    if (next->state->over) return next->state->winner == 0;
    const Moves answers = next->GetLegalMoves();
    // Without the check for an empty list, all_of would call a position with no replies a win.
    // With one move left only an immediate win counts, so a limit of 3 looks five turns deep:
    // three by White and two by Black.
    return moves > 1 && !answers.empty() && std::ranges::all_of(answers, [&](const BoardAction& answer) {
               const auto after = next->Clone();
               after->DoAction(answer);
               // A reply that ends the match refutes the move, whoever is named the winner.
               return !after->state->over && WhiteWinsWithin(*after, moves - 1);
           });
}

bool WhiteWinsWithin(const Board& board, int moves) {
    return std::ranges::any_of(board.GetLegalMoves(), [&](const auto& move) { return WinsAfter(board, move, moves); });
}

TEST_F(CrabMatch, TheHintShowsTheFirstSlideOfAWinTheWalrusCannotStop) {
    constexpr int kMoves = 3;
    const Board& start = *game.boardGame->board;
    const HintPicture hint = CrabsHint();
    for (const auto& move : start.GetLegalMoves(0)) {
        const auto after = start.Clone();
        after->DoAction(move);
        // The solid crabs show the position after the slide, so the move is found by playing each
        // one on a clone. The start is left alone and still tells where the crab came from.
        if (Crabs(*after) != hint.crabs) continue;
        const Cell* moved = start.state->GetCell(move.cellId);
        ASSERT_EQ(fmt::format("{} {} W", moved->p.x, moved->p.y), hint.from) << "the faded crab is the one that slides";
        EXPECT_TRUE(WinsAfter(start, move, kMoves)) << "a win in " << kMoves << " moves begins with it";
        return;
    }
    ADD_FAILURE() << "the hint's tray is not the match's start after a slide of a white crab";
}

}  // namespace
}  // namespace Vesk::MiniGames::Crabs
