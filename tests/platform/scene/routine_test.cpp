/*
 * Starts routines on a quiet probe and checks in which frame each wait ends, what stops a routine
 * and what happens to one that throws. Marks carry the frame number, so a trace such as "in1
 * slept6" shows both order and timing. The owner's hooks stay out of the trace, which leaves it to
 * the routines alone.
 */
#include <gmock/gmock.h>

#include "platform/time/time.h"
#include "tests/platform/scene/probe.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

constexpr auto kOwner = "- {name: Owner, Probe: {quiet: true}}";

void Mark(const char* what) {
    Trace::Add(what + std::to_string(Time::frameCount()));
}

Routine Inner() {
    Mark("in");
    co_await Seconds(0.1f);
    Mark("slept");
}

// Passes through each kind of wait in turn. The first Until is already true and does not wait, so
// "start" falls in frame 0, inside the call to Start. Inner begins in frame 1 and sleeps until
// frame 6, whose end is still ahead.
Routine Outer() {
    co_await Until([] { return true; });
    Mark("start");
    co_await NextFrame();
    co_await Inner();
    co_await EndOfFrame();
    Mark("end");
    // The end of frame 6 is already being handled, so this wait lasts until the end of frame 7.
    co_await EndOfFrame();
    Mark("end");
    co_await NextPhysicsStep();
    Mark("step");
    co_await Until([] { return Time::frameCount() >= 12; });
    Mark("done");
}

Routine Ticking(std::function<void()> midStep) {
    while (true) {
        co_await NextFrame();
        // A string of this length lives on the heap and is read after midStep, so the routine's
        // locals have to outlive a stop made from inside it.
        const std::string local(100, 'x');
        midStep();
        Trace::Add(local.substr(0, 1));
    }
}

TEST(Routine, RunsToItsFirstWaitAtOnceAndResumesWhenEachWaitEnds) {
    TestScene scene(kOwner);
    scene.Find<Probe>().Start(Outer());
    EXPECT_EQ(Trace::Take(), "start0");
    scene.Frames(15);
    EXPECT_EQ(Trace::Take(), "in1 slept6 end6 end7 step8 done12");
}

TEST(Routine, AtTimeScaleZeroOnlyFramesAndRealSecondsPass) {
    TestScene scene(kOwner);
    Time::setScale(0);
    // The wait and the mark are taken by value and so are kept in the routine, beyond the call
    // that made it.
    const auto after = [](Wait wait, const char* mark) -> Routine {
        co_await wait;
        Mark(mark);
    };
    auto& owner = scene.Find<Probe>();
    owner.Start(after(Seconds(0.1), "scaled"));
    owner.Start(after(RealSeconds(0.1), "real"));
    owner.Start(after(NextFrame(), "frame"));
    scene.Frames(20);
    // With the scale at 0 the scaled wait never ends in these 20 frames, while real seconds go on.
    EXPECT_EQ(Trace::Take(), "frame1 real5");
}

TEST(Routine, OneThatIsEndedFromWithinFinishesItsStep) {
    using End = void (*)(Probe&, const RoutineHandle&);
    // The first four end the routine, yet the step that is running still adds its "x". Switching
    // the node off and on again does not bring the routine back. Disabling the component does not
    // end it: three frames give three.
    const std::pair<End, const char*> cases[] = {
        {[](Probe&, const RoutineHandle& self) { self.Stop(); }, "x"},
        {[](Probe& owner, const RoutineHandle&) { owner.StopAllRoutines(); }, "x"},
        {[](Probe& owner, const RoutineHandle&) { owner.node().DestroyNow(); }, "x"},
        {[](Probe& owner, const RoutineHandle&) { owner.node().SetActive(false), owner.node().SetActive(true); }, "x"},
        {[](Probe& owner, const RoutineHandle&) { owner.setEnabled(false); }, "x x x"},
    };
    for (const auto& entry : cases) {
        TestScene scene(kOwner);
        auto& owner = scene.Find<Probe>();
        // Declared before Start because the step refers to it. Ticking waits for a frame first, so
        // the handle is filled by the time the step reads it.
        RoutineHandle handle;
        handle = owner.Start(Ticking([&] { entry.first(owner, handle); }));
        scene.Frames(3);
        EXPECT_EQ(Trace::Take(), entry.second) << "case " << &entry - cases;
    }
}

TEST(Routine, NeverRunsOnAnInactiveOrDestroyedOwnerAndReportsWhatItThrows) {
    TestScene scene(kOwner);
    auto& owner = scene.Find<Probe>();
    const auto nested = []() -> Routine {
        Routine failing = Ticking([] { throw std::runtime_error("it went wrong"); });
        // The inner routine's exception passes through this wait and ends the outer one too, so
        // "after" is never marked.
        co_await failing;
        Mark("after");
    };
    const RoutineHandle handle = owner.Start(nested());
    scene.Frames(2);
    EXPECT_FALSE(handle.running());
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("it went wrong"));

    owner.node().SetActive(false);
    EXPECT_FALSE(owner.Start(Outer()).running());
    owner.node().SetActive(true);
    owner.node().DestroyNow();
    EXPECT_FALSE(owner.Start(Outer()).running());
    // Outer would mark "start" before its first wait, so an empty trace shows that it never ran at
    // all.
    EXPECT_EQ(Trace::Take(), "");
}

}  // namespace
}  // namespace Platform
