/*
 * Plays the scene of a lane with a simulated mouse and keys, and checks which interaction the
 * state machine picks, runs, keeps for later or refuses. A test usually jumps the timeline to a
 * marker, which puts the machine in a state, then points, presses or drags. The input takes effect
 * as frames run, and the results are read from counters that go up as interactions run, from the
 * cursor and from the current selection. World points are turned into screen points through the
 * main camera, as the simulated mouse works on the screen.
 */
#include <gtest/gtest.h>

#include "framework/input/input_layer_manager.h"
#include "framework/pnc/bag/inventory_item_view.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/flags/game_event_counter.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/scene/areas/action_zone_selector.h"
#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable_walker.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/selectors/selector.h"
#include "platform/animation/animator.h"
#include "platform/input/simulated_input.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/image.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC {
namespace {

using Controls::ActionCommand;

/// Unlike the game's own settings, these make a mouse a mouse: it hovers and has a cursor.
constexpr std::string_view kMouseAndKeys = R"(
- name: Settings
  GameSettings:
    gameSettingsData:
      inputSchemes: [{inputScheme: Touch, controlType: Mouse}, {inputScheme: PC_Gamepad, controlType: GamePadOrKeyboard}]
- prefab: input/mapping
- include: scenes/lane
)";

// Shared scene and input helpers. The scene is declared first because the references after it are
// looked up in it as the fixture is built.
class Lane : public testing::Test {
protected:
    Lane() {
        PointAt({0, 300});
        scene.Run(1);
    }

    void Jump(std::string_view marker) {
        scene.Find<Timeline::TimelineController>().Run(marker);
        scene.Run(0.3);
    }
    // The point is converted with the camera as it stands now. The pointer then keeps its place on
    // the screen, so a later camera move puts it over something else.
    void PointAt(Vec2 world) {
        pointer = Camera::main()->WorldToScreenPoint({world, 0});
        SimulatedInput::MoveMouse(pointer);
        scene.Frames(2);
    }
    // Acts where PointAt last left the pointer. The two frames let the press or release be handled
    // before the next step.
    void SetButton(bool down) {
        SimulatedInput::SetMouseButton(pointer, down);
        scene.Frames(2);
    }
    void Press(Key key, double seconds = 0.04) {
        SimulatedInput::SetKey(key, true);
        scene.Run(seconds);
        SimulatedInput::SetKey(key, false);
        scene.Run(0.3);
    }
    /// Drags the stick out of the opened bag and lets it go over that point of the lane.
    void DropStickAt(Vec2 world) {
        auto& bag = scene.Find<Inventory::InventoryView>();
        bag.ClickBag();
        scene.Run(0.6);
        const auto stick = std::ranges::find_if(bag.items(), [](const auto& icon) { return icon->name() == "Stick"; });
        pointer = UiEvents::Get().PointOn((*stick)->icon->node()).value();
        SimulatedInput::MoveMouse(pointer);
        SetButton(true);
        // The way is made in two moves, half and then whole, so that the pointer is seen moving
        // with the button down before it is let go.
        PointAt(world / 2.0f);
        PointAt(world);
        SetButton(false);
    }
    int Runs(std::string_view deed) const { return scene.Find<GameEvents::GameEventCounter>(deed).value(); }
    bool On(std::string_view flag) const { return scene.Find<GameEvents::GameEvent>(flag).happened(); }
    std::string Selected() const { return machine.selectedInteraction() ? machine.selectedInteraction()->name() : ""; }

    TestScene scene{kMouseAndKeys};
    States::StateMachine& machine = scene.Find<States::StateMachine>();
    Controllables::ControllableWalker& boy = scene.Find<Controllables::ControllableWalker>();
    Vec2 pointer{0};
};

TEST_F(Lane, HoveringPicksTheCursorAndTheHighlight) {
    Jump("look");
    for (const auto& [spot, cursor] : {std::pair{"Sign", ActionCommand::LOOK},
                                       {"Ladder", ActionCommand::UP},
                                       {"Cat", ActionCommand::USE},
                                       {"Bell", ActionCommand::TALK},
                                       {"Start", ActionCommand::NONE}}) {
        PointAt(scene.Get(spot).position());
        EXPECT_EQ(machine.getCursorCommand(), cursor) << spot;
        EXPECT_EQ(scene.Find<UI::Selector>("SignHalo").selected(), cursor == ActionCommand::LOOK) << spot;
    }
}

TEST_F(Lane, AnInteractionOnReleaseIsNotRunAgainByTheClick) {
    Jump("look");
    PointAt(scene.Get("Bell").position());
    SetButton(true);
    SetButton(false);
    EXPECT_EQ(Runs("Rang"), 1);
    // The log shows that the click did arrive and was turned down, and was not simply lost.
    EXPECT_TRUE(scene.Logged("while interacting"));
}

TEST_F(Lane, AQuickTapFarFromTheOneBeforeIsKeptWhileAScenePlays) {
    Jump("look");
    Jump("hold");
    PointAt({-600, -300});  // on nothing, as on the button that closed a close-up
    SetButton(true);
    SetButton(false);
    PointAt(scene.Get("Cat").position());  // at once, across the lane
    SetButton(true);
    SetButton(false);
    // Time for the scene to end and the kept tap to run. Only the tap on the cat counts; the one
    // on nothing must not bring the refusal, counted by Shrugged.
    scene.Run(2);
    EXPECT_EQ(Runs("Stroked"), 1);
    EXPECT_EQ(Runs("Shrugged"), 0);
}

TEST_F(Lane, AKeptTapIsForWhatWasUnderItWhereTheCameraHasMovedSince) {
    Jump("look");
    Jump("hold");
    PointAt(scene.Get("Cat").position());
    SetButton(true);
    SetButton(false);
    // The scene pans on before it ends: the point of the screen that was on the cat now shows the ladder.
    const Vec3 ladderToCat = scene.Get("Cat").position() - scene.Get("Ladder").position();
    Node& cameras = scene.Get("Cameras");
    // Moving the cameras by ladder minus cat puts the ladder where the cat was on the screen. With
    // the cat at x 100 and the ladder at 300 they would move by 200, and both would be 200 further
    // left in the picture.
    cameras.setPosition(cameras.position() - ladderToCat);
    scene.Run(2);
    EXPECT_EQ(Runs("Stroked"), 1);
    EXPECT_EQ(Runs("Climbed"), 0);
}

TEST_F(Lane, ATapKeptDuringALongInteractionIsStillAWishWhenItEnds) {
    Jump("look");
    PointAt(scene.Get("Bench").position());
    SetButton(true);
    SetButton(false);
    scene.Run(0.5);
    PointAt(scene.Get("Cat").position());  // while he sits, longer than a kept tap lives
    SetButton(true);
    SetButton(false);
    // The tap is held back while the bench interaction is still running.
    EXPECT_EQ(Runs("Stroked"), 0);
    scene.Run(5);
    EXPECT_EQ(Runs("Stroked"), 1);
}

TEST_F(Lane, APressMadeWhileAGameHasTheInputIsNoWishForTheStage) {
    // As the close-up's X: the game has the finger as it goes down, and the scene that closes it plays as it is lifted.
    Jump("look");
    auto& layers = *Controls::InputLayerManager::S();
    layers.AddLayer(Controls::InputLayer::MiniGame);
    scene.Frames(2);
    PointAt({-600, -300});
    SetButton(true);
    // The layer goes between press and release, so the release alone reaches the stage, and that
    // must not leave a click waiting.
    layers.RemoveLayer(Controls::InputLayer::MiniGame);
    Jump("hold");
    SetButton(false);
    EXPECT_FALSE(machine.pendingClick());
}

TEST_F(Lane, ADragLeadsTheCharacterAndHidesTheCursorOnlyWhileItLasts) {
    PointAt({-200, -150});
    SetButton(true);
    PointAt({-400, -150});
    EXPECT_EQ(machine.getCursorCommand(), ActionCommand::HIDDEN);
    scene.Run(2);
    EXPECT_LT(glm::distance(boy.position(), Vec3(-400, -150, 0)), 10);
    EXPECT_EQ(Runs("Waved"), 0);

    // The drag so far went sideways and ran nothing. Going down by 150 and letting go counts as a
    // movement of its own, which runs Waved once.
    PointAt({-400, -300});
    SetButton(false);
    EXPECT_EQ(Runs("Waved"), 1) << "dragging downwards is a movement";
    EXPECT_EQ(machine.getCursorCommand(), ActionCommand::NONE);
}

TEST_F(Lane, ATriggerZoneAnswersOnlyItsDirection) {
    scene.Get("Start").setPosition({600, -250, 0});
    Jump("arrive");
    Press(Key::Q);
    Press(Key::Left, 1);
    // Makes sure that he really walked left this far; otherwise a count of 0 would prove nothing.
    ASSERT_LT(boy.position().x, 340);
    EXPECT_EQ(Runs("Splashed"), 0);
    Press(Key::Right, 1);
    EXPECT_EQ(Runs("Splashed"), 1);
}

TEST_F(Lane, APointerHeldAnywhereCanStandInForTheStick) {
    scene.Get("Floor").SetActive(false);
    scene.Get("Hurry").SetActive(true);
    scene.Run(0.5);
    // With the button up he stays put, so it is the holding that moves him and not the pointer's
    // place. The tolerance below leaves room for the frames that SetButton runs itself.
    EXPECT_EQ(boy.position().x, 0);
    SetButton(true);
    scene.Run(0.5);
    EXPECT_NEAR(boy.position().x, 230, 30);
}

TEST_F(Lane, ThePadsSelectionOutlastsAnEntryAndPassesToTheNearest) {
    Jump("look");
    Press(Key::Q);
    ASSERT_EQ(Selected(), "Stroke");
    // With this flag on Stroke is no longer to be had, and the selection passes to Ring. Once
    // Stroke is back, Ring keeps the selection, as it is still valid.
    scene.Find<GameEvents::GameEvent>("Stroked").SetOn();
    machine.RefreshState();
    EXPECT_EQ(Selected(), "Ring");

    scene.Find<GameEvents::GameEvent>("Stroked").SetOff();
    machine.RefreshState();
    EXPECT_EQ(Selected(), "Ring");
}

TEST_F(Lane, AStatesSelectionThresholdSaysHowFarAsideAPushReaches) {
    // The sign's halo is put below and to the right of the cat, 44 degrees off a push down.
    scene.Get("SignHalo").setPosition({300, -20, 0});
    auto& looking = scene.Find<States::TimelineState>("STATES/Looking");
    looking.selectionStrategy = Area::ActionZoneSelector::ToggleStrategy::Natural;
    // Stroke stays selected where the push reaches nothing, and is the state's first choice at the next entry.
    for (const auto& [threshold, reached] : {std::pair{0.8f, "Stroke"}, {0.6f, "ReadSign"}}) {
        looking.selectionThreshold = threshold;
        Jump("stroll");
        Press(Key::Q);  // the keys take over before the state is entered, which sets its selection up for them
        Jump("look");
        ASSERT_EQ(Selected(), "Stroke") << threshold;
        Press(Key::Down);
        EXPECT_EQ(Selected(), reached) << threshold;
    }
}

TEST_F(Lane, AnItemThatNothingTakesGetsTheStatesRefusal) {
    Jump("look");
    Press(Key::Q);
    scene.Find<Inventory::InventoryItem>().Select();
    Press(Key::Space);
    EXPECT_EQ(Runs("Shrugged"), 1);
    EXPECT_EQ(Runs("Stroked"), 0);
    // The refusal has let go of the item, so the same key now runs the selected interaction
    // itself.
    Press(Key::Space);
    EXPECT_EQ(Runs("Stroked"), 1);
}

TEST_F(Lane, AnItemLetGoWhereNothingTakesItIsRefusedThere) {
    const auto& noSign = scene.Find<ParticleEmitter>("NoSign");
    const auto& boyPicture = scene.Find<Animator>("Boy/Body/Picture");
    // On the ground, which only walks, the boy shakes his head.
    Jump("stroll");
    DropStickAt({300, -250});
    EXPECT_GT(noSign.particleCount(), 0);
    EXPECT_EQ(boyPicture.sequenceName(), "say_no");
    // Once the refusal is over the item is no longer selected, so the second drop starts afresh
    // from the bag.
    scene.Run(2);
    EXPECT_EQ(scene.Find<Inventory::InventoryItem>().selected(), false);
    // Over nothing at all, where this state offers not even the ground, its own refusal plays.
    Jump("look");
    scene.Run(0.5);
    DropStickAt({600, 300});
    EXPECT_GT(noSign.particleCount(), 0);
    EXPECT_EQ(Runs("Shrugged"), 1);
}

TEST_F(Lane, ACustomButtonReachesOnlyTheActiveState) {
    auto& hud = scene.Find<HUD::Hud>();
    // Both buttons are clicked in each state. In look the pair adds one run; in stroll it adds
    // none, so the count stays at 1 until look is entered again.
    for (const auto& [marker, runs] : {std::pair{"look", 1}, {"stroll", 1}, {"look", 2}}) {
        Jump(marker);
        hud.CustomClick(0);
        hud.CustomClick(1);
        EXPECT_EQ(Runs("Waved"), runs);
    }
}

TEST_F(Lane, FlagsTellTheStateAndTheDevice) {
    EXPECT_TRUE(On("Afoot"));
    EXPECT_FALSE(On("PadInHand"));
    Jump("look");
    // A key press is enough for PadInHand, as keyboard and gamepad share one input scheme.
    Press(Key::Q);
    EXPECT_FALSE(On("Afoot"));
    EXPECT_TRUE(On("PadInHand"));
}

TEST_F(Lane, ACommandTakesThePlaceOfTheJump) {
    scene.Find<Interactions::Interaction>("Hide").Do();
    EXPECT_TRUE(boy.isOffscreen);
    // No jump was made before, so stroll is the marker the scene began with, and the interaction
    // has left it alone.
    EXPECT_EQ(scene.Find<Timeline::TimelineController>().currentMarker, "stroll");
}

TEST_F(Lane, AnInteractionCanTakeItsMarkerFromItsSegment) {
    auto& enter = scene.Find<Interactions::Interaction>("Enter");
    enter.SetCharacterMarker();
    // Stops here if no marker was found, since the next line reads through it.
    ASSERT_TRUE(enter.characterMarker);
    EXPECT_EQ(enter.characterMarker->name(), "Start");
}

}  // namespace
}  // namespace Tarnwick::PnC
