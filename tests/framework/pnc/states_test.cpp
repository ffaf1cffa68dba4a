/*
 * Plays one small level through simulated taps, swipes and keys, then checks which story flags are
 * set, which state the machine is in and what has been saved. Most tests start an action, run
 * frames until a named state is reached, and then read the flags. A cut scene changes flags and
 * inventory at once, while the save follows on the return to the idle, so the order of waiting and
 * checking matters. The last test does without the level and drives a bare state machine.
 */
#include "framework/core/mini_game.h"
#include "framework/input/input_layer_manager.h"
#include "framework/pnc/flags/game_event_counter.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/ui/hud/hud.h"
#include "tests/framework/story.h"

namespace Tarnwick {
namespace {

using Components::MiniGame;
using Controls::InputLayer;
using Controls::InputLayerManager;
using PnC::Interactions::Interaction;

// Both bases have a member called Run, and the one in testing::Test is private. The
// using-declaration picks the story's, since a plain Run(1) in a test would otherwise be
// ambiguous.
class Meadow : public testing::Test, public Story {
protected:
    using Story::Run;

    Meadow() { Enter(Level::Forest); }

    bool On(std::string_view name) const { return flag(name).happened(); }

    /// Any key turns the game to pad play; this one does nothing else in the meadow.
    void TakeUpThePad() {
        Press(Key::Q);
        // The name is read after the key press, so the helper waits for whichever state is current
        // and also works in the middle of the herding game.
        EXPECT_TRUE(Reaches(state().name()));
    }
};

TEST_F(Meadow, ATapWalksPlaysItsSegmentAndIsSavedBackInTheIdle) {
    Tap("Tree");
    Tap("Gate");  // kept: the boy is on his way, and goes to the gate once he is free
    EXPECT_FALSE(On("KeyTaken"));

    ASSERT_TRUE(Reaches("CutScene"));
    // The cut scene starts after the walk has ended, so the boy stands exactly on the tree's stand
    // point by now.
    EXPECT_EQ(Get("Boy").position(), Get("Tree/Stand").position());
    EXPECT_TRUE(item("Key").inInventory());
    // The key is already in the inventory, but the save waits for the idle state. The kept tap on
    // the gate has not been played yet either.
    EXPECT_FALSE(Saved("KeyTaken"));
    EXPECT_FALSE(On("Rattled"));

    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_TRUE(Saved("KeyTaken"));
    EXPECT_TRUE(RunUntil([&] { return On("Rattled"); }, 3));
}

TEST_F(Meadow, OfATapThatComesWhileTheStateIsBusyOnlyAWishForSomethingElseIsKept) {
    int rattles = 0;
    // The runs are counted because a flag would look the same after one rattle or two.
    Find<Interaction>("Rattle").eventToRun.Add([&rattles] { ++rattles; });
    Tap("Gate");
    Tap("Gate");  // the second tap of a double tap, while the boy is on his way
    EXPECT_TRUE(machine().pendingClick());
    Run(4);
    EXPECT_EQ(rattles, 1);
    EXPECT_FALSE(machine().pendingClick());

    // A state that has only just been entered is busy too, for a moment.
    machine().RefreshState();
    // No frame passes between the refresh and this tap, so it lands while the state is still being
    // entered and has to be kept.
    Tap("Tree");
    EXPECT_TRUE(Reaches("CutScene"));
    EXPECT_TRUE(On("KeyTaken"));
}

TEST_F(Meadow, ATapOnTheGroundWalksThere) {
    Tap("Ground");
    Run(1);
    EXPECT_NEAR(glm::distance(Get("Boy").position(), Get("Ground").position()), 0, 2);
}

TEST_F(Meadow, AnItemsInteractionAnswersThatItemAndNoTap) {
    TakeKey();
    // Owning the key does not change what a plain tap does: the gate still rattles.
    Tap("Gate");
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_TRUE(On("Rattled"));

    auto& gate = Find<PnC::Area::Hotspot>("Gate");
    // The stick has no interaction here, so the state stays free. The key has one, which opens the
    // gate and uses the key up.
    gate.onUseItem(gate, item("Stick"));
    EXPECT_FALSE(state().interacting());
    gate.onUseItem(gate, item("Key"));
    ASSERT_TRUE(Reaches("CutScene"));
    EXPECT_TRUE(On("GateOpen"));
    EXPECT_FALSE(item("Key").inInventory());
}

TEST_F(Meadow, ASwipeRunsOnlyTheInteractionOfItsDirection) {
    // The offsets stand for a press without movement, a swipe to the right and a swipe to the
    // left. Nothing in the loop clears Shaken, so the swipe that sets it has to come last.
    for (const float across : {0.0f, 60.0f, -60.0f}) {
        SimulatedInput::PressFinger(PointOf("Gate"));
        for (int step = 1; step <= 3; ++step) {
            Frames(2);
            // The finger travels in three equal parts, for example -20, -40 and -60, with frames
            // in between so that the movement is seen.
            SimulatedInput::MoveFinger(PointOf("Gate") + Vec2(across * step / 3, 0));
        }
        Frames(2);
        SimulatedInput::LiftFinger(PointOf("Gate") + Vec2(across, 0));
        Run(1);
        EXPECT_EQ(On("Shaken"), across < 0);
    }
}

TEST_F(Meadow, ATapDuringACutSceneIsPlayedAfterItUnlessItHasGrownOld) {
    Find<PnC::Area::Hotspot>("Gate").alwaysOn = true;
    // Both taps are pending at first, but the one made during the nap is dropped. That case goes
    // first because Rattled stays set once the other tap has been replayed.
    for (const auto& [segment, replayed] : {std::pair{"nap", false}, {"climb", true}}) {
        timeline().Run(segment);
        ASSERT_TRUE(Reaches("CutScene"));
        Tap("Gate");
        EXPECT_TRUE(machine().pendingClick());
        ASSERT_TRUE(Reaches("Meadow"));
        EXPECT_EQ(On("Rattled"), replayed) << segment;
        EXPECT_FALSE(machine().pendingClick());
    }
}

TEST_F(Meadow, ATapOnTheGroundDuringACutSceneWalksWhereItWasOnceTheSceneIsOver) {
    // The two points lie 450 apart on the screen, so a boy who stayed at the first goal would
    // clearly miss the second.
    const Vec2 before = PointOf("Ground") + Vec2(-200, 0);
    const Vec2 during = PointOf("Ground") + Vec2(250, 0);
    Tap(before);
    Run(3);
    timeline().Run("climb");
    ASSERT_TRUE(Reaches("CutScene"));
    Tap(during);
    EXPECT_TRUE(machine().pendingClick());
    ASSERT_TRUE(Reaches("Meadow"));
    Run(3);
    // The tap is kept as a screen point, so it is converted here with the camera as it stands
    // after the scene.
    const Vec2 wanted(Camera::main()->ScreenToWorldPoint(Vec3(during, 0)));
    EXPECT_NEAR(Get("Boy").position().x, wanted.x, 10);
}

TEST_F(Meadow, ATapOnAHotspotThatACutSceneHidesIsPlayedAfterIt) {
    timeline().Run("climb");
    ASSERT_TRUE(Reaches("CutScene"));
    Tap("Gate");
    EXPECT_TRUE(machine().pendingClick());
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_TRUE(RunUntil([&] { return On("Rattled"); }, 3));
}

TEST_F(Meadow, ATapDuringACutSceneWhereTheNextShotPutsAButtonPressesIt) {
    timeline().Run("bells");
    ASSERT_TRUE(Reaches("CutScene"));
    Tap("Bell");
    EXPECT_TRUE(machine().pendingClick());
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_TRUE(RunUntil([&] { return On("Rung"); }, 3));
}

TEST_F(Meadow, APopupOrIgnoringSilencesTheScene) {
    InputLayerManager::S()->AddLayer(InputLayer::HintsPopup);
    Tap("Tree");
    InputLayerManager::S()->RemoveLayer(InputLayer::HintsPopup);
    machine().SetIgnore(true);
    // Both silenced taps come before the one Run, so if either had been kept, KeyTaken would show
    // it.
    Tap("Tree");
    Run(1);
    EXPECT_FALSE(On("KeyTaken"));

    machine().SetIgnore(false);
    TakeKey();
}

TEST_F(Meadow, AStateWakesOnlyOnceThePointerIsUp) {
    SimulatedInput::PressFinger({5, 700});
    Frames(2);
    machine().RefreshState();
    // The finger was down during the refresh, so the entry's work is held back and the alarm stays
    // on until the finger lifts. Then the alarm goes off and the counter reaches 1.
    flag("Alarm").SetOn();
    Run(1);
    EXPECT_TRUE(On("Alarm"));

    SimulatedInput::LiftFinger({5, 700});
    Run(1);
    EXPECT_FALSE(On("Alarm"));
    EXPECT_EQ(Find<PnC::GameEvents::GameEventCounter>().value(), 1);
    EXPECT_THAT(Prefs::GetString(saves().autosaveKey()), HasSubstr(R"("value":0)")) << "such an entry does not save";
}

TEST_F(Meadow, OneFollowUpRunsOnEachEntry) {
    Find<Interaction>("Stretch").Do();
    ASSERT_TRUE(Reaches("CutScene"));
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_TRUE(On("Yawned"));
    EXPECT_FALSE(On("Waved"));

    // The first entry played Yawned alone. The second moves on to Waved, so the follow-ups are
    // spread over entries.
    machine().RefreshState();
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_TRUE(On("Waved"));
}

TEST_F(Meadow, AnInteractionForTheEditorDoesNothingAndFreesTheState) {
    state().DoInteraction(&Find<Interaction>("Cheat"));
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_FALSE(On("GateOpen"));
}

TEST_F(Meadow, ThePadPlaysTheSameStoryThroughZones) {
    TakeUpThePad();
    ASSERT_NE(machine().selectedInteraction(), nullptr);
    EXPECT_EQ(machine().selectedInteraction()->name(), "TakeKey");
    Press(Key::Space);
    ASSERT_TRUE(Reaches("CutScene"));
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_TRUE(Saved("KeyTaken"));

    // The boy is placed by hand instead of walking, and the zones are then enabled for where he
    // now stands.
    Get("Boy").setPosition(Get("Gate/Stand").position());
    state().EnableActionZones(true);
    item("Key").Select();
    Press(Key::Backspace);
    EXPECT_FALSE(item("Key").selected());

    item("Stick").Select();
    // A wrong item is put away and no cut scene follows, yet the state must come free again for
    // the key to be tried.
    Press(Key::Space);
    EXPECT_FALSE(item("Stick").selected());
    ASSERT_TRUE(Reaches("Meadow")) << "a character without a refusal must still free the state";

    item("Key").Select();
    Press(Key::Space);
    ASSERT_TRUE(Reaches("CutScene"));
    EXPECT_TRUE(On("GateOpen"));
    EXPECT_FALSE(On("Rattled"));
}

TEST_F(Meadow, AFingerTakesOverFromThePadInMidLevel) {
    TakeUpThePad();
    Tap("Ground");
    ASSERT_TRUE(Reaches("Meadow"));
    EXPECT_EQ(machine().selectedInteraction(), nullptr);
    TakeKey();
}

TEST_F(Meadow, AFingersFirstTapAfterThePadIsAnsweredAlsoOnWhatThePadDidLast) {
    TakeUpThePad();
    Press(Key::Space);  // the key from the tree
    ASSERT_TRUE(Reaches("CutScene"));
    ASSERT_TRUE(Reaches("Meadow"));
    // Clearing the flag makes the tree playable again, so the tap repeats the very interaction the
    // pad ran last.
    flag("KeyTaken").SetOff();
    Tap("Tree");
    ASSERT_TRUE(Reaches("CutScene")) << "the tap that brings the finger climbs the tree again";
}

TEST_F(Meadow, AGamesOutcomePicksTheAnswer) {
    auto& game = Find<MiniGame>();
    const std::vector<std::pair<int, std::string>> cases{
        {0, "Won"}, {1, "Lost"}, {MiniGame::SKIP, "Skipped"}, {2, "Drawn"}, {3, "Lost"}};
    for (const auto& [outcome, expected] : cases) {
        Tap("Pen");
        ASSERT_TRUE(Reaches("Herding"));
        EXPECT_EQ(InputLayerManager::S()->currentLayer(), InputLayer::MiniGame);
        game.SimulateOver(outcome);
        ASSERT_TRUE(Reaches("Meadow"));
        EXPECT_EQ(InputLayerManager::S()->currentLayer(), InputLayer::PointAndClick);
        for (const char* end : {"Won", "Lost", "Skipped", "Drawn"}) EXPECT_EQ(On(end), end == expected) << outcome;
        // The flag is cleared so that the next outcome starts with none of the four set.
        flag(expected).SetOff();
    }
}

TEST_F(Meadow, AGameOwnsItsControlsAndTheHudsButtonsOnlyWhileItRuns) {
    auto& game = Find<MiniGame>();
    int starts = 0;
    int restarts = 0;
    game.onStart.Add([&starts] { ++starts; });
    game.onRestart.Add([&restarts] { ++restarts; });
    Tap("Pen");
    ASSERT_TRUE(Reaches("Herding"));

    TakeUpThePad();
    EXPECT_EQ(starts, 1) << "a change of device must not restart the game";
    EXPECT_EQ(Find<StoryControls>().switches, "+-+");
    Find<HUD::Hud>().onRestartClick();
    EXPECT_EQ(restarts, 1);

    game.Skip();
    EXPECT_EQ(InputLayerManager::S()->currentLayer(), InputLayer::MiniGame) << "closing is the state's job";
    game.node().SetActive(false);
    ASSERT_TRUE(Reaches("Meadow"));
    // One restart came from the HUD's button and one from leaving. The click that follows adds
    // none, as the game no longer listens.
    EXPECT_EQ(restarts, 2) << "leaving resets the game";
    Find<HUD::Hud>().onRestartClick();
    EXPECT_EQ(restarts, 2);
}

TEST(StateMachine, ToleratesHavingNoStateAndNoHotspots) {
    const TestScene scene("[{name: STATES, StateMachine: {}}]");
    auto& machine = scene.Find<PnC::States::StateMachine>();
    machine.ShowHotspots();
    // Without a last idle the stored ignore value is passed over. With one, both come back and are
    // written out again unchanged.
    machine.FromDict(Json::Map({{"ignore", "True"}}));
    EXPECT_FALSE(machine.ignore) << "it is restored only along with a last idle";
    machine.FromDict(Json::Map({{"lastIdle", "yard"}, {"ignore", "True"}}));
    EXPECT_EQ(machine.ToDict().Dump(), R"({"lastIdle":"yard","ignore":"True"})");
}

}  // namespace
}  // namespace Tarnwick
