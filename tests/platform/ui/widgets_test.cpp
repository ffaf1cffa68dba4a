/*
 * Checks the ready-made widgets by pointer and by keys on one shared menu. The tests act through
 * UiScene, collect what the change callbacks report, and compare that with the widget's own state.
 * Time stands still throughout, so input, selection and key repeat have to work on unscaled time.
 */
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/ui/widgets/toggle.h"
#include "tests/platform/ui/ui_scene.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Widgets() { Time::setScale(0); }  // Menus work while the game is paused.

    // The order of the children matters: the column stacks them, and the arrow keys step through
    // them from Play down to Search.
    UiScene scene{R"(
    - name: Menu
      at: [0, 200]
      CanvasGroup: {}
      Layout: Column
      children:
        - {name: Play, UiRect: [400, 60], Image: {}, Button: {}}
        - {name: Locked, UiRect: [400, 60], Image: {}, Button: {interactable: false}}
        - {name: Box, UiRect: [400, 60], Image: {}, Toggle: {tick: Tick}, children: [{name: Tick}]}
        - {name: Volume, UiRect: [400, 60], Image: {}, Slider: {minValue: -1, value: 0}}
        - name: Size
          UiRect: [400, 60]
          Image: {}
          Dropdown: {options: [a, b, c, d, e], visibleRows: 3}
          children: [{name: Caption, Label: ""}]
        - {name: Search, UiRect: [400, 60], Image: {}, TextField: {}, children: [{name: Typed, Label: ""}]})"};
};

TEST_F(Widgets, AButtonAnswersClicksAndSubmitsOnlyWhileUsable) {
    int clicks = 0;
    for (const char* name : {"Play", "Locked"}) scene.Find<Button>(name).onClick.Add([&] { ++clicks; });
    scene.Click(scene.Middle("Locked"));
    // Pressed on Play but released away from it, which is no click.
    scene.Drag(scene.Middle("Play"), {10, 10});
    EXPECT_EQ(clicks, 0);

    scene.Click(scene.Middle("Play"));
    // The click before has selected Play, so the key submits it and makes the count 2.
    scene.Press(Key::Return);
    EXPECT_EQ(clicks, 2);

    // Play is still selected here, so the group alone must stop both the key and the click.
    scene.Find<CanvasGroup>().interactable = false;
    scene.Press(Key::Return);
    scene.Click(scene.Middle("Play"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, TheSelectionStepsRepeatsFollowsLinksAndIsClearedByEmptySpace) {
    auto& play = scene.Find<Button>("Play");
    play.Select();
    // Held for 0.4 seconds the key steps once, past Locked, which cannot be used.
    scene.Press(Key::Down, 0.4);
    EXPECT_EQ(scene.Selected(), "Box");
    // Within 0.56 seconds the step repeats once: Box, Volume, Size.
    scene.Press(Key::Down, 0.56);
    EXPECT_EQ(scene.Selected(), "Size");

    // With only `up` linked, Down leads nowhere. Had it moved on to Box, the Up after it would
    // return to Play instead of reaching Volume.
    play.navigation = {.mode = NavigationMode::Explicit, .up = &scene.Find<Slider>()};
    play.Select();
    scene.Press(Key::Down);
    scene.Press(Key::Up);
    EXPECT_EQ(scene.Selected(), "Volume");
    scene.Click({10, 10});
    EXPECT_EQ(scene.Selected(), "");
}

TEST_F(Widgets, AToggleReportsOnlyChanges) {
    auto& toggle = scene.Find<Toggle>();
    std::vector<bool> changes;
    toggle.onValueChange.Add([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(scene.Get("Tick").active());
    scene.Click(scene.Middle("Box"));
    EXPECT_TRUE(scene.Get("Tick").active());
    // Already on after the click, so this reports nothing.
    toggle.setIsOn(true);
    toggle.setIsOn(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Widgets, ASliderReachesItsEndsExactly) {
    auto& slider = scene.Find<Slider>();
    const Vec2 middle = scene.Middle("Volume");
    // The slider is 400 wide, so 300 from its middle is 100 past the end. The drag also leaves it
    // by 200 in height and must still steer it.
    for (const auto& [offset, value] : {std::pair{300.0f, 1.0f}, {-300.0f, -1.0f}}) {
        scene.Drag(middle, middle + Vec2(offset, 200));
        EXPECT_EQ(slider.value(), value);
    }
    scene.Click(middle + Vec2(100, 0));
    scene.Press(Key::Left);
    // 100 of 400 pixels over a range of 2 is 0.5, and the key takes off a tenth of the range, 0.2.
    EXPECT_NEAR(slider.value(), 0.3, 0.01);
}

TEST_F(Widgets, ADropdownChoosesByPointerOrKeysAndCoversWhatIsBehindIt) {
    auto& dropdown = scene.Find<Dropdown>();
    std::vector<int> changes;
    dropdown.onValueChange.Add([&](int index) { changes.push_back(index); });

    scene.Click(scene.Middle("Size"));
    // Scrolls the list by two rows without choosing. Row names count the visible places, so Row1
    // now holds index 3, "d".
    scene.Drag(scene.Middle("Row2"), scene.Middle("Row0"));
    scene.Click(scene.Middle("Row1"));
    EXPECT_EQ(scene.Find<Label>("Caption").text, "d");

    // Opens the list, goes from 3 up to 1 and chooses it.
    for (const Key key : {Key::Return, Key::Up, Key::Up, Key::Return}) scene.Press(key);
    scene.Click(scene.Middle("Size"));
    // The open list takes this click to close itself, so the toggle behind must stay off.
    scene.Click(scene.Middle("Box"));
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_FALSE(scene.Find<Toggle>().isOn());

    // 99 is brought down to the last index, 4, and reported; the new options then move the value
    // to 0 without a report.
    dropdown.setValue(99);
    dropdown.setOptions({"x"});
    EXPECT_THAT(changes, ElementsAre(3, 1, 4));
    EXPECT_EQ(dropdown.value(), 0);
}

TEST_F(Widgets, ATextFieldTakesTypingWhileSelected) {
    auto& field = scene.Find<TextField>();
    std::vector<std::string> entered;
    field.onEndEdit.Add([&](const std::string& text) { entered.push_back(text); });
    scene.Click(scene.Middle("Search"));
    SimulatedInput::TypeText("kité");
    scene.Frames();
    // Has to remove the whole "é", which is two bytes in UTF-8.
    scene.Press(Key::Backspace);
    scene.Press(Key::Return);
    // Return has ended the editing, so this text must go nowhere.
    SimulatedInput::TypeText("more");
    scene.Frames();
    EXPECT_THAT(entered, ElementsAre("kit"));
    EXPECT_EQ(scene.Find<Label>("Typed").text, "kit");
}

}  // namespace
}  // namespace Platform
