/*
 * Pins the exact results of the shared helpers for random draws, easing, text, lists, scene paths,
 * waits and events. Most tests call plain functions with small inputs and compare whole results,
 * so a change in rounding, tie-breaking or order shows up at once. The wait and hierarchy tests
 * need a scene, because those helpers work on nodes and frames. The event and reflection tests
 * share the Bell component, whose registered names let a scene bind its events and let code call
 * its operation by text.
 */
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "framework/core/utils/collections.h"
#include "framework/core/utils/counted_event.h"
#include "framework/core/utils/curves.h"
#include "framework/core/utils/duration.h"
#include "framework/core/utils/geometry.h"
#include "framework/core/utils/hierarchy.h"
#include "framework/core/utils/maths_x_uv.h"
#include "framework/core/utils/scene_tools.h"
#include "framework/core/utils/seeded_random.h"
#include "framework/core/utils/text.h"
#include "framework/core/utils/waits.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Utils {
namespace {

using namespace Extensions;
using testing::ElementsAre;

// These values are a contract: a generator that is just as random but draws differently would
// change how the opponents play for a given seed.
TEST(SeededRandom, GivesTheDrawsThatTheOpponentsDependOn) {
    EXPECT_EQ(SeededRandom(0).Next(), 1559595546);
    EXPECT_EQ(SeededRandom(-1).Next(), 534011718);
    // The lowest int has no positive counterpart that fits in an int, so it shares the draw of the
    // highest one.
    EXPECT_EQ(SeededRandom(std::numeric_limits<int>::min()).Next(),
              SeededRandom(std::numeric_limits<int>::max()).Next());
    EXPECT_THROW(RandomRange(6, 5, 1), std::invalid_argument);
    // The shuffle works in place and depends on the seed alone. Seed 100 happens to give back the
    // starting order, which is a valid result.
    for (const auto& [seed, order] : {std::pair{0, "abfcde"}, {1, "ecdafb"}, {100, "abcdef"}}) {
        std::string letters = "abcdef";
        Shuffle(letters, seed);
        EXPECT_EQ(letters, order);
    }
}

TEST(Easing, HitsItsKnownValues) {
    // The sine of three quarter turns is -1, which would give -10, so the blend is held at the
    // start value 0.
    EXPECT_FLOAT_EQ(MathsxUV::Sinerp(0, 10, 3), 0);
    // Angles take the short way across 360. From 350 to 10 is 20 degrees, so halfway is 350 + 10 =
    // 360, which is not wrapped to 0; the way back gives 10 - 10 = 0.
    EXPECT_FLOAT_EQ(MathsxUV::Clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(MathsxUV::Clerp(10, 350, 0.5f), 0);
    // Time 1.5 of 2 lies in the slowing half: the quarter left gives 10 * (1 - 2 * 0.25 * 0.25) =
    // 8.75.
    EXPECT_FLOAT_EQ(MathsxUV::QuadraticEase(1.5f, 0, 10, 2), 8.75f);
    EXPECT_EQ(MathsxUV::NearestPointStrict({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), Vec3(2, 0, 0));
    // The points are given as start, end, control. The control point 2 lies between 0 and 4, so
    // the curve is a straight line of length 4.
    EXPECT_FLOAT_EQ((QuadBez{{0, 0, 0}, {4, 0, 0}, {2, 0, 0}}.length()), 4);

    const CubicBez arch{{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {8, 8, 0}};
    // Here too the end comes before the two controls. Halfway, x is (3 * 8 + 8) / 8 = 4 and y is
    // (3 * 8 + 3 * 8) / 8 = 6.
    EXPECT_EQ(arch.Interp(0.5f), Vec3(4, 6, 0));
    EXPECT_EQ(arch.Velocity(0.5f), Vec3(12, 0, 0));
    const CRSpline spline{{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}}};
    // The first and last points only shape the curve, so it runs from (1, 1, 0) to (3, 1, 0). Five
    // points leave two sections, and 0.5 falls on the point where they meet.
    EXPECT_EQ(spline.Interp(0.5f), Vec3(2, 0, 0));
    EXPECT_EQ(spline.Interp(1), Vec3(3, 1, 0));
}

TEST(Text, NumbersAndWordsAreWrittenAndCut) {
    // Some rows are easy to misread. A tiny negative number loses its sign, 26 hours do not roll
    // over into a day, and ToCommaString puts the count in front unless told not to. The prefix up
    // to the last dot, a.b, and the suffix after the first, b.c, join to a.bb.c.
    const std::pair<std::string, const char*> cases[] = {
        {ToMiliStr(1234.5f), "1,234.5"},
        {ToMiliStr(-0.0001f), "0"},
        {ToSingleDotStr(-12345.67f), "-12,345.7"},
        {ToString({1, 2.5f, -1000}, "F2"), "(1.00, 2.50, -1000.00)"},
        {ToFormatedHours(std::chrono::seconds(26 * 3600 + 9)), "26:0:9"},
        {SplitUpperCase("HTMLParser2CaveGO"), "HTML Parser 2 Cave GO"},
        {GetOnlyPrefix("a.b.c", ".", true) + GetOnlySuffix("a.b.c", "."), "a.bb.c"},
        {CollectionKitExtension::Substring("abXYcd", "XY"), "Ycd"},
        {ToCommaString(SystemExtension::SplitCamelCase("HTMLParser")), "5. H,T,M,L,Parser"},
        {ToCommaString(
             std::vector{1, 2}, [](int n) { return n * 2; }, false),
         "2,4"},
        {DictionaryToString(std::map<std::string, std::vector<int>>{{"a", {}}, {"k", {1, 2}}}), "a->0.  , k->2. 1,2"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(StringExtensions::ToVector3("(1.5, 2, -3)"), Vec3(1.5f, 2, -3));
    // Two components are an error and are not filled up with 0; the type of the exception is left
    // open.
    EXPECT_ANY_THROW(StringExtensions::ToVector3("(1, 2)"));
}

TEST(Collections, TouchExactlyTheStatedPlaces) {
    std::vector list{0, 1, 2, 3, 4, 5};
    SequenceExt::SwapElements(list, 2);
    SequenceExt::Swap(list, 1);
    Push(list, 9, 70);
    // The 0 is already in the list, and the second 7 finds the first one just added, so a single 7
    // is appended.
    CollectionKitExtension::AddRangeIfNotExists(list, std::vector{7, 7, 0});
    EXPECT_THAT(list, ElementsAre(0, 3, 5, 4, 1, 2, 9, 7));
    EXPECT_THAT(SequenceExt::SubList(list, 6), ElementsAre(9, 7));
    // The first element for each remainder stays: 0 for 0, 5 for 2 and 4 for 1, in list order.
    EXPECT_THAT(ListExtensions::DistinctBy(list, [](int n) { return n % 3; }), ElementsAre(0, 5, 4));
    // All odd numbers share the lowest key, -1, and the first of them, 3, wins. The reversed
    // comparer below turns the minimum into the maximum, 9, and an empty comparer falls back to
    // the usual order.
    EXPECT_EQ(SequenceExt::MinBy(list, [](int n) { return -(n % 2); }), 3);
    EXPECT_EQ(SequenceExt::MinBy(list, [](int n) { return n; }, [](int a, int b) { return b - a; }), 9);
    EXPECT_EQ(SequenceExt::MinBy(list, [](int n) { return n % 3; }, std::function<int(int, int)>()), 0);
    EXPECT_THROW(SequenceExt::MinBy(list, std::function<int(int)>()), std::invalid_argument);
    EXPECT_THROW(SequenceExt::MinBy(std::vector<int>(), [](int n) { return n; }), std::logic_error);

    std::vector<int> none;
    // An empty list accepts an offset that makes a list of two throw.
    SequenceExt::SwapElements(none, -1);
    EXPECT_TRUE(none.empty());
    std::vector two{1, 2};
    EXPECT_THROW(SequenceExt::SwapElements(two, -1), std::out_of_range);
    SequenceExt::SwapElements(two, 1);
    EXPECT_THAT(two, ElementsAre(1, 2));
    // The capacity shows that the result is reserved once at its final size.
    EXPECT_EQ(SequenceExt::Select(std::vector{4, 5, 6}, [](int i, int n) { return i * n; }).capacity(), 3U);
    EXPECT_EQ(ListExtensions::ClampIndex(std::vector<int>(), 2), -1);
    EXPECT_EQ(Median({4, 1, 3, 2}), 2.5f);
}

TEST(Hierarchy, PathsAndSearchesFollowTheScene) {
    const TestScene scene(R"(
- name: Level
  Camera: {fieldOfView: 90}
  children: [{name: Room}, {name: Room, children: [{name: Door, active: false, tag: Exit}]}])");
    Node& door = scene.Get("Door");
    EXPECT_EQ(ComponentExtension::FullName(door), "Level.Room.Door");
    EXPECT_EQ(ComponentExtension::FullName(door, '/', 2), "Room/Door");
    EXPECT_EQ(ComponentExtension::AlmostFullName(door), "Room.Door");
    // This search does not accept the path that AlmostFullName gives for the same node, so the two
    // are not each other's inverse.
    EXPECT_EQ(ComponentExtension::RecGetTransformByHeirarchyName(door.root(), "Room.Door"), nullptr);
    // The door is inactive, and the search by tag still finds it.
    EXPECT_EQ(FindTagInChildren(door.root(), "Exit"), &door);
    EXPECT_TRUE(HasLayer(door, 1U << door.layer()));
    EXPECT_FALSE(HasLayer(door, ~(1U << door.layer())));
    // With a field of view of 90 degrees, half the height at distance 9 is 9, and at 16:9 half the
    // width is 16. Index 1 is the lower left corner.
    EXPECT_LT(glm::distance(GetFieldOfViewPoint(scene.Find<Camera>(), 9)[1], Vec3(-16, -9, 9)), 1e-3f);
}

TEST(Waits, FireOnTheirFrameAndStandStillInAPause) {
    TestScene scene("- {name: Host, Camera: {}}");
    Component& host = scene.Find<Camera>();
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(Time::frameCount()); };
    const Duration duration(0.2f);
    ComponentExtension::WaitForSeconds(host, -1, note);
    ComponentExtension::ExactWaitForEvent(host, 0.045f, note);
    ComponentExtension::WaitForSeconds(host, 0.045f, note);
    ComponentExtension::WaitForSeconds(host, 0.2f, note);
    scene.Frames(5);
    Time::setScale(0);
    scene.Frames(50);
    // A frame lasts 0.02 seconds. The negative wait fires at once; for 0.045 the exact wait takes
    // the nearest frame, 2, and the plain one the first frame past it, 3. The wait of 0.2 has had
    // 0.1 when time stops, so it never fires, and the duration stays at half.
    EXPECT_THAT(frames, ElementsAre(0, 2, 3));
    EXPECT_FLOAT_EQ(duration.f(), 0.5f);
}

TEST(CountedEvent, RunsListenersThenActionsAndCountsCalls) {
    struct Ear {
        void Listen(int) { heard += 'l'; }
        void Act(int) { heard += 'a'; }
        void ActPlainly() { heard += 'p'; }
        std::string heard;
    } ear;
    EventInt event;
    event.AddAction(&ear, &Ear::ActPlainly);
    event.AddAction(&ear, &Ear::Act);
    event.AddListener(&ear, &Ear::Listen);
    event.Invoke(1);
    // The order goes by kind and not by time of adding: listeners, then actions that take the
    // argument, then plain ones.
    EXPECT_EQ(ear.heard, "lap");
    event.RemoveAllListeners();
    event.RemoveListener(&ear, &Ear::Listen);
    // The count follows the calls. Clearing sets it to 0, and removing a listener that is already
    // gone takes it to -1.
    EXPECT_EQ(event.ListenerCount(), -1);
}

/// Holds counted events for a scene to bind.
class Bell : public Component {
public:
    // The names given here are the ones that scene text and calls by name use, so renaming one
    // breaks those without a compile error.
    static void Describe(Type<Bell>& type) {
        type.Field("onRing", &Bell::onRing).Field("onStrike", &Bell::onStrike).Operation("Hear", &Bell::Hear);
    }

    EventEmpty onRing;
    EventInt onStrike;
    int heard = 0;

    void Hear() { ++heard; }
};

PLATFORM_TYPE(Bell, Component);

TEST(CountedEvent, WhatASceneBindsIsKeptAndOnlyTheEmptyFormCountsIt) {
    const TestScene scene("- {name: Bell, Bell: {onRing: Bell.Hear, onStrike: Bell.Hear}}");
    Bell& bell = scene.Find<Bell>();
    bell.onRing.AddListener(&bell, &Bell::Hear);
    EXPECT_EQ(bell.onRing.ListenerCount(), 1);
    EXPECT_EQ(bell.onStrike.ListenerCount(), 0);

    bell.onRing.RemoveAllListeners();
    bell.onRing.Invoke();
    bell.onStrike.Invoke(3);
    // Clearing removes the listener added by code but not what the scene bound, so each event
    // calls Hear once. Had the added listener survived, the sum would be 3.
    EXPECT_EQ(bell.heard, 2);
}

TEST(SysReflectionUtil, CallsAndListsOperationsByName) {
    const TestScene scene("- {name: Bell, Bell: {}}");
    Bell& bell = scene.Find<Bell>();
    EXPECT_TRUE(SysReflectionUtil::Invoke(bell, "Hear"));
    // An unknown name is answered with false and not with an exception.
    EXPECT_FALSE(SysReflectionUtil::Invoke(bell, "Crack"));
    EXPECT_EQ(bell.heard, 1);
    SysReflectionUtil::DumpMethodInfo(bell);
    EXPECT_TRUE(scene.Logged("\nFunction :Hear()"));
}

}  // namespace
}  // namespace Tarnwick::Utils
