/*
 * Feeds clicks, drags and drops to hotspots and notes which callbacks answer. Clicks and swipes go
 * through simulated devices, at screen points worked out from world points, and need frames in
 * between to be noticed; the drop is handed straight to the hotspot.
 */
#include "framework/scene/areas/hotspot.h"

#include <gtest/gtest.h>

#include "platform/input/simulated_input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/events/pointer_event.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC::Area {
namespace {

using enum Hotspot::Direction;

Vec2 OnScreen(Vec2 world) {
    return Camera::main()->WorldToScreenPoint({world, 0});
}

TEST(Hotspot, TakesTapsOfTheFirstButtonInFrontOfTheFloor) {
    TestScene scene("stage");
    scene.Run(0.5);
    std::string heard;
    for (Hotspot* hotspot : Scenes::FindAll<Hotspot>()) {
        hotspot->onClick.Add([&](Hotspot& hit) { heard += hit.name() + " "; });
    }
    const auto click = [&](Vec2 world, PointerButton button) {
        // Down and up get two frames apiece, so that the pair is seen as a click and not lost
        // within one frame.
        for (bool down : {true, false}) {
            SimulatedInput::SetMouseButton(OnScreen(world), down, button);
            scene.Frames(2);
        }
    };
    click({-300, 170}, PointerButton::Primary);
    click({-300, 190}, PointerButton::Primary);
    click({300, 100}, PointerButton::Secondary);
    EXPECT_EQ(heard, "Gate Floor ");
    EXPECT_LT(glm::distance(Vec2(scene.Find<Hotspot>("Gate").clickPoint()), OnScreen({-300, 190})), 20);
}

TEST(Hotspot, ALongEnoughDragIsOneSwipe) {
    TestScene scene("stage");
    scene.Run(0.5);
    std::vector<Hotspot::Direction> swipes;
    scene.Find<Hotspot>("Well").onSwipe.Add([&](Hotspot&, Hotspot::Direction way) { swipes.push_back(way); });
    const Vec2 start = OnScreen({300, 100});
    // Drags are given in screen heights. The first, 0.035, is too short to count while 0.05 is
    // enough, and the longer axis decides the direction. The second drag is already 0.1 long at
    // its halfway point and goes on moving, yet must give a single Left.
    for (Vec2 drag : {Vec2(0.035f, 0), Vec2(-0.2f, 0.05f), Vec2(0.02f, 0.2f), Vec2(0, -0.05f)}) {
        const Vec2 way = drag * Screen::size().y;
        SimulatedInput::PressFinger(start);
        for (float part : {0.0f, 0.5f, 0.75f, 1.0f}) {
            SimulatedInput::MoveFinger(start + way * part);
            scene.Frames();
        }
        SimulatedInput::LiftFinger(start + way);
        scene.Frames(2);
    }
    EXPECT_EQ(swipes, (std::vector{Left, Up, Down}));
}

TEST(Hotspot, ADropOfAnythingButAnItemIsARelease) {
    TestScene scene("stage");
    auto& well = scene.Find<Hotspot>("Well");
    int releases = 0;
    well.onUp.Add([&](Hotspot&) { ++releases; });
    PointerEvent drop;
    for (const char* dragged : {"Lane", "Gate/Stand"}) {  // the first has no parent
        drop.dragged = &scene.Get(dragged);
        well.OnDrop(drop);
    }
    EXPECT_EQ(releases, 2);
}

}  // namespace
}  // namespace Tarnwick::PnC::Area
