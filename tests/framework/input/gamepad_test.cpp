/*
 * Checks how pad sticks and buttons become directions, clicks, delayed actions and a moving
 * selection. Most tests build the component from a scene description, push or press for a given
 * time and compare what was recorded as a short string or list. The selection tests share a
 * fixture in which KeypadControls, attached to a mini game, moves a highlight over Key components
 * and logs the hooks it is called on.
 */
#include <gmock/gmock.h>

#include "framework/core/mini_game.h"
#include "framework/input/gamepad/gamepad_action_button_delayed.h"
#include "framework/input/gamepad/gamepad_movement_input.h"
#include "framework/input/gamepad/gamepad_toggle_move_controls.h"
#include "framework/input/readers/gamepad_controls.h"
#include "framework/input/readers/gamepad_input_by_layer.h"
#include "platform/ui/image.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick::Controls {
namespace {

using testing::ElementsAre;

TEST(GamepadMovementInput, FiresTheMainDirectionAndRepeatsOnTheWallClock) {
    struct Case {
        Vec2 stick;
        double seconds;
        std::string fired;
    };
    // A full push to the right fires at once and repeats, three times within 1.2 seconds. With
    // both axes at 0.9 just Up fires, so a tie goes to the vertical. The stick at (0.7, 0.6) fires
    // nothing, although it is about 0.92 from the centre.
    for (const Case& row : std::vector<Case>{{{1, 0}, 1.2, "RRR"}, {{0.9f, 0.9f}, 0.1, "U"}, {{0.7f, 0.6f}, 0.1, ""}}) {
        InputScene scene(R"(
- name: Stick
  GamepadMovementInput: {inputLayer: PointAndClick, commands: [{direction: Right}, {direction: Up}]}
)");
        std::string fired;
        auto& commands = scene.Find<GamepadMovementInput>().commands;
        commands[0].command.Add([&] { fired += 'R'; });
        commands[1].command.Add([&] { fired += 'U'; });
        // Game time stands still, so the repeats can come from real time alone. The second push
        // must give the same result as the first, which shows that a release resets the repeat.
        Time::setScale(0);
        scene.Push(row.stick, row.seconds);
        scene.Push(row.stick, row.seconds);
        EXPECT_EQ(fired, row.fired + row.fired);
    }
}

TEST(GamepadActionButtonDelayed, FillsAndFiresOnlyWhenHeldToTheEnd) {
    InputScene scene(R"(
- {name: Hold, GamepadActionButtonDelayed: {layer: PointAndClick, command: RESTART, isEnabled: true}}
- name: View
  CanvasGroup: {}
  Image: {}
  DelayedButtonScreenView: {canvasGroup: ., fill: ., delayedButton: Hold}
)");
    int fired = 0;
    scene.Find<GamepadActionButtonDelayed>().actionEvent.Add([&] { ++fired; });
    scene.TakePad();

    // The fill grows to about 0.6 in 0.6 seconds, so a full hold takes about one second. Letting
    // go earlier fires nothing and hides the view. The later hold of 2.5 seconds is more than
    // twice as long as needed and still fires once.
    scene.Press(PadButton::RightShoulder, 0.6);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(scene.Find<Image>().fill, 0.6, 0.05);
    EXPECT_FALSE(scene.Get("View").active());

    scene.Press(PadButton::RightShoulder, 2.5);
    EXPECT_EQ(fired, 1);
}

TEST(GamePadCursor, StaysInItsBounds) {
    InputScene scene(R"(
- {name: Area, BoxCollider: {size: [200, 200, 10]}}
- {name: Cursor, GamePadCursor: {collider: Area}}
)");
    // The area is 200 wide around the origin, so the cursor has to stop at exactly 100 however
    // long the stick is held.
    scene.Push({1, 0}, 3);
    EXPECT_EQ(scene.Get("Cursor").position(), Vec3(100, 0, 0));
}

TEST(GamepadControls, ReportsDownHeldAndUpAndMakesButtonsOfTheAxes) {
    InputScene scene("- {name: Pad, GamepadControls: {}, GamepadInputByLayer: {gamePadControls: .}}");
    auto& reader = scene.Find<GamepadInputByLayer>();
    std::vector<std::string> heard;
    reader.onInputEvent.Add([&](InputLayer, InputEvent event) { heard.push_back(ToString(event)); });
    scene.Press(PadButton::South, 0.04);
    EXPECT_THAT(heard, ElementsAre("South OnClickDown", "South OnPress", "AnySimpleButtons OnClickDown",
                                   "South OnPress", "AnySimpleButtons OnClickUp", "South OnClickUp"));

    std::vector<bool> diagonal;
    // The diagonal needs both axes far enough out: 0.6 is too little for the vertical one. The
    // second (1, 1) gives false, because the query reports the moment of reaching the direction
    // and not the holding.
    for (const Vec2& stick : {Vec2(1, 0), Vec2(1, 0.6f), Vec2(1, 1), Vec2(1, 1)}) {
        scene.pad->SetStick(stick);
        scene.Frames();
        diagonal.push_back(reader.IsPadDown(InputLayer::None, StickDirections::UpRight));
    }
    EXPECT_THAT(diagonal, ElementsAre(false, false, true, false));
}

class Key : public Component, public ISelectable {
public:
    bool lit = false;

    void Select(bool value) override { lit = value; }
    Node& transform() override { return node(); }
    // The selection lands on these keys all the same, so stepping between them does not depend on
    // this answer.
    bool isSelectable() const override { return false; }
};

class KeypadControls : public GamepadToggleMoveControls {
public:
    std::string calls;

protected:
    void Init() override {
        for (Key* key : Scenes::FindAll<Key>()) selectables.emplace_back(key);
    }
    void OnSelectStateUse() override {
        calls += "lift ";
        state = State::TakeAction;
    }
    // The base class has to be back in Select before it calls this hook; the other text in the log
    // would reveal the wrong order.
    void OnTakeActionStateBack() override { calls += state == State::Select ? "drop " : "drop too early "; }
};

class Selection : public testing::Test {
protected:
    void StartWith(const std::vector<Vec2>& places) {
        // Init collects the keys that exist when it runs, so they are placed before the game
        // starts.
        for (const Vec2& place : places) {
            keys.push_back(&Scenes::CreateNode("Key").Add<Key>());
            keys.back()->node().setPosition({place, 0});
        }
        controls.minigame = &game;
        scene.TakePad();
        game.StartGame();
    }

    std::string Lit() const {
        std::string lit;
        for (const Key* key : keys) lit += key->lit ? '*' : '.';
        return lit;
    }

    // Declared first, because the members below create their nodes in their initializers and need
    // a running scene for it.
    InputScene scene;
    Components::MiniGame& game = Scenes::CreateNode("Game").Add<Components::MiniGame>();
    KeypadControls& controls = game.node().Add<KeypadControls>();
    std::vector<Key*> keys;
};

TEST_F(Selection, StepsToTheNearestItemWithinSixtyDegrees) {
    // From (0, 0) the two keys at x = 2 are equally near, about 2.06 away, and the earlier one
    // wins. From there the key at (2, -0.5) is nearest but lies straight down, 90 degrees off, so
    // the held stick goes on to 9 and then 12. Nothing lies to the left of the first key, so that
    // push changes nothing.
    StartWith({{0, 0}, {2, 0.5f}, {1, 2}, {2, -0.5f}, {9, 0}, {12, 0}});
    EXPECT_EQ(Lit(), "*.....");
    scene.Push({-1, 0});
    EXPECT_EQ(Lit(), "*.....");
    scene.Push({1, 0});
    EXPECT_EQ(Lit(), ".*....") << "of two equally near, the earlier";
    scene.Push({1, 0}, 0.4);
    EXPECT_EQ(Lit(), ".....*") << "a held stick repeats";

    scene.layers().AddLayer(InputLayer::MenuPopup);
    scene.Push({-1, 0});
    EXPECT_EQ(Lit(), ".....*");
    game.CloseGame();
    EXPECT_EQ(Lit(), "......");
}

TEST_F(Selection, WithNoItemsStillHandsCommandsToTheCurrentState) {
    StartWith({});
    scene.Push({1, 0});
    for (const PadButton button : {PadButton::South, PadButton::East}) scene.Press(button);
    game.CloseGame();
    scene.Press(PadButton::South);
    EXPECT_EQ(controls.calls, "lift drop ");
}

TEST(GamepadActionButton, BlinksOnItsCommandAndLayerEvenWhileDisabled) {
    InputScene scene(R"(
- {name: Horn, GamepadActionButton: {layer: MiniGame, command: BACK, actionEvent: Blink.Click}}
- name: Blink
  Image: {}
  ButtonBlinkEffect: {time: 1, image: ., alphaCurve: [[0, 1], [1, 0]], baseColor: "#ff0000"}
)");
    const Node& blink = scene.Get("Blink");
    scene.Get("Horn").SetActive(false);
    // Right command, wrong layer; the South press below then has the right layer and the wrong
    // command. Neither may blink.
    scene.Press(PadButton::East);
    scene.layers().AddLayer(InputLayer::MiniGame);
    scene.Press(PadButton::South);
    EXPECT_FALSE(blink.active());

    // The alpha falls from 1 to 0 within one second, so it is near 0.5 after half a second, and a
    // further 0.6 seconds go past the end.
    scene.Press(PadButton::East, 0.5);
    EXPECT_TRUE(blink.active());
    EXPECT_EQ(scene.Find<Image>().color.g, 0);
    EXPECT_NEAR(scene.Find<Image>().color.a, 0.5, 0.1);
    scene.Run(0.6);
    EXPECT_FALSE(blink.active());
}

TEST(AxisAsButton, AHeldAxisClicksAtOnceAndThenAfterEachDelay) {
    InputScene scene;
    AxisAsButton left("Horizontal", AxisAsButton::ActiveState::ButtonAndAxisOnDownOrDelay, 0.09f, true, 0.3f);
    std::string clicks;
    // Positive values never click here. The first -1 clicks at once, and the sixth, five frames
    // later, clicks again after the delay. Going back to 0 ends the hold, so -0.3, which just
    // reaches the 0.3 given above, clicks immediately.
    for (const float value : {0.0f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f, -0.3f}) {
        left.UpdateButtonState(value);
        clicks += left.IsClick() ? 'x' : '.';
        scene.Frames();
    }
    EXPECT_EQ(clicks, "..x....x.x");
}

}  // namespace
}  // namespace Tarnwick::Controls
