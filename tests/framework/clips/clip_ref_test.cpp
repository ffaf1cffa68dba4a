/*
 * Drives clip references through small scenes written as text, letting a fixed stretch of time
 * pass and then comparing frames, orders and saved state. The tests on lamps build their scene
 * from kLamps, so the sequence lengths there decide the times they wait. A clip reference takes
 * commands and passes them to a puppet it owns; the save test goes through MultiClipRef, which
 * hands one saved state to several clips. The last test replaces the lamps with a character whose
 * animator, layer changer and slave clip have to agree on order and frame.
 */
#include <gmock/gmock.h>

#include "framework/core/loading/performance_man.h"
#include "framework/presentation/clips/flimmer_animator_layer_changer.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/presentation/clips/multi_clip_ref.h"
#include "platform/animation/animator.h"
#include "platform/clips/puppet.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::ClipRefs {
namespace {

// Lamp and Twin are alike but for their names, so a state saved from one can be restored into both
// through Both. The lengths matter to the tests: gutter is over after 0.4 s, lit_loop after 2 s.
// The sleep test reaches PerformanceMan through the Managers node.
constexpr const char* kLamps = R"(
- each: {name: [Lamp, Twin]}
  name: $name
  at: [420, -130, 3]
  scale: 0.7
  FlimmerClipRef:
    puppet: {sequences: {dark: {length: 1}, gutter: {length: 0.4}, lit_loop: {length: 2}}}
    defaultSequence: lit_loop
    order: 20
    lowPriority: true
- {name: Both, MultiClipRef: [Lamp, Twin]}
- {name: Managers, PerformanceMan: {}, FlimmerBalancer: {}}
)";

TEST(ClipRef, KeepsItsPlaceAndFrameWhileHiddenOrPaused) {
    TestScene scene(kLamps);
    auto& lamp = scene.Find<FlimmerClipRef>("Lamp");
    scene.Run(3);
    ASSERT_TRUE(lamp.isPlaying());
    const unsigned frame = lamp.currentFrameNumber();

    // Lifting the pause must not set a hidden clip going again: the half second that follows has
    // to leave both the hidden state and the frame number as they were.
    lamp.Hide();
    lamp.SetPause(true);
    lamp.SetPause(false);
    scene.Run(0.5);
    EXPECT_TRUE(lamp.isHidden());
    EXPECT_EQ(lamp.currentFrameNumber(), frame);

    // Showing the clip must bring it back to the authored place, and a pause counts again from
    // here on because the clip is in view.
    lamp.Show();
    EXPECT_EQ(lamp.movieClipGo()->position(), Vec3(420, -130, 3));
    lamp.SetPause(true);
    EXPECT_FALSE(lamp.isPlaying());
    lamp.SetPause(false);
    EXPECT_TRUE(lamp.isPlaying());
}

TEST(ClipRef, PlaySeqDoEndsOnTimeThoughTheSequenceIsReplaced) {
    TestScene scene(kLamps);
    auto& lamp = scene.Find<FlimmerClipRef>("Lamp");
    // The routine's end is fixed by gutter's 0.4 s. At 0.3 s the sequence is swapped for lit_loop,
    // yet the routine still runs; at 0.3 + 0.14 = 0.44 s it is over, long before a 2 s pass of
    // lit_loop would end.
    const RoutineHandle played = lamp.Start(lamp.PlaySeqDo("gutter"));
    scene.Run(0.3);
    lamp.SetSequence("lit_loop");
    EXPECT_TRUE(played.running());
    scene.Run(0.14);
    EXPECT_FALSE(played.running());
}

TEST(FlimmerClipRef, ComesBackFromASaveAsItWas) {
    // Declared outside the inner block so that the saved state outlives the first scene, which is
    // gone before the second is built.
    Json saved;
    {
        TestScene scene(kLamps);
        auto& lamp = scene.Find<FlimmerClipRef>("Lamp");
        // The sequence, wrap mode, both layers and the hidden state are all moved away from what
        // kLamps gives, so a field lost on the way would show up as a difference.
        lamp.SetSequence("gutter", true, WrapMode::Loop);
        scene.Run(0.2);
        lamp.SetLayer(7);
        lamp.SetGOLayer(5);
        lamp.Hide();
        // The state goes through text and back, as only what survives Dump and Parse is of use in
        // a save. The expected opening also pins the order of the keys.
        saved = Json::Parse(lamp.ToDict().Dump());
        EXPECT_EQ(lamp.GetKey(), "/Lamp");
        EXPECT_THAT(saved.Dump(), testing::StartsWith(R"({"a":true,"s":"gutter","l":"Loop","i":false,)"));
    }
    TestScene scene(kLamps);
    scene.Frames();
    // One dictionary goes to the group, and both members must then save exactly the same text as
    // the original.
    scene.Find<MultiClipRef>().FromDict(saved);
    for (const char* name : {"Lamp", "Twin"}) {
        auto& lamp = scene.Find<FlimmerClipRef>(name);
        EXPECT_EQ(lamp.ToDict().Dump(), saved.Dump());
        EXPECT_TRUE(lamp.isHidden());
    }
    // A state lacking a key is refused with an exception; it is not filled in with a default.
    saved.Erase("gl");
    EXPECT_THROW(scene.Find<FlimmerClipRef>().FromDict(saved), JsonError);
}

TEST(FlimmerClipRef, ACopyDrivesAPuppetOfItsOwn) {
    TestScene scene(kLamps);
    Node& copy = scene.Get("Lamp").Clone();
    copy.Get<FlimmerClipRef>()->SetSequence("dark");
    // A single child shows that the copy does not carry two puppets, a cloned one and a newly made
    // one. The original must go on with lit_loop, which it would not if both references drove one
    // puppet.
    EXPECT_EQ(copy.childCount(), 1);
    EXPECT_EQ(copy.FindBelow<Puppet>()->currentSequence().name, "dark");
    EXPECT_EQ(scene.Find<FlimmerClipRef>("Lamp").currentSequenceName(), "lit_loop");
}

TEST(FlimmerClipRef, WithoutAPuppetComplainsAndDoesNothing) {
    TestScene scene("- {name: Bare, FlimmerClipRef: {}}");
    auto& clip = scene.Find<FlimmerClipRef>();
    // Commands on a clip with no puppet are reported with the node's name and otherwise ignored:
    // it stays hidden even after Show, and 25 is the frame rate it answers with.
    clip.SetSequence("dark");
    clip.Show();
    EXPECT_TRUE(clip.isHidden());
    EXPECT_EQ(clip.assetFPS(), 25U);
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("Missing Flimmer : Bare"));
}

TEST(FlimmerClipRef, OutOfSightSleepsASecondAfterItsLastCommandOrAtOnceInAPan) {
    TestScene scene(kLamps);
    auto& lamp = scene.Find<FlimmerClipRef>("Lamp");
    // The second is counted from the last command: awake at 0.9 s, asleep at 1.1 s. Play wakes the
    // clip again, but switching to Pan puts it out at once, with no frame run in between.
    scene.Run(0.9);
    EXPECT_TRUE(lamp.isAwake());
    scene.Run(0.2);
    EXPECT_FALSE(lamp.movieClip()->awake);
    lamp.Play();
    EXPECT_TRUE(lamp.isAwake());
    Performancer::PerformanceMan::S()->SetPerformance(Performancer::PerformanceMan::State::Pan);
    EXPECT_FALSE(lamp.isAwake());
}

TEST(AnimatorGlue, SortsTheCharacterAndHoldsASlaveOnItsFrame) {
    TestScene scene(R"(
- name: Boy
  Puppet: {design: {sequences: {idle: {length: 1}}}, order: 3}
  FlimmerAnimatorLayerChanger: {}
  children:
    - name: Picture
      Puppet: {design: {sequences: {idle: {length: 1}, walk: {length: 1}}}}
      Animator: {states: {walk: Walking, idle: }}
- name: Shadow
  FlimmerClipRef: {puppet: {sequences: {idle: {length: 1}, walk: {length: 1}}}}
  FlimmerAnimatorSlave: {flimmerAnimator: Picture, clipRef: .}
)");
    auto& changer = scene.Find<Flimmers::FlimmerAnimatorLayerChanger>();
    const auto& boy = scene.Find<Puppet>("Picture");
    // Restoring the layer reaches the puppet below the changer, while the puppet beside it on Boy
    // keeps its order 3.
    changer.FromDict(Json::Map({{"currentLayer", 12}}));
    EXPECT_EQ(boy.sortingOrder, 12);
    EXPECT_EQ(scene.Find<Puppet>("Boy").sortingOrder, 3) << "the changer's own node is not searched";

    // The puppet still has order 12 here, so asking for 12 is no change and does not cancel the
    // offscreen wish made just before. That wish has taken effect once the walk has been running
    // for half a second.
    changer.SetOffscreen();
    changer.SetSortingOrder(12);
    scene.Find<Animator>().SetBool("Walking", true);
    scene.Run(0.5);
    EXPECT_EQ(boy.sortingOrder, Flimmers::FlimmerAnimatorLayerChanger::kOffscreenOrder)
        << "an order the puppet has already changes nothing, so the wish before it stands";
    // Now the puppet's order is the offscreen one, so the same request for 12 is a real change and
    // is taken.
    changer.SetSortingOrder(12);
    EXPECT_EQ(changer.currentLayer(), 12);
    // Being well past the start makes the next comparison meaningful: two clips both resting on an
    // early frame would match without any slaving.
    EXPECT_GT(boy.frame(), 26U);
    EXPECT_EQ(scene.Find<FlimmerClipRef>().currentFrameNumber(), boy.frame());
}

}  // namespace
}  // namespace Tarnwick::ClipRefs
