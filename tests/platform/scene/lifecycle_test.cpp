/*
 * Drives scenes of probes frame by frame and compares the trace of their hooks with the expected
 * order, then checks destruction, searches, poses and clocks. Probes append to one shared trace,
 * and taking it empties it, so each expectation covers just what happened since the last one.
 * Hooks that run inside a call are checked without a frame in between, and those of the frame loop
 * after one.
 */
#include <gmock/gmock.h>

#include "platform/core/application.h"
#include "platform/time/time.h"
#include "tests/platform/scene/probe.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using testing::HasSubstr;

TEST(Lifecycle, ASceneIsWholeBeforeItsFirstHookAndHooksComeInPhases) {
    TestScene scene(R"(
- {name: A, Probe: {other: B}}
- {name: Asleep, active: false, Probe: {}}
- {name: B, EarlyProbe: {}})");
    // Every create comes before the first enable, and B leads because its EarlyProbe has execution
    // order -1. "create>B" shows that A's reference was already set in its first hook, although B
    // stands later in the text.
    EXPECT_EQ(Trace::Take(), "B.create A.create>B B.enable A.enable");
    // The lambda captures nothing: it is gone after this statement, while the routine it started
    // lives on.
    scene.Find<Probe>("A").Start([]() -> Routine {
        while (true) {
            co_await NextFrame();
            Trace::Add("routine");
            co_await EndOfFrame();
            Trace::Add("end");
        }
    }());
    scene.Frames();
    // NextFrame resumes after the frame hooks and before the late ones, EndOfFrame after the late
    // ones. The first frame has no physics step; the second has one.
    EXPECT_EQ(Trace::Take(), "B.first A.first B.frame A.frame routine B.late A.late end");
    scene.Frames();
    EXPECT_EQ(Trace::Take(), "B.step A.step B.frame A.frame routine B.late A.late end");

    Application::current().setFocused(false);
    Application::current().setPaused(true);
    // Focus and pause are told in hierarchy order, A before B, not by execution order.
    EXPECT_EQ(Trace::Take(), "A.unfocus B.unfocus A.pause B.pause");
    scene.Get("Asleep").DestroyNow();
    EXPECT_EQ(Trace::Take(), "") << "what was never created is not told of its end";
}

TEST(Lifecycle, ActivationRunsItsHooksInsideTheCall) {
    TestScene scene("- {name: A, active: false, Probe: {enabled: false}, children: [{name: B, Probe: {}}]}");
    scene.Get("A").SetActive(true);
    // A's probe is created though it is disabled, but gets no enable until it is switched on
    // itself.
    EXPECT_EQ(Trace::Take(), "A.create B.create B.enable");
    scene.Find<Probe>("A").setEnabled(true);
    scene.Get("A").SetActive(false);
    EXPECT_EQ(Trace::Take(), "A.enable A.disable B.disable");
    // B keeps its own active flag while its inactive parent silences it, which is why moving it
    // under C enables it again, without a second create.
    EXPECT_TRUE(scene.Get("B").active());

    Scenes::CreateNode("C").Add<Probe>();
    scene.Get("B").SetParent(&scene.Get("C"));
    EXPECT_EQ(Trace::Take(), "C.create C.enable B.enable");
}

TEST(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    TestScene scene("[{name: A, Probe: {failIn: frame, quiet: true}}, {name: B, Probe: {}}]");
    scene.Frames();
    // A is quiet, so just B shows in the trace; A's failure is seen in the error log alone.
    EXPECT_THAT(Trace::Take(), HasSubstr("B.frame B.late"));
    EXPECT_EQ(scene.TakeErrors(), "A (Platform.Probe): it went wrong\n");
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndThenReferencesReadNull) {
    TestScene scene("[{name: A, children: [{name: B, Probe: {}}]}, {name: Later}]");
    const Ref<Tickable> throughInterface = &scene.Find<Probe>();
    const Ref<Node> later = &scene.Get("Later");
    scene.Get("A").Destroy();
    later->Destroy(0.5f);
    // Destroy only marks the node, so references hold until the end of the frame.
    EXPECT_TRUE(throughInterface);

    scene.Frames();
    EXPECT_THAT(Trace::Take(), testing::EndsWith("B.late B.disable B.destroy"));
    EXPECT_FALSE(throughInterface);
    EXPECT_THROW(*throughInterface, std::logic_error);
    EXPECT_TRUE(later);
    scene.Run(0.6);
    EXPECT_FALSE(later);
}

TEST(Lifecycle, SearchesGoInHierarchyOrderAndMatchBasesAndInterfaces) {
    TestScene scene(R"(
- {name: A, children: [{name: Hidden, active: false, Probe: {}}, {name: B, EarlyProbe: {}}]}
- {name: C, Probe: {}})");
    const auto names = [](Search search) {
        std::string text;
        for (Tickable* found : Scenes::FindAll<Tickable>(search)) text += dynamic_cast<Probe&>(*found).name();
        return text;
    };
    EXPECT_EQ(names(Search::Active), "BC");
    EXPECT_EQ(names(Search::IncludeInactive), "HiddenBC");
    // C now comes first although B has the lower execution order: searches follow siblings, not
    // hook order.
    scene.Get("C").setSiblingIndex(0);
    EXPECT_EQ(names(Search::Active), "CB");
}

TEST(Lifecycle, PosesComposeAndSurviveAChangeOfParent) {
    TestScene scene("[{name: A, at: [100, 0], rotation: 90, scale: 2, children: [{name: B, at: [10, 0]}]}]");
    Node& child = scene.Get("B");
    // B's offset of 10 is doubled by A's scale, turned by 90 degrees from x to y and added to A's
    // position: (100, 0) + (0, 20).
    EXPECT_LT(glm::distance(child.position(), Vec3(100, 20, 0)), 1e-3f);
    scene.Get("A").setLocalPosition({0, 0, 5});
    // The world pose stays the same, so A's rotation and scale move into B's local values.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(0, 20, 5)), 1e-3f);
    EXPECT_NEAR(child.localEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(child.localScale(), Vec3(2));
}

TEST(Clocks, ALongFrameIsClampedAndOnlyGameTimeFollowsTheScale) {
    auto options = TestScene::Options();
    // One frame a second makes a frame of one whole second, longer than the clamp. The wall clock
    // still counts all of it.
    options.simulatedFrameRate = 1;
    TestScene scene({}, options);
    const Time::Date start = Time::wall();
    Time::setScale(0.5f);
    scene.Frames();
    EXPECT_FLOAT_EQ(Time::unscaledDelta(), Time::kLongestFrame);
    EXPECT_FLOAT_EQ(Time::delta(), Time::kLongestFrame / 2);
    EXPECT_DOUBLE_EQ(Time::SecondsSince(start), 1);
}

TEST(Clocks, PhysicsStepsFiftyTimesASecondAtAnyFrameRate) {
    for (const int rate : {24, 60, 144}) {
        auto options = TestScene::Options();
        options.simulatedFrameRate = rate;
        TestScene scene("- {name: A, Probe: {}}", options);
        scene.Frames();
        // Drops the hooks of creation and of the first frame, so that the count covers one second
        // alone.
        Trace::Take();
        scene.Run(1);
        const std::string trace = Trace::Take();
        int steps = 0;
        for (std::size_t at = trace.find("A.step"); at != std::string::npos; at = trace.find("A.step", at + 1)) ++steps;
        // A step is 0.02 s long: at 24 frames a second a frame holds about two, at 144 about one
        // frame in three has one. The part of a step left over at either end explains the
        // tolerance of 1.
        EXPECT_NEAR(steps, 50, 1) << rate << " frames a second";
    }
}

}  // namespace
}  // namespace Platform
