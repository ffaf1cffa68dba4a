/*
 * Drives an Animator through its parameters, triggers and Play, and reads back the state it
 * settles on, first with a puppet dog and then with a panel that fades by cues. Conditions are
 * looked at as frames run, so the tests set a parameter, advance the scene and then compare.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/clips/puppet.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

// The order of the states matters: when Moving is true and pace is 6, both run and walk hold, and
// run wins because it stands first. Each sequence lasts 0.4 seconds, which the waiting times in
// the tests rely on.
constexpr const char* kDog = R"(
- name: Dog
  Puppet:
    design: {sequences: {$name: {each: {name: [idle, walk, run, stop, bark, cheer]}, length: 0.4}}}
  Animator:
    parameters: {right: true}
    flip: not right
    states:
      bark: {on: Bark}
      run: Moving and pace > 5 or Chased
      walk: Moving
      stop: {from: [walk, run], once: true, when: not Moving}
      idle:
      cheer:
      gone: {hidden: true}
)";

TEST(Animator, FollowsItsParametersThroughOnceStatesBackToRest) {
    TestScene scene(kDog);
    auto& animator = scene.Find<Animator>();
    const auto after = [&](double seconds) {
        scene.Run(seconds);
        return std::string(animator.stateName());
    };
    EXPECT_EQ(animator.stateName(), "idle");
    animator.SetBool("Moving", true);
    animator.SetBool("right", false);
    EXPECT_EQ(after(1), "walk");
    EXPECT_TRUE(scene.Find<Puppet>().isPlaying());
    EXPECT_TRUE(scene.Find<Puppet>().flipped);
    animator.SetFloat("pace", 6);
    EXPECT_EQ(after(0.1), "run");
    animator.SetBool("Moving", false);
    // stop plays once for 0.4 seconds: it is still on at 0.3 and has given way to idle at 0.6.
    EXPECT_EQ(after(0.3), "stop");
    EXPECT_EQ(after(0.3), "idle");
    // Moving is false here, so run can start only if the condition reads as (Moving and pace > 5)
    // or Chased.
    animator.SetBool("Chased", true);
    EXPECT_EQ(after(0.1), "run");
}

TEST(Animator, PlaysATriggerOnceHoweverOftenItIsFiredMeanwhile) {
    TestScene scene(kDog);
    auto& animator = scene.Find<Animator>();
    animator.SetBool("Moving", true);
    // Fifteen frames of 0.02 seconds make 0.3, so the bark of 0.4 is still playing afterwards. Had
    // the repeated triggers queued another, it would still be barking 0.2 seconds later.
    for (int frame = 0; frame < 15; ++frame) {
        animator.SetTrigger("Bark");
        scene.Frames();
        EXPECT_TRUE(animator.IsTriggerSet("Bark")) << "late hooks can still see it";
    }
    EXPECT_EQ(animator.sequenceName(), "bark");
    scene.Run(0.2);
    EXPECT_FALSE(animator.IsTriggerSet("Bark"));
    EXPECT_EQ(animator.stateName(), "walk");
}

TEST(Animator, StaysInAStatePlayedByName) {
    TestScene scene(kDog);
    auto& animator = scene.Find<Animator>();
    animator.Play("cheer");
    // Longer than the sequence of 0.4 seconds, so cheer must not fall back to idle when it ends.
    scene.Run(1);
    EXPECT_EQ(animator.stateName(), "cheer");
    animator.Play("gone");
    EXPECT_TRUE(scene.Find<Puppet>().hidden);
    animator.Play("nap");
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("no state 'nap'"));
}

TEST(Animator, StartsAtTheEndOfItsCuesAndTurnsBackFromHalfWay) {
    TestScene scene(R"(
- name: Panel
  CanvasGroup: {}
  Animator:
    ignoreTimeScale: true
    states:
      open: {when: show, cues: [{fade: ., to: 1, for: 1, ease: linear}]}
      shut: {cues: [{fade: ., to: 0, for: 1, ease: linear}]}
)");
    Time::setScale(0);
    const float& alpha = scene.Find<CanvasGroup>().alpha;
    EXPECT_EQ(alpha, 0);
    // Half a second of the fade to 1 gives 0.5. Turning back starts a full second's fade from
    // there to 0, so half a second later the value is 0.25. Time stands still, so this also needs
    // ignoreTimeScale.
    for (const auto& [show, expected] : {std::pair{true, 0.5f}, {false, 0.25f}}) {
        scene.Find<Animator>().SetBool("show", show);
        scene.Frames(25);
        EXPECT_NEAR(alpha, expected, 0.01);
    }
}

}  // namespace
}  // namespace Platform
