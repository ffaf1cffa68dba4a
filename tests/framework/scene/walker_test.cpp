/*
 * Follows a walking character and his companion across a ready-made stage and checks position,
 * facing, scale, draw order, animation, sound and saved records. Tests place the two with
 * commands, let frames or seconds pass, and read the result from the walker, its body or its
 * animator. Much of the arithmetic rests on two markers: Lane at (-500, -200) and Porch at (600,
 * -100).
 */
#include <gtest/gtest.h>

#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable_walker.h"
#include "framework/scene/navigation/agent_walker.h"
#include "framework/scene/navigation/nav_mesh_extentions.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_emitter.h"
#include "platform/clips/puppet.h"
#include "platform/core/json.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_emitter.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC::Controllables {
namespace {

using enum ControllableCommand::CommandName;

struct Stage : TestScene {
    // The references below are bound after the scene has loaded and before this body runs, in the
    // order of their declaration: body needs boy, and animator needs body. The girl starts
    // switched off, so a test that needs her has to order her in.
    Stage() : TestScene("stage") {
        Frames(5);
        Order(girl, Off);
    }

    CharacterMarker* Marker(std::string_view name) const { return &Find<CharacterMarker>(name); }
    void Order(Controllable& who, ControllableCommand::CommandName command, std::string_view marker = {}) const {
        who.RunCommand(ControllableCommand(command, marker.empty() ? nullptr : Marker(marker)));
    }
    int OrderOf(const Controllable& who) const { return who.node().FindBelow<Puppet>()->sortingOrder; }

    ControllableWalker& boy = Find<ControllableWalker>("Boy");
    ControllableWalker& girl = Find<ControllableWalker>("Girl");
    Navigation::AgentWalker& body = *boy.charController;
    Animator& animator = *body.anim;
};

TEST(Walker, WalksToAMarkerInStepWithTheStageAndCallsBackOnce) {
    Stage stage;
    stage.Order(stage.boy, JumpToMarker, "Lane");
    stage.Frames();
    EXPECT_EQ(stage.OrderOf(stage.boy), 100);

    int arrivals = 0;
    stage.boy.WalkTo(stage.Marker("Porch"), [&] { ++arrivals; });
    stage.Run(0.5);
    EXPECT_EQ(stage.animator.sequenceName(), "walk_loop");
    EXPECT_TRUE(stage.body.walkAudio->isPlaying());
    EXPECT_EQ(stage.body.walkAudio->GetParameter("Surface"), 1);

    ASSERT_TRUE(stage.RunUntil([&] {
        // Scale follows the height on the stage: 0.5 + 200 / 800 = 0.75 on Lane and 0.625 on
        // Porch. The check runs throughout the walk, not just at its end.
        EXPECT_NEAR(stage.body.node().localScale().x, 0.5 - stage.boy.position().y / 800, 0.02);
        return arrivals > 0;
    }));
    stage.Run(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(stage.boy.position(), Vec3(600, -100, 0));
    // He walked to the right but ends facing left, since the marker decides the final facing.
    EXPECT_FALSE(stage.animator.GetBool("Right"));
    EXPECT_EQ(stage.animator.sequenceName(), "idle");
    EXPECT_FALSE(stage.body.walkAudio->isPlaying());
    EXPECT_EQ(stage.OrderOf(stage.boy), 40);
    EXPECT_EQ(stage.body.surface(), 3);
}

TEST(Walker, ACommandSentEveryFrameBringsItBackAndWalksOnce) {
    Stage stage;
    stage.Order(stage.boy, PendingMarker, "Porch");
    stage.Frames();
    EXPECT_TRUE(stage.body.isOffscreen());
    EXPECT_EQ(stage.Get("Boy/Focus").position(), Vec3(600, -100, 0));

    ASSERT_TRUE(stage.RunUntil(
        [&] {
            // Repeating the order must neither restart the walk nor hold it up.
            stage.Order(stage.boy, WalkToMarker, "Lane");
            return !stage.boy.autowalk();
        },
        4));
    EXPECT_EQ(stage.boy.position(), Vec3(-500, -200, 0));
    stage.Order(stage.boy, WalkToMarker);
    EXPECT_FALSE(stage.boy.autowalk());
}

TEST(Walker, AnInterruptedMarkerWalkStillEndsOnItsMarker) {
    Stage stage;
    stage.Order(stage.boy, JumpToMarker, "Lane");
    std::string ends;
    stage.boy.WalkTo(stage.Marker("Porch"), [&] { ends += "marker "; });
    stage.Run(0.3);
    stage.boy.WalkTo(Vec3(-900, -300, 0), [&] { ends += "point"; });
    stage.Run(0.2);
    // The new walk makes the first one finish at once. Porch is 1100 units away, more than two
    // seconds at 450 per second, so after half a second he can be there just by being put there.
    // The second callback runs too, though he stays on Porch.
    EXPECT_EQ(ends, "marker point");
    EXPECT_EQ(stage.boy.position(), Vec3(600, -100, 0));
}

TEST(Walker, ATapInTheSkyLeadsToTheNearestGround) {
    Stage stage;
    stage.Order(stage.boy, JumpToMarker, "Lane");
    bool done = false;
    stage.boy.WalkTo(Vec3(-800, 400, 0), [&] { done = true; });
    ASSERT_TRUE(stage.RunUntil([&] { return done; }));
    // The target lies above the ground, so the walk ends straight below it, at y 0.
    EXPECT_LT(glm::distance(stage.boy.lastPosition, Vec3(-800, 0, 0)), 6);
}

TEST(Walker, TheStickMovesFasterSidewaysThanUpAndThenItStops) {
    for (auto [stick, speed] : {std::pair{Vec2(-1, 0), 450}, {Vec2(0, 1), 225}}) {
        Stage stage;
        stage.Order(stage.boy, JumpToMarker, "Lane");
        for (int frame = 0; frame < 25; ++frame) {
            stage.boy.Move(stick.x, stick.y);
            stage.Frames();
        }
        // The dot product measures the way covered in the direction of the stick. The 25 frames
        // count as half a second, so 225 units are expected sideways and 112.5 upwards.
        EXPECT_NEAR(glm::dot(Vec2(stage.boy.position()) - Vec2(-500, -200), stick), speed / 2.0, 12);
        stage.Run(0.3);
        EXPECT_FALSE(stage.animator.GetBool("Walking"));
    }
}

TEST(Walker, AFollowerKeepsItsDistanceAndTheNearerChildIsInFront) {
    Stage stage;
    stage.Order(stage.boy, JumpToMarker, "Lane");
    stage.Order(stage.girl, JumpToMarker, "Gate/Stand");
    stage.boy.WalkTo(Vec3(800, -380, 0), {});
    ControllableCommand follow(Follow);
    follow.follow = &stage.boy;
    for (int frame = 0; frame < 300; ++frame) {
        stage.girl.RunCommand(follow);
        stage.Frames();
    }
    EXPECT_NEAR(glm::distance(stage.girl.position(), stage.boy.position()), 150, 50);
    EXPECT_FALSE(stage.girl.charController->isMoving());
    // He heads for y -380, low on the stage and so near the viewer, and has to be drawn one step
    // in front of her.
    EXPECT_EQ(stage.OrderOf(stage.boy), stage.OrderOf(stage.girl) + 1);
}

TEST(Walker, AFollowerStopsNearTheLeaderWhoComesBackAStepNotOnThePlaceHeLeft) {
    Stage stage;
    stage.Order(stage.girl, JumpToMarker, "Lane");
    stage.Order(stage.boy, JumpToMarker, "Gate/Stand");
    ControllableCommand follow(Follow);
    follow.follow = &stage.boy;
    stage.girl.RunCommand(follow);
    stage.boy.WalkTo(Vec3(-380, -140, 0), {});  // towards her: she set off for where he stood
    for (int frame = 0; frame < 200; ++frame) {
        stage.girl.RunCommand(follow);
        stage.Frames();
    }
    EXPECT_FALSE(stage.girl.charController->isMoving());
    EXPECT_LT(stage.girl.position().x, stage.boy.position().x);  // she has not walked through him
    // The place he left is about 224 units from Lane; the one he walks to is about 134 from it and
    // still on her right. Had she gone on to the place he left, she would have passed him.
    EXPECT_GT(glm::distance(stage.girl.position(), Vec3(-300, -100, 0)), 100);
}

TEST(Walker, ARefusalEndsWhenTheGestureDoes) {
    Stage stage;
    stage.Order(stage.boy, JumpToMarker, "Lane");
    bool done = false;
    stage.boy.SayNo([&] { done = true; });
    stage.Run(1.3);
    EXPECT_FALSE(done);
    stage.Run(0.4);
    EXPECT_TRUE(done);
}

TEST(Walker, SlowsDownOverTheLastStretch) {
    Stage stage;
    stage.body.slowDownDistance = 200;
    stage.body.slowDownCurve = Curve::Linear(0, 1, 1, 0.2f);
    stage.Order(stage.boy, JumpToMarker, "Lane");
    stage.boy.WalkTo(Vec3(-900, -200, 0), {});
    // At -650 there are 250 units to go, outside the last 200, so he has his full 450. At -800
    // half the stretch is behind him, and the curve gives 0.6 there: 450 * 0.6 = 270.
    for (auto [x, speed] : {std::pair{-650.0f, 450}, {-800, 270}}) {
        ASSERT_TRUE(stage.RunUntil([&] { return stage.boy.position().x < x; }));
        EXPECT_NEAR(stage.body.speed(), speed, 30);
    }
    // The curve ends at 0.2 instead of 0, which keeps him moving right up to the goal.
    EXPECT_TRUE(stage.RunUntil([&] { return !stage.boy.autowalk(); }, 2));
}

TEST(Walker, ItsDustAndItsShadowKeepStep) {
    Stage stage;
    const Animator& shadow = stage.Find<Animator>("Shadow");
    const ParticleEmitter& dust = stage.Find<ParticleEmitter>("Shadow");
    stage.Order(stage.boy, JumpToMarker, "Lane");
    stage.boy.WalkTo(Vec3(-900, -200, 0), {});
    for (const bool walking : {true, false}) {
        // The way is 400 units at 450 per second, so 0.5 seconds falls in the middle of the walk
        // and 1.5 more is well past its end.
        stage.Run(walking ? 0.5 : 1.5);
        EXPECT_EQ(dust.emitting, walking);
        EXPECT_EQ(shadow.sequenceName(), walking ? "walk_loop" : "idle");
    }
    stage.boy.SayNo({});
    stage.Frames(3);
    EXPECT_EQ(shadow.sequenceName(), "say_no");
}

TEST(AgentRecord, RestoresWhetherItIsActiveButNotItsPlace) {
    Stage stage;
    NavAgent& agent = *stage.body.navmeshAgent;
    stage.Order(stage.boy, JumpToMarker, "Lane");
    const Json record = Navigation::NavMeshExtentions::ToDict(agent);
    stage.Order(stage.boy, JumpToMarker, "Porch");
    agent.node().SetActive(false);
    Navigation::NavMeshExtentions::FromDict(agent, record);
    EXPECT_TRUE(agent.isOnMesh());
    // The record was made on Lane, but he has been moved to Porch since: x stays at 600 while the
    // active state comes back.
    EXPECT_NEAR(agent.node().position().x, 600, 1);
}

Json Saved(const Controllable& who) {
    // Goes through text and back, so the tests also cover what writing and reading do to the
    // values.
    return Json::Parse(who.ToDict().Dump());
}

TEST(WalkerRecord, RestoresPlaceFacingAndScaleAlsoAfterBeingParkedInBetween) {
    Json record;
    {
        Stage stage;
        stage.Order(stage.boy, JumpToMarker, "Lane");
        stage.boy.WalkTo(Vec3(-200, -200, 0), {});
        stage.Run(2);
        record = Saved(stage.boy);
        EXPECT_EQ(record.At("scale").AsString(), "(0.75, 0.75, 0.75)");
    }
    for (int restore = 0; restore < 2; ++restore) {
        Stage stage;
        stage.boy.FromDict(record);
        stage.Order(stage.boy, FreeWalk);
        EXPECT_LT(glm::distance(stage.boy.position(), Vec3(-200, -200, 0)), 6);
        EXPECT_FLOAT_EQ(stage.body.node().localScale().x, 0.75);
        EXPECT_TRUE(stage.body.facesRight());
        stage.Order(stage.boy, Off);
        // The second round loads a record made while he was switched off, which must still hold
        // his place, scale and facing.
        record = Saved(stage.boy);
    }
}

TEST(WalkerRecord, OfOneOnTheWayToAMarkerIsWhereTheWalkEnds) {
    Json record;
    {
        Stage stage;
        stage.Order(stage.boy, JumpToMarker, "Lane");
        stage.Order(stage.boy, WalkToMarker, "Porch");
        stage.Run(0.5);
        ASSERT_TRUE(stage.body.isMoving());
        record = Saved(stage.boy);
    }
    Stage stage;
    stage.boy.FromDict(record);
    EXPECT_EQ(stage.boy.position(), Vec3(600, -100, 0)) << "not where the walk was cut off";
    EXPECT_EQ(stage.body.facesRight(), stage.Marker("Porch")->right);
}

TEST(WalkerRecord, FallsBackOnItsOwnMarkerAmongThoseOfOneName) {
    Stage stage;
    stage.boy.FromDict(Json::Parse(R"json({"isOffscreen": false, "marker": "Stand", "markerDelta": "(0, -1000, 0)",
                                           "position": "(300, 900, 0)", "scale": "(1, 1, 1)"})json"));
    // Position plus markerDelta gives (300, 900 - 1000) = (300, -100), which picks out the right
    // Stand; another marker of that name is at (-300, -100).
    EXPECT_EQ(stage.boy.position(), Vec3(300, -100, 0));
    EXPECT_FALSE(stage.body.isOffscreen());

    EXPECT_THROW(stage.boy.FromDict(Json::Map()), JsonError);
    // An empty record throws, while one that has isOffscreen but no place is taken with a logged
    // error. The flag may be the text True as well as a JSON boolean.
    stage.boy.FromDict(Json::Map({{"isOffscreen", "True"}}));
    EXPECT_NE(stage.TakeErrors().find("Missing marker or position"), std::string::npos);
}

}  // namespace
}  // namespace Tarnwick::PnC::Controllables
