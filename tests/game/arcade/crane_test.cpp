#include <cmath>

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

/// The crane as a child plays it: with a finger on the picture of its own camera.
struct CraneByFinger : testing::Test {
    CraneByFinger() {
        scene.Get("CraneCamera").SetActive(true);
        game.StartGame();
        scene.Run(1);
    }

    Vec2 OnScreen(Vec2 drawn) const { return Vec2(camera.WorldToScreenPoint(game.node().TransformPoint({drawn, 0}))); }

    /// Presses at the first place, as drawn, goes through the others in a step a frame, each leg taking so many
    /// seconds, and lifts the finger at the last. It notes what the magnet holds over the way and where the view is.
    void Drag(const std::vector<Vec2>& places, double legSeconds) {
        const Vec3 view = camera.node().position();
        Vec2 finger = OnScreen(places.front());
        SimulatedInput::PressFinger(finger);
        scene.Frames();
        for (std::size_t leg = 1; leg < places.size(); ++leg) {
            const Vec2 from = finger;
            const Vec2 to = OnScreen(places[leg]);
            const int steps = std::max(1, int(legSeconds * 50));
            for (int step = 1; step <= steps; ++step) {
                finger = Lerp(from, to, float(step) / float(steps));
                SimulatedInput::MoveFinger(finger);
                scene.Frames();
                NoteHeld();
            }
        }
        SimulatedInput::LiftFinger(finger);
        EXPECT_LT(glm::distance(camera.node().position(), view), 0.01f) << "the view moved under the finger";
        const Vec3 lifted = camera.ScreenToWorldPoint(Vec3(finger, 0));
        ASSERT_TRUE(scene.RunUntil(
            [&] {
                NoteHeld();
                return !game.magnet->pulling;
            },
            2.5));
        const Vec2 off = Vec2(game.magnet->node().position() - lifted);
        EXPECT_LT(std::abs(off.x), 0.6f) << "the magnet let go away from the finger";
        scene.Run(2);
    }

    void NoteHeld() {
        for (const ObjectInfo* object : game.movingObjectsGO->FindAllBelow<ObjectInfo>()) {
            if (object->isConnected() && std::ranges::count(held, object->name()) == 0) held.push_back(object->name());
        }
    }

    bool InTheCart(const ObjectInfo& object) const {
        return std::ranges::find(scale.objectInfos, &object) != scale.objectInfos.end();
    }

    static constexpr std::string_view kScene = R"(
- {name: Settings, GameSettings: {gameSettingsData: game}}
- prefab: input/mapping
- include: scenes/desert/crane
)";
    TestScene scene{kScene};
    RopeMagnetMiniGame& game = scene.Find<RopeMagnetMiniGame>();
    Scale& scale = scene.Find<Scale>();
    Camera& camera = scene.Find<Camera>("CraneCamera");
    std::vector<std::string> held;
};

TEST_F(CraneByFinger, TheLessonStaysUntilTheFirstDrag) {
    const Node& lesson = *game.ropeWheel->tutorialFrame;
    scene.Run(10);
    EXPECT_TRUE(lesson.activeInHierarchy()) << "the lesson went by itself";
    Drag({Vec2(game.magnet->node().localPosition()), {-100, 120}}, 0.4);
    EXPECT_FALSE(lesson.activeInHierarchy());
}

// Swept into, the weights tumbled, so that a 6 read 9.
TEST_F(CraneByFinger, AWeightSweptLowThroughTheOthersKnocksNoneOver) {
    const Vec2 magnet(game.magnet->node().localPosition());
    Drag({magnet, {-100, -150}, {-100, -100}, {60, -100}, {60, 80}}, 0.12);
    EXPECT_EQ(held, std::vector<std::string>{"Pot"});
    for (const ObjectInfo* object : game.movingObjectsGO->FindAllBelow<ObjectInfo>()) {
        if (object->objectType != ObjectInfo::ObjectType::Metal) continue;
        EXPECT_NEAR(std::remainder(object->node().eulerAngles().z, 360.0f), 0, 1)
            << object->name() << " was knocked over";
    }
}

// The magnet trailed the finger on a spring and a swinging rope, so that a quick drag took the weight beside the one
// aimed at and a release over the cart dropped short; the weights tumbled where it swept into them, and the view
// drifted after the magnet.
TEST_F(CraneByFinger, ADragCarriesTheWeightUnderTheFingerToWhereItIsLifted) {
    for (const double legSeconds : {1.0, 0.4, 0.12}) {
        SCOPED_TRACE(testing::Message() << legSeconds << " s a leg");
        game.ResetGame();
        scene.Run(1);
        held.clear();
        const Vec2 magnet(game.magnet->node().localPosition());
        // From the magnet down onto the pot, up, over the other stacks and the cart, and back to let go above it.
        Drag({magnet, {-100, -150}, {-100, 120}, {330, 120}, {250, 40}}, legSeconds);
        const auto& pot = *game.movingObjectsGO->FindChild("Pot")->Get<ObjectInfo>();
        EXPECT_EQ(held, std::vector<std::string>{"Pot"});
        EXPECT_TRUE(InTheCart(pot));
        for (const ObjectInfo* object : game.movingObjectsGO->FindAllBelow<ObjectInfo>()) {
            if (object->objectType != ObjectInfo::ObjectType::Metal) continue;
            EXPECT_NEAR(std::remainder(object->node().eulerAngles().z, 360.0f), 0, 1)
                << object->name() << " was knocked over";
        }

        // The next drag starts at the cart, over the pot just let go of, and goes for the bucket: the quickest swoops
        // down low over the kettle's stack on its way, as a child's quick finger does.
        held.clear();
        const Vec2 from(game.magnet->node().localPosition());
        Drag(legSeconds < 0.2 ? std::vector<Vec2>{from, {15, -105}, {-215, -150}, {-215, 120}}
                              : std::vector<Vec2>{from, {-215, -150}, {-215, 120}},
             legSeconds);
        EXPECT_EQ(held, std::vector<std::string>{"Bucket"});
        EXPECT_TRUE(InTheCart(pot)) << "the pot was taken back out of the cart";
    }
}

}  // namespace
}  // namespace Vesk::MiniGames::RopeMagnet
