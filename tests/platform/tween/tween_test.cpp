/*
 * Checks the easing curves, single tweens and the component that plays them. The tween tests start
 * a motion, run simulated time part of the way, then pause, rewind or destroy, and look at where
 * the node stands and whether its callback ran. Final positions are compared exactly, since a
 * finished tween has to land on its target.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include "platform/time/time.h"
#include "platform/tween/tween_player.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

TEST(Ease, FollowsPennersEquations) {
    // InOutCubic at 0.75 gives 1 - 0.5^3 / 2 = 0.9375. The Back and Elastic rows show that results
    // may leave the range from 0 to 1.
    const std::tuple<Ease, float, float> rows[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutElastic, 0.5f, 1.01563f}, {Ease::OutBounce, 0.5f, 0.76563f},
    };
    for (const auto& [ease, time, expected] : rows) EXPECT_NEAR(Eased(ease, time), expected, 1e-4) << EnumName(ease);
}

TEST(Tween, ArrivesThenReportsAndOnlyUnscaledOnesRunInAPause) {
    TestScene scene("[{name: A}, {name: B}]");
    int arrivals = 0;
    Tween::Move(scene.Get("A"), {100, 0, 0}, 1).Then([&] { ++arrivals; });
    Tween::Move(scene.Get("B"), {100, 0, 0}, 1).Unscaled();
    scene.Run(0.5);
    Time::setScale(0);
    // Run counts unscaled time, so it ends even with the scale at 0.
    scene.Run(1);
    // Half the time covers 75 of 100, not 50, because the default ease slows towards the end as
    // OutQuad does.
    EXPECT_NEAR(scene.Get("A").position().x, 75, 0.1);
    EXPECT_EQ(scene.Get("B").position().x, 100);
    EXPECT_EQ(arrivals, 0);

    Time::setScale(1);
    scene.Run(1);
    EXPECT_EQ(scene.Get("A").position().x, 100);
    EXPECT_EQ(arrivals, 1);
}

TEST(Tween, EndsSilentlyWhenRewoundOrItsNodeGoes) {
    TestScene scene("[{name: A}, {name: B}]");
    bool reported = false;
    // A is ended by a rewind and B by losing its node; neither counts as an arrival, so one flag
    // serves both.
    for (const char* name : {"A", "B"}) Tween::Scale(scene.Get(name), Vec3(3), 1).Then([&] { reported = true; });
    scene.Run(0.5);
    Tween::RewindAll(scene.Get("A"));
    scene.Get("B").Destroy();
    scene.Run(1);
    EXPECT_EQ(scene.Get("A").localScale(), Vec3(1));
    EXPECT_FALSE(reported);
}

TEST(TweenPlayer, ComesBackToRestHoweverOftenItIsRestarted) {
    for (const std::string motion : {"From", "Wobble", "Pulse"}) {
        TestScene scene("- {name: A, scale: 2, TweenPlayer: {value: 0.5, duration: 1, motion: " + motion + "}}");
        // Each restart interrupts a motion that is away from rest. Were the scale of that moment
        // taken as the new rest, it would drift from 2 and the exact comparison below would fail.
        for (int i = 0; i < 3; ++i) {
            scene.Find<TweenPlayer>().Restart();
            scene.Run(0.1);
            EXPECT_LT(scene.Get("A").localScale().x, 1.9f) << motion;
        }
        scene.Run(1);
        EXPECT_EQ(scene.Get("A").localScale(), Vec3(2)) << motion;
    }
}

}  // namespace
}  // namespace Platform
