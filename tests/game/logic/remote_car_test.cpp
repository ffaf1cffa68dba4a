/*
 * Tests the toy car at two levels: DriverController alone, which moves over the map at once, and
 * the television game, which shows each move as pictures and holds back presses made meanwhile. A
 * third part feeds stick positions to the pad control and counts the pushes it reports. In the
 * television tests gameOn is false while a move or crash is being shown, so waiting for it means
 * waiting until the car can be steered.
 */
#include <gtest/gtest.h>

#include "game/minigames/logic/remote_car/driver_mini_game.h"
#include "game/minigames/logic/remote_car/driver_render.h"
#include "game/minigames/logic/remote_car/gamepad_move_control.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::DriverMap {

namespace {

using enum Steer;

TEST(RemoteCar, RoadsLeadWhereTheMapSays) {
    struct Case {
        std::vector<Steer> commands;
        int node;
        Direction heading;
    };
    const std::vector<Case> drives{
        {{Forward}, 16, Direction::North},
        {{Right}, 2, Direction::East},
        {{Back}, 2, Direction::North},
        {{Right, Left, Left}, Map::kCrash, Direction::North},
        {{Right, Left, Left, Forward}, Map::kCrash, Direction::North},
        {{Right, Left, Forward, Forward, Forward, Forward, Left}, Map::kHome, Direction::North},
    };
    for (const Case& drive : drives) {
        DriverController car;
        car.NewGame();
        for (const Steer steer : drive.commands) car.Drive(steer);
        EXPECT_EQ(car.driver->node->id, drive.node);
        EXPECT_EQ(car.driver->direction, drive.heading) << "at " << drive.node;
    }
    EXPECT_THROW(DriverController::TransformDirection(Direction::Default, Left), std::runtime_error);
}

/// The yard's own television.
class Television : public testing::Test {
protected:
    Television() {
        scene.Frames(2);
        game.StartGame();
    }

    void Drive(std::initializer_list<Steer> commands) {
        for (const Steer steer : commands) {
            // Waits for the car to stand, so each command is driven directly and none is queued. A
            // failed ASSERT leaves this helper only; the test itself goes on.
            ASSERT_TRUE(scene.RunUntil([this] { return game.gameOn; }));
            game.Drive(steer);
        }
    }

    TestScene scene{"- include: scenes/house_yard/car"};
    DriverMiniGame& game = scene.Find<DriverMiniGame>();
};

TEST_F(Television, ShowsAMoveOutAndInAndDrivesThePressesMadeMeanwhileAfterIt) {
    const Platform::Node& onTheWay = *game.onTheWay;
    Drive({Right});
    EXPECT_TRUE(onTheWay.active());
    game.DriveLeft();
    // The node is already the target of the first move while its pictures still run. The left turn
    // must wait: driven at once, it would have made this 3.
    EXPECT_EQ(game.nodeId(), 2) << "the car is still on its way";
    // Each picture is waited for in turn, so the queued move must show its own way out and in
    // after the first has finished.
    for (const char* picture : {"orange_out_R", "yellow_in_R", "yellow_out_L", "green_in_L", "green"}) {
        ASSERT_TRUE(scene.RunUntil([&] { return game.driverRender->currentSequence() == picture; })) << picture;
    }
    EXPECT_EQ(game.nodeId(), 3);
    EXPECT_TRUE(game.gameOn);
    EXPECT_FALSE(onTheWay.active());

    // Into a crash: what was pressed after the fatal turn is not driven once the car stands at the start again.
    Drive({Left});
    for (int press = 0; press < 6; ++press) game.DriveForward();
    EXPECT_EQ(game.waitingSteers(), 0U);
    ASSERT_TRUE(scene.RunUntil([&] { return game.gameOn; }, 5));
    EXPECT_EQ(game.nodeId(), Map::kStart);
    // Gives a leftover Forward time to be driven; from the start it would lead to node 16.
    scene.Run(1);
    EXPECT_EQ(game.nodeId(), Map::kStart);
}

TEST_F(Television, ACrashStartsOverUnlessTheGameWasLeft) {
    Drive({Right, Left, Left});
    scene.Run(3);
    EXPECT_EQ(game.nodeId(), Map::kStart);
    EXPECT_TRUE(game.gameOn);

    Drive({Right, Left, Left});
    game.OnBackClick();
    scene.Run(3);
    EXPECT_FALSE(game.gameOn);
}

TEST_F(Television, TheStickSteersOnceForEachFirmPush) {
    auto& stick = scene.Find<GamepadMoveControl>();
    int pushes = 0;
    stick.OnMoveDown.Add([&] { ++pushes; });
    // A push counts once and must fall back before the next one counts. -0.8 fires, -0.5 is not
    // yet a release, so -1 adds nothing; -0.3 releases and the next -1 fires again. The slanted
    // first push has too little on the vertical axis.
    for (const auto& [push, total] : {std::pair{Vec2(0.55f, -0.6f), 0},
                                      {{0, -0.8f}, 1},
                                      {{0, -0.5f}, 1},
                                      {{0, -1}, 1},
                                      {{0, -0.3f}, 1},
                                      {{0, -1}, 2}}) {
        stick.OnMovement(stick.layer, push);
        EXPECT_EQ(pushes, total) << push.y;
    }
    // Near the middle the stick is at rest, even under a threshold set lower.
    stick.stickThreshold = 0.2f;
    // Sent twice because the stick was last held at -1: the first call only releases it. The
    // second would fire if the threshold of 0.2 alone decided.
    stick.OnMovement(stick.layer, {0, -0.3f});
    stick.OnMovement(stick.layer, {0, -0.3f});
    EXPECT_EQ(pushes, 2);
}
}  // namespace

}  // namespace Vesk::MiniGames::DriverMap
