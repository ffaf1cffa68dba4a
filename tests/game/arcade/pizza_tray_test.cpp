/*
 * Drags one tray item with a simulated finger and checks where it ends up, in an open game and in
 * a closed one. The fixture shows the popup camera and starts the game first; Drag then maps world
 * positions to screen points through the tray's own camera.
 */
#include "game/minigames/arcade/pizza_tray/pizza_tray.h"

#include <gtest/gtest.h>

#include "framework/presentation/cameras/popup_cam.h"
#include "game/minigames/arcade/pizza_tray/draggable_item.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_player.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::PizzaTray {
namespace {

class Picnic : public testing::Test {
protected:
    Picnic() {
        scene.Find<Tarnwick::Cam::PopupCam>().ShowImmediate();
        tray.StartGame();
    }

    // The offset is in world units from where the napkin is now. The finger jumps there in one
    // move, stays down for the given time and lifts at the same point, so a zero offset makes a
    // tap.
    void Drag(Vec2 by, double seconds) {
        const Vec3 start = napkin.node().position();
        const Vec2 end = tray.cam->WorldToScreenPoint(start + Vec3(by, 0));
        scene.SetFinger(tray.cam->WorldToScreenPoint(start), true);
        SimulatedInput::MoveFinger(end);
        scene.Run(seconds);
        scene.SetFinger(end, false);
    }

    Tarnwick::Controls::InputScene scene{"- include: scenes/park/tray"};
    PizzaTray& tray = scene.Find<PizzaTray>();
    DraggableItem& napkin = *tray.items.front();
};

TEST_F(Picnic, ADragStopsAtTheLimitsAndOnlyATapWobbles) {
    Drag({700, -300}, 0.4);
    EXPECT_EQ(Vec2(napkin.node().localPosition()), Vec2(napkin.limitX.max, napkin.limitY.min));
    EXPECT_FALSE(napkin.clickTween->isPlaying());

    Drag({0, 0}, 0.1);
    EXPECT_TRUE(napkin.clickTween->isPlaying());
}

TEST_F(Picnic, TheHostsResetDoesNotWakeAClosedTray) {
    const Vec3 before = napkin.node().position();
    tray.CloseGame();
    tray.ResetGame();
    Drag({100, 0}, 0.4);
    EXPECT_EQ(napkin.node().position(), before);
}

}  // namespace
}  // namespace Vesk::MiniGames::PizzaTray
