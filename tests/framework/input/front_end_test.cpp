/*
 * Checks the way from a device to the game: simulated pad, mouse, keyboard and finger input
 * becomes commands that are raised for the layer on top of a stack, and the device used last
 * decides the control scheme. Scene objects that depend on the scheme are then switched on or off.
 * Each test starts its own InputScene, acts through it and lets frames run, since input takes
 * effect when a frame is processed.
 */
#include <gmock/gmock.h>

#include "framework/core/settings/user_settings.h"
#include "framework/input/activation/active_scene_node_by_control.h"
#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/input/readers/mouse_controls.h"
#include "platform/input/input_player.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick::Controls {
namespace {

using Settings::InputScheme;
using testing::ElementsAre;

TEST(FrontEnd, RaisesCommandsInOrderEachWithTheLayerThenOnTop) {
    InputScene scene;
    std::vector<std::string> heard;
    // Opening a layer from inside the handler shows that the layer is looked up anew for each
    // command: USE and INVENTORY still carry PointAndClick, and those after them carry
    // InventoryPopup.
    scene.input().onActionCommand.Add([&](InputLayer layer, ActionCommand command) {
        heard.push_back(EnumName(command) + " on " + EnumName(layer));
        if (command == ActionCommand::INVENTORY) scene.layers().AddLayer(InputLayer::InventoryPopup);
    });
    // All four buttons go down before a frame runs, in an order unlike that of the commands
    // expected below, so the order heard does not come from the presses. One button can raise
    // several commands, and holding it for three frames does not raise them again.
    for (const auto button : {PadButton::RightShoulder, PadButton::LeftShoulder, PadButton::West, PadButton::South}) {
        scene.pad->SetButton(button, true);
    }
    scene.Frames(3);
    EXPECT_THAT(heard, ElementsAre("USE on PointAndClick", "INVENTORY on PointAndClick", "INFO on InventoryPopup",
                                   "TOGGLE_LEFT on InventoryPopup", "SKIP on InventoryPopup",
                                   "TOGGLE_RIGHT on InventoryPopup", "RESTART on InventoryPopup"));
    EXPECT_TRUE(scene.input().IsDown(ActionCommand::SKIP));
    EXPECT_FALSE(scene.input().IsDown(InputLayer::Game, ActionCommand::SKIP));
}

TEST(FrontEnd, ALayerKeepsItsPlaceAndAnEmptyStackSilencesEveryQuery) {
    InputScene scene;
    using enum InputLayer;
    // PointAndClick is already at the bottom of the stack. Adding it again must not move it to the
    // top, so removing MiniGame from the middle leaves PointAndClick below MenuPopup.
    for (const InputLayer layer : {MiniGame, MenuPopup, PointAndClick}) scene.layers().AddLayer(layer);
    scene.layers().RemoveLayer(MiniGame);
    EXPECT_THAT(scene.layers().layers, ElementsAre(PointAndClick, MenuPopup));

    scene.pad->SetStick({-1, 1});
    scene.Frames();
    EXPECT_TRUE(scene.input().IsPadDown(All, StickDirections::UpLeft));
    EXPECT_FALSE(scene.input().IsPadDown(All, StickDirections::DownLeft));
    // The stick is still held up and left here; the query fails just because no layer remains,
    // even though it asks for All.
    for (const InputLayer layer : {MenuPopup, PointAndClick}) scene.layers().RemoveLayer(layer);
    EXPECT_FALSE(scene.input().IsPadDown(All, StickDirections::UpLeft));
}

TEST(FrontEnd, TheSchemeFollowsTheDeviceUsedLast) {
    using enum InputScheme;
    const auto key = [](InputScene&) { SimulatedInput::SetKey(Key::K, true); };
    const auto mouse = [](InputScene&) { SimulatedInput::MoveMouse({300, 300}); };
    const auto button = [](InputScene& scene) { scene.pad->SetButton(PadButton::South, true); };
    const auto unplug = [](InputScene& scene) { scene.pad.reset(); };
    struct Case {
        InputScheme before;
        // A plain function pointer suffices, because the lambdas above capture nothing and get the
        // scene as an argument.
        void (*act)(InputScene&);
        std::vector<InputScheme> announced;
    };
    // A key press leads to PC_Gamepad even from PC_Keyboard, and a pad button leaves PlayStation
    // as it is, since that is a pad scheme already. Unplugging the pad announces Touch although
    // Touch was set before, so a listener can be told of a scheme it already has.
    for (const Case& row : std::vector<Case>{{Touch, key, {PC_Gamepad}},
                                             {PC_Keyboard, key, {PC_Gamepad}},
                                             {PC_Gamepad, mouse, {Touch}},
                                             {Touch, mouse, {}},
                                             {Touch, button, {PC_Gamepad}},
                                             {PlayStation, button, {}},
                                             {Touch, unplug, {Touch}}}) {
        InputScene scene;
        // Set before the listener is added, so that this change is not among the announced ones.
        ControlsSettings::userSettings()->SetInputScheme(row.before);
        std::vector<InputScheme> announced;
        scene.input().onInputControlChange.Add([&](InputScheme scheme) { announced.push_back(scheme); });
        row.act(scene);
        scene.Frames(3);
        EXPECT_EQ(announced, row.announced) << "from " << EnumName(row.before);
    }
}

TEST(FrontEnd, ThePressThatClosesAMenuDoesNotReachTheScene) {
    InputScene scene;
    scene.layers().AddLayer(InputLayer::MenuPopup);
    InputPlayer::Find()->onActionPressed.Add([&](const ActionEvent& event) {
        if (event.action == "UICancel") scene.layers().RemoveLayer(InputLayer::MenuPopup);
    });
    int backs = 0;
    scene.input().onActionCommand.Add([&](InputLayer, ActionCommand) { ++backs; });
    // Held for 0.1 seconds, so the button is still down after the handler has removed the menu.
    // The scene must hear nothing of this press; the next one, made without the menu, counts.
    scene.Press(PadButton::East, 0.1);
    EXPECT_EQ(backs, 0);
    scene.Press(PadButton::East);
    EXPECT_EQ(backs, 1);
}

TEST(MiniGamePointer, HidesAPressThatBeginsOnAPopupUntilItsRelease) {
    for (const InputLayer popup : {InputLayer::MenuPopup, InputLayer::HintsPopup, InputLayer::Debug}) {
        InputScene scene;
        scene.layers().AddLayer(popup);
        scene.SetFinger({10, 10}, true);
        // With the popup gone before the queries, it is the place where the press began that hides
        // it, not a popup still on the stack. The general input reports the same press as usual.
        scene.layers().RemoveLayer(popup);
        EXPECT_TRUE(scene.input().MouseIsClickDown());
        EXPECT_FALSE(MiniGamePointer::MouseIsClickDown() || MiniGamePointer::MouseIsDown());
        scene.SetFinger({10, 10}, false);
        EXPECT_FALSE(MiniGamePointer::MouseIsClickUp());

        // A press from before the popup stays in sight.
        scene.SetFinger({10, 10}, true);
        scene.layers().AddLayer(popup);
        // The finger is lifted while the popup is open, and the release is still seen because its
        // press came first.
        scene.SetFinger({10, 10}, false);
        EXPECT_TRUE(MiniGamePointer::MouseIsClickUp());
    }
}

TEST(ControlsSettings, SupportedAnswersForTheScheme) {
    InputScene scene;
    using enum ControlType;
    // An empty list is supported under the scheme in force, and otherwise one matching entry is
    // enough: Touch carries the second list at the start, while after TakePad it no longer carries
    // the last.
    EXPECT_TRUE(ControlsSettings::Supported({}));
    EXPECT_TRUE(ControlsSettings::Supported({Gamepad, Touch}));
    EXPECT_FALSE(ControlsSettings::Supported({Mouse, GamePadOrKeyboard}));
    scene.TakePad();
    EXPECT_TRUE(ControlsSettings::Supported({Gamepad}));
    EXPECT_FALSE(ControlsSettings::Supported({Keyboard, Touch}));
}

TEST(ControlDependentObjects, SwapOnAChangeOfDeviceAndSystemsSwitchOneWayOnly) {
    InputScene scene(R"(
- {name: Holder, ActiveByControlType: {MouseControlSystems: Hand, KeybordControlSystems: Glyph}}
- {name: Hand}
- {name: Glyph}
- {name: Systems, ActiveByControlSystemHolder: {keyboardControlSystems: System}}
- {name: System, ActiveByControlSystem: {autoSetOptions: EnableOnGamepad, target: Highlight}}
- {name: Highlight, active: false}
)");
    const auto shown = [&] {
        return std::array{scene.Get("Hand").active(), scene.Get("Glyph").active(), scene.Get("Highlight").active()};
    };
    // Hand and Glyph are both shown at first, because nothing is swapped until the device changes.
    // The pad then swaps them and switches Highlight on; the finger swaps them back but leaves
    // Highlight on.
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    scene.TakePad();
    EXPECT_THAT(shown(), ElementsAre(false, true, true));
    scene.SetFinger({10, 10}, true);
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
}

TEST(AutoSetGamepadInputLayer, HoldsItsLayerWhileTheCameraSeesIt) {
    InputScene scene(R"(
- {name: Camera, at: [0, 0, -1000], Camera: {}}
- {name: Panel, at: [5000, 0], AutoSetGamepadInputLayer: {layer: Canvas}}
)");
    // The panel is first moved into view and takes the layer, then moved out to 5000, where it has
    // to give the layer up again.
    for (const auto& [x, layer] : {std::pair{0, InputLayer::Canvas}, {5000, InputLayer::PointAndClick}}) {
        scene.Get("Panel").setPosition({x, 0, 0});
        scene.Frames();
        EXPECT_EQ(scene.layers().currentLayer(), layer);
    }
}

TEST(ControlDependentObjects, DecideOnceWhenTheSceneIsReadyUnlessAHandlerOrAHolderFollowsTheDevice) {
    InputScene scene(R"(
- {name: Services, ReferenceHelper: {}, Hud: {}}
- {name: Audio, SonikAudioManager: {}}
- {each: {name: [Once, Hand, Finger]}, name: $name, ActiveSceneNodeByControl: Touch}
- {each: {name: [Glyph, Stick]}, name: $name, ActiveSceneNodeByControl: {controlTypes: [Gamepad, GamePadOrKeyboard]}}
- {name: ForHand, ActiveSceneNodeByControlHandler: {activeSceneNodeByControl: Hand, activeOnKeyboard: false}}
- {name: ForGlyph, ActiveSceneNodeByControlHandler: {activeSceneNodeByControl: Glyph}}
- {name: Holder, ActiveByControlHolder: {mouseControlSystems: Finger, keyboardControlSystems: Stick}}
)");
    // Inactive nodes are not found by the search, so the list holds the names of those shown.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto* active : Scenes::FindAll<ActiveSceneNodeByControl>()) names.push_back(active->name());
        return names;
    };
    scene.Frames(2);
    EXPECT_THAT(shown(), ElementsAre("Once", "Hand", "Finger"));
    scene.TakePad();
    // Once was set for Touch and stays although the pad is in use: nothing follows the device for
    // it. Hand and Glyph are switched by their handlers, Finger and Stick by the holder.
    EXPECT_THAT(shown(), ElementsAre("Once", "Glyph", "Stick"));
    scene.SetFinger({10, 10}, true);
    EXPECT_THAT(shown(), ElementsAre("Once", "Hand", "Finger"));
}

TEST(MouseControls, ReportsDownHeldAndUpAlsoThroughAWrapper) {
    InputScene scene(R"(
- {name: Reader, MouseControls: {}}
- {name: Wrapper, MouseControlWrapper: {mouseCntrl: Reader}}
)");
    std::vector<EventType> heard;
    scene.Find<MouseControls>().onMouseInputEvent.Add([&](MouseInputEvent event) { heard.push_back(event.eventType); });
    const auto& wrapper = scene.Find<MouseControlWrapper>();

    scene.SetFinger({40, 30}, true);
    EXPECT_TRUE(wrapper.IsClickDown(MouseButton::Left));
    // Compared with a tolerance, because the position need not come back as the exact numbers put
    // in.
    EXPECT_LT(glm::distance(wrapper.MousePosition(), Vec3(40, 30, 0)), 1);
    scene.Frames();
    scene.SetFinger({40, 30}, false);
    EXPECT_TRUE(wrapper.IsClickUp(MouseButton::Left));
    using enum EventType;
    // OnPress repeats while the button stays down, between a single OnClickDown and a single
    // OnClickUp.
    EXPECT_THAT(heard, ElementsAre(OnClickDown, OnPress, OnPress, OnClickUp));
}

}  // namespace
}  // namespace Tarnwick::Controls
