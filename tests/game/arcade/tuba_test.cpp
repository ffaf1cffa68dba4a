/*
 * Takes one water transition out of the level and checks that the valve game keeps its own state
 * when there is nothing to play. Markers name the change from one valve state to the next, so
 * 000_100 is the first valve being turned on.
 */
#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "game/minigames/arcade/tuba/tuba_button.h"
#include "game/minigames/arcade/tuba/tuba_mini_game.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::Tuba {
namespace {

using Tarnwick::PnC::GameEvents::GameEvent;

TEST(Tuba, AValveWhoseChangeHasNoInteractionStillTurnsAndRunsNothing) {
    Tarnwick::Controls::InputScene scene(R"(
- include: scenes/goblins/tuba
- {each: {flag: [Valve0, Valve1, Valve2]}, name: $flag, active: false, GameEvent: {}}
- {each: {flag: [PipeHolds, BucketHangs]}, name: $flag, GameEvent: {}}
)");
    // Without this node the change from 100 to 110 has no interaction; it is removed before the
    // game starts.
    scene.Get("WATER/Steady/To_110").DestroyNow();
    auto& game = scene.Find<TubaMiniGame>();
    auto& water = scene.Find<Tarnwick::Timeline::TimelineController>("WATER");
    std::vector<int> outcomes;
    game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    // The water stands still, as it does between two gushes in the level.
    auto& steady = scene.Find<Tarnwick::PnC::States::TimelineState>("WATER/Steady");
    steady.setStateMachine(game.stateMachine.get());
    game.stateMachine->State_OnUpdate(&steady);
    water.Run("steady");
    game.StartGame();
    scene.Run(0.5);

    game.OnButtonClick(0);
    EXPECT_EQ(water.currentMarker, "000_100");
    scene.Run(1.5);
    ASSERT_EQ(water.currentMarker, "steady");

    game.OnButtonClick(1);  // into the cork, but nothing is there to play it
    EXPECT_TRUE(scene.Logged("has no interaction To_110"));
    EXPECT_EQ(water.currentMarker, "steady");
    EXPECT_EQ(game.stateString(), "110");
    EXPECT_TRUE(game.buttons[1]->isOn);
    // Gives any delayed effect time to show: the flag must still hold and no outcome may arrive.
    scene.Run(3);
    EXPECT_TRUE(scene.Find<GameEvent>("PipeHolds").happened());
    EXPECT_TRUE(outcomes.empty());

    game.OnButtonClick(1);
    // The way back starts from 110, which shows that the unplayed change was kept as the game's
    // state.
    EXPECT_EQ(water.currentMarker, "110_100");
    EXPECT_FALSE(game.buttons[1]->isOn);
}

}  // namespace
}  // namespace Vesk::MiniGames::Tuba
