#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/utils/geometry.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/crane/machine/cart_movement.h"
#include "game/minigames/arcade/crane/machine/chip_counter.h"
#include "game/minigames/arcade/crane/machine/crows_manager.h"
#include "game/minigames/arcade/crane/machine/scale.h"
#include "game/minigames/arcade/crane/machine/volumes.h"
#include "game/minigames/arcade/crane/object_info.h"
#include "game/minigames/arcade/crane/rig/magnet.h"
#include "game/minigames/arcade/crane/rig/rope_controller.h"
#include "game/minigames/arcade/crane/rig/rope_wheel.h"
#include "game/minigames/arcade/crane/rope_magnet_mini_game.h"
#include "platform/input/simulated_input.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::RopeMagnet {
namespace {

/// The desert's own crane, with its things put in place by hand.
struct Crane : testing::Test {
    Crane() {
        game.StartGame();
        scene.Run(0.5);
    }

    /// `place` is as drawn.
    ObjectInfo& Put(std::string_view name, Vec2 place) {
        Node& thing = *game.movingObjectsGO->FindChild(name);
        thing.setLocalPosition({place, 0});
        return *thing.Get<ObjectInfo>();
    }

    /// Has the wheel head for a place as drawn, in one jump as a quick finger does, or over so many seconds.
    void Steer(Vec2 place, double seconds = 0) {
        RopeWheel& wheel = *game.ropeWheel;
        const Vec3 from = wheel.goal;
        const Vec3 to = wheel.bounds().ClosestPoint(game.node().TransformPoint({place, 0}));
        for (double t = 0; t < seconds; t += Time::kPhysicsStep) {
            wheel.goal = Lerp(from, to, float(t / seconds));
            scene.Run(Time::kPhysicsStep);
        }
        wheel.goal = to;
    }

    std::vector<std::string> Held() const {
        std::vector<std::string> held;
        for (const ObjectInfo* object : game.node().FindAllBelow<ObjectInfo>()) {
            if (object->isConnected() && game.magnet->IsPulling(*object->rigidbody)) held.push_back(object->name());
        }
        return held;
    }

    /// A fresh rig, steered by the test alone.
    void Restart() {
        game.ResetGame();
        scene.Run(0.5);
        game.ropeMagnetGO->Get<RopeController>()->setEnabled(false);
    }

    void LoadCart() {
        Put("Kettle", {190, -135});
        Put("Anvil", {310, -135});
    }

    TestScene scene{"- {include: scenes/desert/crane}"};
    RopeMagnetMiniGame& game = scene.Find<RopeMagnetMiniGame>();
    Scale& scale = scene.Find<Scale>();
    CartMovement& cart = scene.Find<CartMovement>();
};

TEST_F(Crane, TheCrowsFlyUpFromATapOnThemAndSettleAgain) {
    auto& crows = scene.Find<CrowsManager>();
    scene.Get("CraneCamera").SetActive(true);
    scene.Run(2);
    ASSERT_EQ(crows.state, CrowsManager::State::idle);
    const Vec3 onThem = Tarnwick::Utils::Extensions::TotalMeshBounds(crows.crowsFlimmer->node()).center;
    const auto tap = [&](Vec3 world) {
        const Vec2 point(crows.camera->WorldToScreenPoint(world));
        SimulatedInput::PressFinger(point);
        scene.Frames(2);
        SimulatedInput::LiftFinger(point);
        scene.Frames(2);
    };
    tap(onThem - Vec3(0, 400, 0));
    EXPECT_EQ(crows.state, CrowsManager::State::idle) << "a tap elsewhere leaves them be";
    tap(onThem);
    EXPECT_EQ(crows.state, CrowsManager::State::inTransitionUp);
    EXPECT_EQ(crows.crowsFlimmer->currentSequenceName(), crows.crowsUp);
    scene.Run(5);
    EXPECT_EQ(crows.state, CrowsManager::State::idle);
}

TEST_F(Crane, TheMagnetHoldsMetalUntilItIsSwitchedOffAndNeverWood) {
    game.ropeMagnetGO->Get<RopeController>()->setEnabled(false);
    const Vec2 above = Vec2(game.magnet->node().localPosition()) + Vec2(0, 60);
    game.magnet->SetPull(true);
    const ObjectInfo& crate = Put("Crate", above);
    scene.Run(0.5);
    EXPECT_FALSE(game.magnet->IsPulling(*crate.rigidbody));

    Put("Crate", {-640, 0});
    const ObjectInfo& pot = Put("Pot", above);
    scene.Run(0.5);
    EXPECT_TRUE(pot.isConnected() && game.magnet->IsPulling(*pot.rigidbody));
    game.magnet->SetPull(false);
    scene.Frames();
    EXPECT_FALSE(pot.isConnected() || game.magnet->IsPulling(*pot.rigidbody));
}

// The magnet took every weight it touched, so that it came down on two, or swung behind a quick finger into the
// neighbours, and lifted them all.
TEST_F(Crane, TheMagnetTakesOneWeightTheOneNearestItsMiddle) {
    for (const auto& [x, nearest] : {std::pair{-80.0f, "Pot"}, {-40.0f, "Kettle"}}) {
        Restart();
        Put("Anvil", {-30, -219});  // the pot's stack and the kettle's side by side
        Put("Kettle", {-30, -156});
        Steer({x, 300});
        scene.Run(3);
        game.magnet->SetPull(true);
        Steer({x, -300});
        scene.Run(2);
        Steer({x, 300});
        scene.Run(2);
        EXPECT_EQ(Held(), std::vector<std::string>{nearest}) << x;
    }
}

TEST_F(Crane, ASwoopDownAndAcrossTheWeightsTakesTheFirst) {
    for (const double seconds : {0.0, 0.3, 0.6, 2.0}) {
        Restart();
        Steer({-300, 100}, 0.5);
        scene.Run(2);
        game.magnet->SetPull(true);
        Steer({-215, -100}, seconds);  // onto the bucket's stack, then over the pot's and the kettle's
        scene.Run(0.5);
        Steer({60, -100}, seconds);
        scene.Run(0.5);
        Steer({60, 300}, seconds);
        scene.Run(1.5);
        EXPECT_EQ(Held(), std::vector<std::string>{"Bucket"}) << "over " << seconds << " s";
    }
}

TEST_F(Crane, OnlyAWeightInTheBandSendsTheCartOff) {
    Put("Kettle", {190, -135});
    ObjectInfo& anvil = Put("Anvil", {310, -135});
    for (const auto& [weight, accepted] : {std::pair{6.9f, false}, {9.1f, false}, {9.0f, true}}) {
        anvil.weight = weight;
        scene.Run(2.2);
        EXPECT_EQ(scale.theSequenceIsOn, accepted) << weight;
    }
}

TEST_F(Crane, ALoadPaysAChipAndReturnsThoseInIt) {
    LoadCart();
    Put("Coin", {250, -150});
    ASSERT_TRUE(scene.RunUntil([&] { return scale.theSequenceIsOn; }));
    ASSERT_TRUE(scene.RunUntil([&] { return !scale.theSequenceIsOn; }));
    scene.Run(3);
    EXPECT_EQ(scene.Find<ChipCounter>().counter(), 2);
    EXPECT_EQ(cart.node().position().x, cart.cartOriginalsSpot.x);
}

TEST_F(Crane, ABlockedTrackStallsItUntilARestart) {
    Put("Coin", {410, -230});
    LoadCart();
    scene.Run(15);
    EXPECT_TRUE(scale.theSequenceIsOn);
    EXPECT_TRUE(cart.chips.empty());

    game.ResetGame();
    scene.Run(0.5);
    EXPECT_FALSE(scale.theSequenceIsOn);
    LoadCart();
    EXPECT_TRUE(scene.RunUntil([&] { return !cart.chips.empty(); }));
}

}  // namespace
}  // namespace Vesk::MiniGames::RopeMagnet
