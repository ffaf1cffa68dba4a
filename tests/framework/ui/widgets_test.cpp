/*
 * Checks faders and the components that link or walk through selectable items. The fades approach
 * their goal by a fixed share of what is left in each frame, so the expected alphas follow from
 * counting frames at the fixed test rate. The group tests build rows of items from text and look
 * at which neighbour is linked or which row glows.
 */
#include <gtest/gtest.h>

#include "framework/ui/selectors/selection_group.h"
#include "framework/ui/selectors/selector.h"
#include "framework/ui/widgets/canvas_group_fader.h"
#include "framework/ui/widgets/fader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/button.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick::UI {
namespace {

TEST(Fader, ReversesWithoutAJumpAndEndsSwitchedOff) {
    TestScene scene("- {name: Shade, SpriteRenderer: {}, Fader: {sprite: ., showColor: '#000000ff'}}");
    auto& fader = scene.Find<Fader>();
    auto& sprite = scene.Find<SpriteRenderer>();
    fader.Show();
    scene.Frames(2);
    // Each frame covers a tenth of the way that is left: 0, 0.1, then 0.1 + 0.09 = 0.19. Hide
    // starts from there, so one frame later the alpha is 0.19 * 0.9 = 0.171; a fade that started
    // over from full would show 0.9.
    EXPECT_NEAR(sprite.color.a, 0.19, 1e-4);
    fader.Hide();
    scene.Frames();
    EXPECT_NEAR(sprite.color.a, 0.171, 1e-4);
    scene.Run(3);
    EXPECT_FALSE(sprite.enabled() || fader.enabled());
}

TEST(CanvasGroupFader, SwitchesInputAtOnceAndKeepsAFadeThatIsUnderWay) {
    TestScene scene("- {name: Panel, CanvasGroup: {alpha: 0}, CanvasGroupFader: {hideOnAwake: true}}");
    auto& group = scene.Find<CanvasGroup>();
    // The panel must not take input while it is hidden, and Show gives input back before the first
    // frame of the fade.
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);
    scene.Find<CanvasGroupFader>().Show();
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);
    scene.Frames();
    scene.Find<CanvasGroupFader>().Show(true);
    // One frame of the first fade gives 0.1. The second Show must leave that value alone, neither
    // jumping to 1 nor starting again from 0.
    EXPECT_NEAR(group.alpha, 0.1, 1e-4);
}

TEST(NavigationGroup, LinksOnlyWhatCanBeUsed) {
    TestScene scene(R"(
- {name: A, Button: {}}
- {name: B, Button: {}, active: false}
- {name: C, Button: {interactable: false}}
- {name: D, Button: {}}
- {name: Group, NavigationGroup: {mode: Horizontal, items: [A, B, C, D]}}
)");
    const auto& links = scene.Find<Button>("A").navigation;
    // B is inactive and C is not interactable, so the link from A passes over both to D. A is the
    // first item and gets no left link, which means the row does not wrap round, and a horizontal
    // group sets no vertical links.
    EXPECT_EQ(links.right, &scene.Find<Button>("D"));
    EXPECT_FALSE(links.left || links.up || links.down);
}

TEST(SelectionGroup, StepsTwiceASecondAndStopsAtTheEnd) {
    Controls::InputScene scene(R"(
- {each: {n: 0..2}, name: Row$n, SelectorSprite: {useGlow: true, glowOnValue: 2, clickEvent: [{Row$n.SetActive: false}]}, SpriteRenderer: {}}
- {name: Group, SelectionGroup: {layer: PointAndClick, defaultSelector: Row0, verticalSelectors: [Row0, Row1, Row2]}}
)");
    const auto glow = [&](const char* row) { return scene.Find<SpriteRenderer>(row).material.GetFloat("_Glow"); };
    EXPECT_EQ(glow("Row0"), 0) << "nothing looks selected under touch";
    scene.TakePad();
    // A push of 0.4 seconds is shorter than the half second between steps, so it moves one row.
    // The 2 seconds below leave time for more steps than there are rows, and the selection must
    // stay on Row2 and not wrap round.
    scene.Push({0, -1}, 0.4);
    EXPECT_EQ(glow("Row1"), 2);
    scene.Push({0, -1}, 2);
    EXPECT_EQ(glow("Row1"), 0);
    // South runs the click event of the selected row, which switches that row off. Row2 going
    // inactive therefore proves where the selection ended.
    scene.Press(PadButton::South);
    EXPECT_FALSE(scene.Get("Row2").active());
}

}  // namespace
}  // namespace Tarnwick::UI
