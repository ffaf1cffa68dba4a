/*
 * Tests the ring's reach rule on bare numbers and then taps through a round in the forest scene,
 * where a button lights only when it can be reached from the last one. When no button is left to
 * take, the centre starts the round over.
 */
#include <gmock/gmock.h>

#include "framework/presentation/cameras/popup_cam.h"
#include "game/minigames/logic/button_ring/button_minigame.h"
#include "game/minigames/logic/button_ring/ring_rule.h"
#include "platform/render/camera.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::ForestButton {
namespace {

TEST(ButtonRing, ReachesBothWaysButWrapsBackwardsOnlyOnce) {
    struct Case {
        int from;
        int steps;
        std::vector<int> reached;
    };
    // On eight places, 3 from 6 reaches 9 - 8 = 1 and 3. From 2, four steps both ways meet at 6.
    // Ten steps from 1 reach 11 - 8 = 3, but backwards -9 + 8 is still negative and reaches
    // nothing.
    for (const Case& row : std::vector<Case>{{6, 3, {1, 3}}, {1, 3, {4, 6}}, {2, 4, {6}}, {1, 10, {3}}}) {
        std::vector<int> reached;
        for (int to = 0; to < 8; ++to) {
            if (Reaches(8, row.from, row.steps, to)) reached.push_back(to);
        }
        EXPECT_EQ(reached, row.reached) << row.steps << " from " << row.from;
    }
}

TEST(ButtonRing, TakesOnlyLitButtonsAndTheCentreEndsADeadEnd) {
    Tarnwick::Controls::InputScene scene(R"(
- {name: LightShow, GameEvent: {}}
- include: scenes/forest/ring
)");
    auto& game = scene.Find<ButtonMinigame>();
    scene.Find<Tarnwick::Cam::PopupCam>().ShowImmediate();
    game.StartGame();
    const auto tap = [&](const Component& button) {
        // A tap is a finger put down and lifted at the button's place on the screen.
        for (const bool down : {true, false})
            scene.SetFinger(game.cam->WorldToScreenPoint(button.node().position()), down);
    };

    tap(*game.buttons[1]);
    EXPECT_FALSE(game.buttons[1]->on);

    // These presses use up the places within reach, which is what lose() reports.
    for (const int place : {0, 2, 7, 5, 6}) tap(*game.buttons[place]);
    EXPECT_TRUE(game.lose());

    tap(*game.centerButton);
    EXPECT_FALSE(game.buttons[6]->on);
    EXPECT_THAT(game.availableButtons, testing::ElementsAre(game.startingButton.get()));
}

}  // namespace
}  // namespace Vesk::MiniGames::ForestButton
