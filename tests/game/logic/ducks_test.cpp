/*
 * Tests the ducks' puzzle at two levels. DuckRules works on the bare model: two lanes of
 * waypoints, where a step costs 25 gas, a pass hands over 25, and the board offers each duck the
 * actions open to it. DuckGame loads the park's booth and drives the renderers, so an action takes
 * time and Settle must run before the next one. There the flag is moved one step from the start,
 * so that forward and back can win.
 */
#include <gmock/gmock.h>

#include "framework/presentation/cameras/popup_cam.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/minigames/logic/ducks/duck_minigame.h"
#include "game/minigames/logic/ducks/ducks_gamepad_controls.h"
#include "game/minigames/logic/ducks/model/duck_board.h"
#include "game/minigames/logic/ducks/model/waypoint.h"
#include "game/minigames/logic/ducks/views/duck_renderer.h"
#include "platform/ui/label.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::Ducks {
namespace {

using enum ActionType;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Two lanes, with the flag at the second step of the upper one.
class DuckRules : public testing::Test {
protected:
    DuckRules() { board.StartGame(); }

    // The model acts at once, so a list of actions runs without waiting. An action the duck does
    // not offer throws and cuts the list short.
    void Do(Duck& duck, std::initializer_list<ActionType> actions) {
        for (const ActionType action : actions) board.DoDuckAction(duck, action);
    }

    TestScene scene{R"(
- name: Board
  DuckBoard: {}
  children:
    - {each: {x: 0..4, y: 0..1}, name: At$x$y, at: [$x, $y], Waypoint: {}}
    - {name: Upper, Duck: {originalWaypoint: At00, initialGas: 75}}
    - {name: Lower, Duck: {originalWaypoint: At01, initialGas: 150}}
    - {name: Flag, GoalFlag: At20}
)"};
    DuckBoard& board = scene.Find<DuckBoard>();
    Duck& upper = scene.Find<Duck>("Board/Upper");
    Duck& lower = scene.Find<Duck>("Board/Lower");
};

TEST_F(DuckRules, OffersStepsAndPassesByPlaceAndGas) {
    // With 75 gas the upper duck can step, but it has no lane above it and the lower duck is full,
    // so no pass is offered.
    EXPECT_THAT(upper.availableActions, ElementsAre(Select, CheckWin, Forward, CheckWin));
    EXPECT_THAT(lower.availableActions, ElementsAre(Select, CheckWin, Forward, CheckWin, PassUp));

    Do(lower, {PassUp});
    EXPECT_EQ(upper.gas, 100);
    EXPECT_FALSE(lower.Offers(PassUp)) << "the receiver is full";

    Do(lower, {Forward, Forward, Forward, Forward});
    // The lower duck gave 25 and spent 100 on four steps, so 25 of its 150 is left. That pays for
    // a step back, and the lane ends here.
    EXPECT_THAT(lower.availableActions, ElementsAre(Select, CheckWin, Back));
    EXPECT_FALSE(upper.Offers(PassDown)) << "they are not side by side";
}

TEST_F(DuckRules, AnEmptyDuckCanOnlyTakeTheFlagAndAnIllegalActionChangesNothing) {
    upper.gas = 50;
    Do(upper, {Forward, Forward});
    // Two steps have used the 50 gas up. Taking the flag costs nothing, so it is still offered.
    EXPECT_THAT(upper.availableActions, ElementsAre(Select, CheckWin, TakeFlag));
    EXPECT_THAT([&] { Do(upper, {Back}); }, testing::ThrowsMessage<std::logic_error>("Illegal action Back"));
    // The refused step has neither moved the duck nor taken gas.
    EXPECT_EQ(upper.waypoint().x(), 2);
    EXPECT_THAT([&] { upper.GiveGas(25, lower); }, testing::ThrowsMessage<std::logic_error>("Insufficient Gas"));
    EXPECT_EQ(upper.gas, 0);
}

TEST_F(DuckRules, WinsOnlyWithTheFlagTakenAndAllHomeAndThenRestsUntilARestart) {
    Do(lower, {CheckWin, PassUp, Forward});
    // The pass brought the upper duck to 100, exactly the price of two steps out and two back. It
    // is home with the flag, but the lower duck is a step out, so the check finds no win.
    Do(upper, {Forward, Forward, TakeFlag, Back, Back, CheckWin});
    EXPECT_EQ(board.state, DuckBoard::State::Idle);

    Do(lower, {Back, CheckWin, Forward});
    EXPECT_EQ(board.state, DuckBoard::State::Win);
    EXPECT_TRUE(upper.win);
    // The last Forward came after the win: it is ignored without an exception, and the duck stays
    // home.
    EXPECT_EQ(lower.waypoint().x(), 0);

    board.Restart();
    EXPECT_EQ(upper.gas, 75);
    EXPECT_FALSE(board.goalFlag->taken || upper.win || upper.goalFlag);
    EXPECT_TRUE(upper.Offers(Forward));
}

/// The park's booth, with the flag brought within the duckling's own reach.
class DuckGame : public testing::Test {
protected:
    // The popup is shown and two frames run before the flag is moved, and the flag has its new
    // place before StartGame.
    DuckGame() {
        scene.Find<Tarnwick::Cam::PopupCam>().ShowImmediate();
        scene.Frames(2);
        scene.Find<GoalFlag>().waypoint = &scene.Find<Waypoint>("DucksView/DucksGame/Course/Step11");
        game.onGameOver.Add([this](int outcome) { outcomes.push_back(outcome); });
        game.StartGame();
        Settle();
    }

    void Settle() {
        // A finished game may not give the controls back, so an outcome ends the wait too.
        EXPECT_TRUE(scene.RunUntil([this] { return game.isActiveControls() || !outcomes.empty(); }));
        scene.Run(0.6);
    }

    Tarnwick::Controls::InputScene scene{"- include: scenes/park/ducks"};
    DuckMinigame& game = scene.Find<DuckMinigame>();
    DuckRenderer& duckling = scene.Find<DuckRenderer>("DucksView/DucksGame/Ducks/Duckling");
    std::vector<int> outcomes;
};

TEST_F(DuckGame, ADuckTurnsForHomeWithTheFlagAndTurnsBackThere) {
    duckling.Select();
    duckling.DoAction(Forward);
    Settle();

    std::vector<std::string> played;
    duckling.DoAction(Back);
    ASSERT_TRUE(scene.RunUntil([&] {
        const std::string now = duckling.clipRef->currentSequenceName();
        // Notes a sequence when it differs from the last one, so a clip that runs for many frames
        // is listed once.
        if (played.empty() || played.back() != now) played.push_back(now);
        return now == "win_flag";
    }));
    EXPECT_THAT(played, ElementsAreArray({"turn_flag", "right_move_in_flag", "right_move_flag", "right_move_out_flag",
                                          "right_turn_flag", "to_sleep_flag", "sleep_flag", "win_flag"}));
    // The step out and the step home took 25 each from a full 100.
    EXPECT_EQ(duckling.gasLabel->text, "50");
    EXPECT_THAT(outcomes, ElementsAre(0));
}

TEST_F(DuckGame, ArrivalsDuringTheTutorialStillTakeTheFlagAndWin) {
    for (const ActionType step : {Forward, Back}) {
        duckling.DoAction(step);
        // The lesson is opened while the duck is still on its way, so the arrival falls within it;
        // the flag and the win must count all the same.
        game.OnInfoClick();
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre(0));
}

// As the park's host leaves it: the game closes, then the popup hides it, which ends whatever routine it still runs.
TEST_F(DuckGame, LeavingDuringTheLessonAndComingBackGivesAPlayableBoard) {
    auto& popup = scene.Find<Tarnwick::Cam::PopupCam>();
    game.OnInfoClick();
    scene.Run(0.5);
    // Makes sure that the lesson was really running when the game is left.
    ASSERT_TRUE(game.inTutorial);
    game.CloseGame();
    game.ResetGame();
    popup.HideImmediate();
    scene.Frames(2);

    popup.ShowImmediate();
    game.StartGame();
    EXPECT_FALSE(game.inTutorial);
    // A lesson cut off halfway must not leave its clip over the board.
    EXPECT_TRUE(game.tutroialClip->isHidden());
    for (const ActionType step : {Forward, Back}) {
        duckling.DoAction(step);
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre(0));
}

// Where the selected duck can share, its arrow bobs. Where it cannot, the no-sign shows why: over the number of the
// full duck beside it, or over the duck itself when it is empty.
TEST_F(DuckGame, TheEnergyButtonShowsTheWaysToShareOrWhyNot) {
    auto& father = scene.Find<DuckRenderer>("DucksView/DucksGame/Ducks/Father");
    ASSERT_TRUE(father.selected);
    game.OnCustomClick(0);
    EXPECT_TRUE(scene.Logged("Gas says no")) << "the duckling beside it is full";
    EXPECT_FALSE(scene.Logged("Toy says no"));

    father.duck->gas = 0;
    game.OnCustomClick(0);
    EXPECT_TRUE(scene.Logged("Toy says no")) << "it has nothing to give";
    // The gas goes back, so that the father can give when the duckling has room.
    father.duck->gas = 150;

    duckling.duck->gas = 50;
    // Gas written straight into a duck does not refresh what is offered. The board works the
    // actions out first, then the renderer takes them over.
    game.board->UpdateDuckActions();
    father.UpdateActions();
    const Node& down = scene.Get("DucksView/DucksGame/Ducks/Father/Actions/PassDown");
    const Node& up = scene.Get("DucksView/DucksGame/Ducks/Father/Actions/PassUp");
    game.OnCustomClick(0);
    scene.Run(0.2);
    EXPECT_GT(down.localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(up.localScale().x, 1) << "there is no lane above";
    // The bob is a single swell: above 1.1 after 0.2 seconds and back to normal size by 1.4.
    scene.Run(1.2);
    EXPECT_FLOAT_EQ(down.localScale().x, 1);
}

// The duckling brings the flag home with the big ducks still out: their homes call them, and only theirs.
TEST_F(DuckGame, TheFlagHomeWithDucksOutCallsTheirHomes) {
    scene.Find<DuckRenderer>("DucksView/DucksGame/Ducks/Mother").DoAction(Select);
    Settle();
    scene.Find<DuckRenderer>("DucksView/DucksGame/Ducks/Mother").DoAction(Forward);
    Settle();
    duckling.DoAction(Select);
    Settle();
    duckling.DoAction(Forward);
    Settle();
    // Looks the home up on each call, so it reads its present state.
    const auto lit = [&](int lane) {
        return scene.Get(fmt::format("DucksView/DucksGame/Ducks/Home{}", lane)).active();
    };
    EXPECT_FALSE(lit(2)) << "the flag is still out";

    // The duckling is home with the flag, but Mother is a step out in lane 2, so there is no win
    // and her home lights up.
    duckling.DoAction(Back);
    Settle();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(lit(2));
    // No duck went out from these two lanes.
    EXPECT_FALSE(lit(0) || lit(1));
    EXPECT_TRUE(scene.Logged("Home2 says no"));
    scene.Run(5);
    EXPECT_TRUE(lit(2)) << "the call waits to be seen";
    scene.Find<DuckRenderer>("DucksView/DucksGame/Ducks/Mother").DoAction(Select);
    Settle();
    EXPECT_TRUE(lit(2)) << "the child may pick the missing duck";
    scene.Find<DuckRenderer>("DucksView/DucksGame/Ducks/Mother").DoAction(Back);
    // Checked without settling: the light goes out when the action is given, not when the duck
    // arrives.
    EXPECT_FALSE(lit(2)) << "a duck sent on ends the call";
}

TEST_F(DuckGame, InAccessibilityModeAPressLatchesThePassingOfGas) {
    scene.Find<DucksGamepadControls>().accessibilityMode = true;
    scene.TakePad();
    duckling.duck->gas = 50;
    game.board->UpdateDuckActions();

    scene.Press(PadButton::South);
    // The push down goes from the selected father to the duckling. The button is no longer held,
    // yet gas is passed: 50 + 25 = 75.
    scene.Push({0, -1});
    Settle();
    EXPECT_EQ(duckling.duck->gas, 75);

    scene.Press(PadButton::South);
    scene.Push({0, -1});
    EXPECT_TRUE(duckling.selected);
    // The second press has released the latch, so the same push now selects the duckling. It still
    // had room for 25 more, so the unchanged 75 shows that no gas was passed.
    EXPECT_EQ(duckling.duck->gas, 75);
}

}  // namespace
}  // namespace Vesk::MiniGames::Ducks
