/*
 * Checks the helpers that show a player what is selected or can be used: label colours, animated
 * clips, menu selection and the cursor over a lever. Each test writes its small scene as text,
 * finds the components by node path, changes the selection or the hover state and reads the
 * visible result. Some effects are there as soon as the call returns, while others need frames to
 * pass first, and the tests wait accordingly. The time scale, the input scheme and the selected
 * node are reached through global calls, not through the scene.
 */
#include <gtest/gtest.h>

#include "framework/core/mini_game.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/ui/cursor/cursor_button_helper.h"
#include "framework/ui/play_state.h"
#include "framework/ui/selectors/selector_flimmer.h"
#include "framework/ui/selectors/selector_ui_element.h"
#include "platform/time/time.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick::UI {
namespace {

TEST(SelectionAids, ALabelBrightensWhileTheGameIsPaused) {
    TestScene scene(R"(
- name: Canvas
  Canvas: {}
  children: [{name: Entry, SelectorUIElement: {text: Text, duration: 0.2}, children: [{name: Text, Label: Go}]}]
)");
    auto& entry = scene.Find<HUD::SelectorUIElement>("Canvas/Entry");
    const auto& text = scene.Find<Label>("Canvas/Entry/Text");
    scene.Frames();
    // With the time scale at 0, the colour can change only if the fade runs on unscaled time. Each
    // run of 0.3 seconds outlasts the fade's duration of 0.2, so the exact end colour can be
    // compared.
    Time::setScale(0);
    entry.Select(true);
    scene.Run(0.3);
    EXPECT_EQ(text.color, entry.textOnColor);
    EXPECT_TRUE(entry.selected());
    entry.Select(false);
    scene.Run(0.3);
    EXPECT_EQ(text.color, entry.textOffColor);
    Time::setScale(1);
}

TEST(SelectionAids, AnAnimatedSelectorPlaysAndTintsItsClip) {
    Controls::InputScene scene(R"(
- name: Shell
  FlimmerClipRef: {puppet: {sequences: {dull: {length: 1}, shine: {length: 1}}}, defaultSequence: dull}
  SelectorFlimmer: {flimmerClipRef: ., selectedSequence: shine, deselectedSequence: dull, useMaterialColor: true, selectedColor: '#ffe08a'}
)");
    scene.TakePad();
    scene.Frames();
    auto& shell = scene.Find<SelectorFlimmer>();
    const auto& clip = scene.Find<ClipRefs::FlimmerClipRef>();
    // No frame passes between the call and the check, so Select has to switch the sequence itself
    // and not leave it to a later update. The log line carries the name of the node, Shell.
    shell.Select(true);
    EXPECT_EQ(clip.currentSequenceName(), "shine");
    EXPECT_TRUE(scene.Logged("Flimmer Select Shell"));
    shell.Select(false);
    EXPECT_EQ(clip.currentSequenceName(), "dull");
}

TEST(SelectionAids, AMenuKeepsItsSelectionAndColoursTheChosenLabel) {
    TestScene scene(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Group, PreventDeselectionGroup: {}}
    - name: Play
      Button: {}
      ButtonSelectionCallback: {}
      children: [{name: Text, Label: Play}]
)");
    scene.Frames();
    auto& events = UiEvents::Get();
    const auto& button = scene.Find<Button>("Canvas/Play");
    const auto& text = scene.Find<Label>("Canvas/Play/Text");
    events.Select(&scene.Get("Canvas/Play"));
    scene.Frames();
    EXPECT_EQ(text.color, button.selectedColor);

    // Clearing the selection would leave a pad with nothing to move from. The
    // PreventDeselectionGroup on the canvas has to put the last selected node back by the next
    // frame, and the label must then still wear the button's selected colour.
    events.Select(nullptr);  // a click on empty space
    scene.Frames();
    EXPECT_EQ(events.selected(), &scene.Get("Canvas/Play"));
    EXPECT_EQ(text.color, button.selectedColor);
}

TEST(SelectionAids, AMiniGamesLeverWantsItsCursorOnlyWhileThatGameRunsWithoutTouch) {
    Controls::InputScene scene(R"(
- {name: Game, MiniGame: {}, children: [{name: Lever, CursorButtonHelperMinigame: {command: TALK}}]}
)");
    auto& lever = scene.Find<HUD::CursorButtonHelperMinigame>("Game/Lever");
    auto& game = scene.Find<Components::MiniGame>("Game");
    // Hover stays on for all three rows, so a row's result depends on the game and the scheme
    // alone. TALK needs both a running game and a scheme other than touch; each NONE row breaks
    // one of these two conditions.
    lever.hover = true;
    struct Case {
        bool gameOn;
        InputScheme scheme;
        ActionCommand wish;
    };
    for (const Case& row :
         {Case{false, InputScheme::Mouse, ActionCommand::NONE}, Case{true, InputScheme::Mouse, ActionCommand::TALK},
          Case{true, InputScheme::Touch, ActionCommand::NONE}}) {
        game.gameOn = row.gameOn;
        Play::setScheme(row.scheme);
        EXPECT_EQ(lever.getCursorCommand(), row.wish) << row.gameOn << EnumName(row.scheme);
    }
    lever.ClearHover();
    EXPECT_EQ(lever.getCursorCommand(), ActionCommand::NONE);
}

}  // namespace
}  // namespace Tarnwick::UI
