/*
 * Plays the chase with marks placed by hand and tests catching, missing, the winning streak and
 * the lesson. Catch moves a mark to the hit zone, taps, and parks it at the gauge. Score and gauge
 * text are checked apart, because the text lags behind the catches. A last test works on timed
 * windows alone, without the chase.
 */
#include <gtest/gtest.h>

#include "game/minigames/arcade/runner/gauge/mask_effects.h"
#include "game/minigames/arcade/runner/gauge/runner_mask_bullet.h"
#include "game/minigames/arcade/runner/runner_minigame.h"
#include "game/minigames/arcade/runner/windows/runner_event_manager.h"
#include "platform/ui/label.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::Runner {

namespace {

/// The chapter's own chase, with marks that the test moves by hand.
class Chase : public testing::Test {
protected:
    Chase() {
        scene.Get("Runners").SetActive(true);
        scene.Frames(2);
        game.onGameOver.Add([this](int value) { outcome = value; });
        game.StartGame();
        scene.Run(1);
        game.OnClickDown();  // the child has read the lesson
        scene.Run(4);
    }

    void Put(int mark, std::string_view zone) {
        scene.Get(fmt::format("Mask{}", mark)).setPosition(scene.Get(zone).position());
    }

    // Takes the four marks in turn and goes back to 0 after 3, so Catch(6) uses 0, 1, 2, 3, 0, 1.
    // Moving a caught mark out of the hit zone keeps a later tap from meeting it there.
    void Catch(int count) {
        for (int i = 0; i < count; ++i) {
            Put(next, "HitZone");
            game.OnClickDown();
            Put(next, "Gauge");
            next = (next + 1) % 4;
        }
    }

    const std::string& gauge() const { return scene.Find<Label>("Score").text; }
    // One MaskGoal stays in the gauge at rest, so three falling masks make four.
    std::size_t masksInGauge() const {
        return scene.Get("Gauge").FindAllBelow<MaskGoal>(Search::IncludeInactive).size();
    }

    TestScene scene{R"(
- {name: Thief, FlimmerClipRef: forest_to_park/thief}
- {include: scenes/forest_to_park/chase, with: {pace: 0}}
)"};
    RunnerMinigame& game = scene.Find<RunnerMinigame>();
    std::optional<int> outcome;
    int next = 0;
};

TEST_F(Chase, SixInARowWinTwoSecondsLaterAndLeaveNoCopies) {
    Catch(6);
    game.OnClickDown();  // too late to spoil it
    EXPECT_EQ(gauge(), "0/6");
    scene.Run(1.9);
    EXPECT_EQ(gauge(), "6/6");
    EXPECT_FALSE(outcome);
    // The checks at 1.9 and 2.1 seconds enclose the two-second wait before the win is reported.
    scene.Run(0.2);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(game.node().FindAllBelow<RunnerCollectEffect>(Search::IncludeInactive).size(), 1U);
}

TEST_F(Chase, ATapIntoNothingEndsTheStreakEvenForMasksInTheAirAndShowsThemLost) {
    Catch(3);
    game.OnClickDown();
    scene.Frames(2);
    EXPECT_EQ(masksInGauge(), 4U) << "the three lost masks fall out of the gauge";
    scene.Run(1.5);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(gauge(), "0/6");
    EXPECT_EQ(masksInGauge(), 1U);
    game.OnClickDown();
    scene.Frames(2);
    EXPECT_EQ(masksInGauge(), 1U) << "a miss with none caught loses none";
}

TEST_F(Chase, AMarkScoresOnceAndOnlyAnUncaughtOneIsMissed) {
    Put(0, "HitZone");
    game.OnClickDown();
    // The mark is still in the hit zone but already caught, so this tap neither adds a point nor
    // ends the streak.
    game.OnClickDown();
    Put(0, "MissZone");
    scene.Frames(2);
    EXPECT_EQ(game.score, 1);

    Put(0, "Gauge");
    game.ShowTutorial();
    Put(1, "MissZone");
    scene.Run(10);
    EXPECT_TRUE(game.inTutorial) << "the lesson stays until a tap";
    EXPECT_EQ(game.score, 1) << "and nothing is missed meanwhile";
    game.OnClickDown();
    scene.Frames(2);
    EXPECT_FALSE(game.inTutorial);
    EXPECT_EQ(game.score, 1) << "the tap that ends it neither catches nor misses";
    scene.Run(3);
    // Mark 1 has been waiting in the miss zone and counts as missed only now that play has
    // resumed.
    EXPECT_EQ(game.score, 0);
}

TEST(RunnerWindows, OnlyUnansweredOnesAreMissed) {
    TestScene scene(R"(
- name: Judge
  RunnerEventManager: {}
  Director:
    cues:
      - {each: {kind: [Single, DragDown, DragUp]}, window: Judge, eventType: $kind, at: $(i + 0.5), for: 0.5}
      - {wait: 1}
)");
    auto& judge = scene.Find<RunnerEventManager>();
    std::vector<RunnerEventType> missed;
    judge.onMiss.Add([&](const RunnerEventManager::Window& window) { missed.push_back(window.eventType); });

    // The windows open at 0.5, 1.5 and 2.5 for half a second each. The first tap, at 0.25, comes
    // before them all; the second, at 0.75, answers Single, leaving the other two to run out.
    scene.Run(0.25);
    EXPECT_FALSE(judge.ClickDown());
    scene.Run(0.5);
    EXPECT_TRUE(judge.ClickDown());
    scene.Run(3);
    EXPECT_EQ(missed, (std::vector{RunnerEventType::DragDown, RunnerEventType::DragUp}));
}
}  // namespace

}  // namespace Vesk::MiniGames::Runner
