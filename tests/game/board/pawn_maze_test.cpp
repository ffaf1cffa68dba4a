/*
 * Checks the maze puzzle in two ways: by searching its levels with the rules alone, and by playing
 * them in a loaded scene. The search walks through positions of `GOBoard` and collects the won
 * ones, with no pictures or time involved. The other tests share `MazeScene`: they start a level,
 * queue moves for the boy, let time run, and then look at the reported outcomes, his place, the
 * lesson card or the input layer.
 */
#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/maze/go_pawn.h"
#include "game/boardgame/maze/monster.h"
#include "game/boardgame/maze/star.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/level_info.h"
#include "game/minigames/board/pawn_maze/go_board.h"
#include "game/minigames/board/pawn_maze/go_game_board.h"
#include "game/minigames/board/pawn_maze/go_minigame.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::GO {
namespace {

using namespace GraphGame;
using enum ActionType;

struct MazeScene : Tarnwick::Controls::InputScene {
    MazeScene() : InputScene("- {name: Camera, at: [0, 0, -1000], Camera: {}}\n- include: scenes/cave_go/maze") {}

    // The base class has loaded the scene by the time this member is set, so the lookup can find
    // the game.
    GOMinigame& game = Find<GOMinigame>();

    // This is asked anew at each call, because starting another level changes which board is
    // meant. A level must be active.
    GameBoard& board() const { return *game.activeLevel->gameBoard; }
    CellDescriptor& boy() const { return *board().GetDescriptor(CellType::GoPawn); }
    // The moves are only handed to the board here. The caller has to let frames pass before they
    // show.
    void Queue(std::initializer_list<ActionType> moves) const {
        for (const ActionType move : moves) board().DoAction(boy().cell.get(), move);
    }
};

/// With what the board's own key leaves out.
std::string KeyOf(const BoardState& state) {
    // Two positions with the same key are treated as one, so whatever can change the play to come
    // has to be in it. Otherwise the search would drop a position that leads to other wins.
    std::string key = state.GetHash();
    for (const CellPtr& cell : state.cells) {
        // The boy's own facing stays out, so positions that differ only in that count as the same.
        if (!dynamic_cast<GoPawn*>(cell.get())) key += EnumName(cell->direction);
    }
    for (const Monster* monster : state.GetCells<Monster>()) key += monster->target.ToString();
    for (const Star* star : state.GetCells<Star>()) key += star->taken ? "+" : "-";
    return key;
}

/// Every won position, the nearest first.
std::vector<StatePtr> Wins(const StatePtr& start) {
    std::vector<StatePtr> wins;
    std::set<std::string> seen;
    for (std::deque open{start}; !open.empty(); open.pop_front()) {
        // A win does not end the search, since the caller wants to check all the wins and not just
        // the nearest.
        if (open.front()->win) wins.push_back(open.front());
        for (const BoardAction& move : GOBoard(open.front()).GetLegalMoves()) {
            GOBoard next(open.front());
            next.DoAction(move);
            // The step is finished before the key is taken, so the key describes the position from
            // which the next move is made.
            next.AfterStep(false);
            if (seen.insert(KeyOf(*next.state)).second) open.push_back(next.state);
        }
    }
    return wins;
}

TEST(PawnMaze, EachLevelTakesLongerAndCannotBeLeftWithoutItsItem) {
    MazeScene scene;
    int lastLength = 0;
    for (const auto& level : scene.game.levels) {
        const auto wins = Wins(level->gameBoard->originalState);
        ASSERT_FALSE(wins.empty()) << level->name();
        // `std::exchange` hands back the previous level's length while storing this one. With
        // lengths 4 and 6 the second level compares 6 with 4 and leaves 6 behind; the first level
        // compares with 0.
        EXPECT_GT(wins.front()->step, std::exchange(lastLength, wins.front()->step)) << level->name();
        // One win with a shut goal would mean that a route skips the item.
        for (const StatePtr& win : wins) EXPECT_TRUE(win->GetCell<Goal>()->isOpen) << level->name();
    }
}

TEST(PawnMaze, ACaughtBoyWalksNoFurtherAndIsReportedOnce) {
    MazeScene scene;
    std::vector<int> outcomes;
    scene.game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    scene.game.StartGame(2);
    // All three moves are queued at once, so the later ones are already waiting when the boy is
    // caught.
    scene.Queue({MoveDown, MoveRight, MoveLeft});
    scene.Run(12);
    // Comparing the whole list checks the number of reports as well as the value.
    EXPECT_EQ(outcomes, std::vector{GOMinigame::kCaught});
    EXPECT_EQ(scene.boy().cell->p, Int3(1, 1, 1));
}

TEST(PawnMaze, TheRestartButtonWaitsForTheWalkButANewStartEndsIt) {
    MazeScene scene;
    scene.game.StartGame();
    const Vec3 start = scene.boy().node().localPosition();
    scene.Queue({MoveRight});
    // Five frames leave the boy in mid-walk, when the button only logs its refusal.
    scene.Frames(5);
    scene.game.OnRestartClick();
    EXPECT_TRUE(scene.Logged("Cancel Restart"));

    scene.game.StartGame();
    // Time enough passes for a leftover walk to carry him off the start, if the new start had not
    // ended it.
    scene.Run(2);
    EXPECT_EQ(scene.boy().node().localPosition(), start);
    EXPECT_FALSE(scene.board().isAnimating());
}

TEST(PawnMaze, TheShadowsAreTaughtAtTheirLevelUntilTheLessonHasBeenRead) {
    MazeScene scene;
    ASSERT_TRUE(scene.game.levels[2]->lesson);
    const Tarnwick::ClipRefs::ClipRef& card = *scene.game.levels[2]->lesson;
    scene.game.StartGame(0);
    scene.Run(1);
    EXPECT_TRUE(card.isHidden()) << "the first level has nothing new to teach";
    scene.game.CloseGame();

    scene.game.StartGame(2);
    scene.Run(20);
    EXPECT_FALSE(card.isHidden()) << "it waits for the child";
    // A skip hides the card but does not count as reading it, which the next start shows.
    scene.game.Skip();
    EXPECT_TRUE(card.isHidden()) << "a skip takes it away";

    scene.game.StartGame(2);
    scene.Run(1);
    EXPECT_FALSE(card.isHidden()) << "it was not read, so it comes again";
    scene.Queue({MoveDown});
    scene.Run(1);
    EXPECT_TRUE(card.isHidden()) << "the first move";
    scene.game.CloseGame();

    scene.game.StartGame(2);
    scene.Run(1);
    EXPECT_TRUE(card.isHidden()) << "once read, the level starts without it";
}

TEST(PawnMaze, ResettingAClosedGameLeavesItClosed) {
    MazeScene scene;
    scene.game.StartGame();
    scene.game.CloseGame();
    scene.game.ResetGame();
    EXPECT_FALSE(scene.game.gameOn);
    // A reset that opened the game's layer again would let a closed game take the input.
    EXPECT_NE(scene.input().currentLayer(), scene.game.inputLayer);
}

}  // namespace
}  // namespace Vesk::MiniGames::GO
