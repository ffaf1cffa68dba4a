#include "framework/pnc/inventory/inventory_item.h"
#include "framework/ui/hints/hint_manager.h"
#include "framework/ui/hints/hint_view.h"
#include "platform/render/sprite.h"
#include "tests/framework/ui/hud_scene.h"

namespace Tarnwick::Hints {
namespace {

TEST(HintManager, OffersTheFirstHintThatApplies) {
    HudScene scene;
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
    scene.Jump("scene");
    EXPECT_EQ(current(), "none");
    scene.Jump("yard");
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
        const auto hold = [&](double seconds) {
            pad ? scene.Press(PadButton::North, seconds) : scene.Touch("HintButton", seconds);
            scene.Run(0.5);
            return scene.Find<HintView>().showing();
        };
        EXPECT_FALSE(hold(1.4));
        EXPECT_EQ(Play::topLayer(), InputLayer::PointAndClick);
        EXPECT_TRUE(hold(1.7));

        pad ? scene.Press(PadButton::South) : scene.Touch("Cloud");
        scene.Run(0.5);
        EXPECT_FALSE(scene.Find<HintView>().showing());
        EXPECT_EQ(Play::topLayer(), InputLayer::PointAndClick);
        EXPECT_TRUE(scene.Shown("Yard")) << "the closing press must not reach the scene";
    }
}

TEST(HintView, SkipsOnlyOnAFullHold) {
    for (const bool pad : {false, true}) {
        for (const bool fromPopup : {false, true}) {
            for (const double seconds : {1.3, 1.7}) {
                SCOPED_TRACE(fmt::format("pad {}, from the popup {}, {} s", pad, fromPopup, seconds));
                HudScene scene;
                if (pad) scene.TakePad();
                scene.Jump("puzzle");
                if (fromPopup) scene.hud().HintClick();
                scene.Run(0.5);
                pad ? scene.Press(PadButton::LeftShoulder, seconds)
                    : scene.Touch(fromPopup ? "HintSkip" : "SkipButton", seconds);
                scene.Run(0.5);
                EXPECT_EQ(scene.Flag("Solved").happened(), seconds > 1.5);
                EXPECT_EQ(Play::topLayer() == InputLayer::PointAndClick, seconds > 1.5);
            }
        }
    }
}

}  // namespace
}  // namespace Tarnwick::Hints
