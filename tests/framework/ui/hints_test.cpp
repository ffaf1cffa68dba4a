/*
 * Checks the hints from choice to display: which hint the manager offers, how a full hold opens
 * the popup, how the bulb fills and falls, and how a hold skips a puzzle. Finger and pad are put
 * through the same steps where both can do them. Many tests also compare the top input layer,
 * because a popup that closes, or a hold that fails, must leave the input where it belongs.
 */
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/ui/hints/hint_manager.h"
#include "framework/ui/hints/hint_preview_screen.h"
#include "framework/ui/hints/hint_view.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_rect.h"
#include "tests/framework/ui/hud_scene.h"

namespace Tarnwick::Hints {
namespace {

TEST(HintManager, OffersTheFirstHintThatApplies) {
    HudScene scene;
    // GetHint returns null when no hint applies, which reads here as "none"; otherwise the
    // sprite's key identifies the hint.
    const auto current = [&] {
        const Hint* hint = scene.Find<HintManager>().GetHint();
        return std::string(hint ? hint->sprite->key() : "none");
    };
    auto& key = scene.Find<PnC::Inventory::InventoryItem>();

    EXPECT_EQ(current(), "unlocked");
    key.SetTaken();
    EXPECT_EQ(current(), "star");
    scene.Jump("puzzle");
    EXPECT_EQ(current(), "eye") << "a mini-game's hint ignores its other conditions";
    // The star hint that applied in the yard must not be offered in the cut scene, although the
    // key is still taken.
    scene.Jump("scene");
    EXPECT_EQ(current(), "none");
    scene.Jump("yard");
    // With all three flags on, the outcome still hangs on the key: nothing is offered while it is
    // taken, and the map hint once it is dropped.
    for (const char* flag : {"DoorOpen", "Solved", "MapFound"}) scene.Flag(flag).SetOn();
    EXPECT_EQ(current(), "none");
    key.SetDropped();
    EXPECT_EQ(current(), "map");
}

TEST(HintView, OpensOnAFullHoldAndClosesOnTheNextPress) {
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "finger");
        HudScene scene;
        if (pad) scene.TakePad();
        // The answer is read one second after the release, so it tells whether the popup stayed
        // open and not whether it flashed up during the hold.
        const auto hold = [&](double seconds) {
            pad ? scene.Press(PadButton::North, seconds) : scene.Touch("HintButton", seconds);
            scene.Run(1);
            return scene.Find<HintView>().showing();
        };
        // A full hold lies between these two durations: 0.8 s must leave the popup closed and the
        // input with the scene, and 1.1 s must open it.
        EXPECT_FALSE(hold(0.8));
        EXPECT_EQ(Play::topLayer(), InputLayer::PointAndClick);
        EXPECT_TRUE(hold(1.1));

        pad ? scene.Press(PadButton::South) : scene.Touch("Cloud");
        scene.Run(0.5);
        EXPECT_FALSE(scene.Find<HintView>().showing());
        EXPECT_EQ(Play::topLayer(), InputLayer::PointAndClick);
        EXPECT_TRUE(scene.Shown("Yard")) << "the closing press must not reach the scene";
    }
}

TEST(HintPreviewScreen, ATapLiftsTheBulbAndAHoldAgainFillsOnFromWhereItFell) {
    HudScene scene;
    const auto& bulb = scene.Find<HintPreviewScreen>("HintBulb");
    // This touch lasts only 0.06 s. The bulb is read 0.2 s after it and must already be more than
    // a fifth full, then be gone a second later without having opened the popup.
    scene.Touch("HintButton");
    scene.Run(0.2);
    EXPECT_TRUE(bulb.isShowing());
    EXPECT_GT(bulb.value(), 0.2f) << "a tap must be seen to start the fill";
    scene.Run(1);
    EXPECT_FALSE(bulb.isShowing());
    EXPECT_EQ(Play::topLayer(), InputLayer::PointAndClick);

    // Held for 0.6 s, let go for 0.2 s, held for 0.8 s: had it started again from empty, the bulb would not be full.
    const Vec2 point = UiEvents::Get().PointOn(scene.Get("HintButton")).value();
    // SetFinger is used here because Touch runs three more frames after lifting, which would
    // lengthen the gap. Neither hold is enough alone, as 0.8 s is short of a full one; together
    // they must be, even after what drains away in the 0.2 s between them.
    for (const auto& [down, seconds] : {std::pair(true, 0.6), std::pair(false, 0.2), std::pair(true, 0.8)}) {
        scene.SetFinger(point, down);
        scene.Run(seconds);
    }
    scene.SetFinger(point, false);
    scene.Run(0.5);
    EXPECT_TRUE(scene.Find<HintView>().showing());
}

// The skip's bulb once showed at half the size, just below its button: under the finger that had tapped it.
TEST(HintPreviewScreen, BothBulbsAnswerATapAsLargeAsEachOtherInTheMiddleOfTheScreen) {
    // Takes the box around the four corners in world space, so the scale of any parent is
    // included. The const_cast is there because UiRect::Of wants a mutable node, while the corners
    // are only read.
    const auto size = [](const Node& node) {
        const auto corners = UiRect::Of(const_cast<Node&>(node)).worldCorners();
        Vec2 low(corners[0]), high(corners[0]);
        for (const Vec3& corner : corners) {
            low = glm::min(low, Vec2(corner));
            high = glm::max(high, Vec2(corner));
        }
        return high - low;
    };
    std::optional<Vec2> hintSize;
    for (const auto& [button, bulbName] : {std::pair("HintButton", "HintBulb"), std::pair("SkipButton", "SkipBulb")}) {
        SCOPED_TRACE(button);
        HudScene scene;
        // The puzzle is the state in which the hint and skip buttons are both shown.
        scene.Jump("puzzle");
        const auto& bulb = scene.Find<HintPreviewScreen>(bulbName);
        scene.Touch(button);
        scene.Run(0.2);
        ASSERT_TRUE(bulb.isShowing());
        EXPECT_GT(bulb.value(), 0.2f);
        const Vec2 drawn = size(bulb.node());
        // The first pass stores the hint bulb's size and compares it with itself; the real
        // comparison is made in the second pass, with the skip bulb.
        if (!hintSize) hintSize = drawn;
        EXPECT_NEAR(drawn.y, hintSize->y, 1);
        const Vec2 middle = UiRect::Of(const_cast<Node&>(bulb.node())).screenCenter().value();
        // A tolerance of 0.25 around 0.5 accepts the middle half of the screen's width.
        EXPECT_NEAR(middle.x / static_cast<float>(Screen::width()), 0.5f, 0.25f);
    }
}

TEST(HintView, SkipsOnlyOnAFullHoldAndKeepsThePopupOtherwise) {
    for (const bool pad : {false, true}) {
        for (const bool fromPopup : {false, true}) {
            // A tap, a hold that falls short and a full hold. With two devices and two starting
            // points this gives twelve runs, each in a fresh scene because a skip solves the
            // puzzle for good.
            for (const double seconds : {0.06, 0.7, 1.2}) {
                SCOPED_TRACE(fmt::format("pad {}, from the popup {}, {} s", pad, fromPopup, seconds));
                HudScene scene;
                if (pad) scene.TakePad();
                scene.Jump("puzzle");
                // Read before the popup can open, since this is the layer that must be back on top
                // after a short press made outside the popup.
                const InputLayer puzzle = Play::topLayer();
                // Opens the popup directly, without a hold, and the half second after it lets the
                // popup settle before its own skip button is touched.
                if (fromPopup) scene.hud().HintClick();
                scene.Run(0.5);
                // The pad has one button for both cases, whereas a finger has to use the popup's
                // skip button when the popup is open.
                pad ? scene.Press(PadButton::LeftShoulder, seconds)
                    : scene.Touch(fromPopup ? "HintSkip" : "SkipButton", seconds);
                scene.Run(1);
                const bool skipped = seconds > 1;
                EXPECT_EQ(scene.Flag("Solved").happened(), skipped);
                // A full hold solves the puzzle, closes the popup if there is one and returns the
                // input to the scene. A shorter one must change nothing.
                const bool popupStays = fromPopup && !skipped;
                EXPECT_EQ(scene.Find<HintView>().showing(), popupStays);
                EXPECT_EQ(Play::topLayer(), skipped      ? InputLayer::PointAndClick
                                            : popupStays ? InputLayer::HintsPopup
                                                         : puzzle);
            }
        }
    }
}

}  // namespace
}  // namespace Tarnwick::Hints
