/*
 * Runs a small scene in simulated windows and checks where the picture lands, which colours the
 * captured pixels have and which presses reach the game. The scene text sets a narrowest and a
 * widest shape, so a window outside that range gets bars and one inside it is filled. Directions
 * differ: window points and bitmap rows count down from the window's top, while screen points
 * count up from the picture's lower left corner. The tests run frames after simulated input before
 * they read its effect.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/simulated_input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "tests/support/pixels.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using namespace SimulatedInput;

/// The game's shapes, from 4:3 to 2.4, with dark blue bars, and a camera that paints its whole view red.
constexpr std::string_view kScene = R"(
- {name: Screen, ScreenShapes: {narrowest: 1.33333, widest: 2.4, bars: '#1b1d3a'}}
- {name: Eye, at: [0, 0, -100], Camera: {size: 50, background: '#ff0000'}}
)";

TEST(ScreenShapes, AWindowOfAnotherShapeShowsThePictureAtTheNearestShapeBetweenBars) {
    struct Case {
        int width, height;
        Rect picture;
    };
    // Each rectangle is x, y, width and height from the window's lower left corner. A window that
    // is too tall keeps its width: 480 / 1.33333 gives a height of 360 and bars of (880 - 360) / 2
    // = 260. One that is too wide keeps its height: 1000 * 2.4 gives a width of 2400 and bars of
    // 800.
    for (const auto& [width, height, picture] : {Case{480, 880, {0, 260, 480, 360}},
                                                 {900, 900, {0, 112, 900, 675}},
                                                 {1024, 768, {0, 0, 1024, 768}},
                                                 {1280, 720, {0, 0, 1280, 720}},
                                                 {2560, 1080, {0, 0, 2560, 1080}},
                                                 {4000, 1000, {800, 0, 2400, 1000}}}) {
        TestScene scene(kScene, TestScene::Options(width, height));
        scene.Frames();
        EXPECT_EQ(Screen::picture(), picture) << width << "x" << height;
        EXPECT_EQ(Screen::size(), picture.size());
        EXPECT_EQ(Camera::main()->pixelRect(), (Rect{0, 0, picture.width, picture.height}));
        EXPECT_EQ(Screen::currentMode().width, width);

        const Bitmap shot = Screen::Capture();
        ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(width, height));
        // Bitmap rows count from the top, so y is turned over: at 900 x 900 the picture starts at
        // row 900 - (112 + 675) = 113. The 225 spare rows are odd, so the upper bar gets one more
        // than the lower.
        const auto top = static_cast<int>(height - picture.max().y);
        const auto left = static_cast<int>(picture.x);
        EXPECT_THAT(shot.at(width / 2, height / 2), LooksLike(255, 0, 0));
        EXPECT_THAT(shot.at(left, top), LooksLike(255, 0, 0));
        EXPECT_THAT(shot.at(left + static_cast<int>(picture.width) - 1, height - 1 - static_cast<int>(picture.y)),
                    LooksLike(255, 0, 0));
        // Without a bar above, top - 1 would lie outside the bitmap.
        if (top > 0) {
            EXPECT_THAT(shot.at(width / 2, top - 1), LooksLike(0x1b, 0x1d, 0x3a));
            EXPECT_THAT(shot.at(width / 2, height - 1), LooksLike(0x1b, 0x1d, 0x3a));
        }
        if (left > 0) {
            EXPECT_THAT(shot.at(left - 1, height / 2), LooksLike(0x1b, 0x1d, 0x3a));
            EXPECT_THAT(shot.at(width - 1, height / 2), LooksLike(0x1b, 0x1d, 0x3a));
        }
    }
}

TEST(ScreenShapes, APressOnABarReachesNothingAndOneInThePictureLandsWhereItIsDrawn) {
    // 480 x 880: a picture 360 high, with bars of 260 above and below. Screen points start at the picture's corner.
    TestScene scene(kScene, TestScene::Options(480, 880));
    scene.Frames();
    // Window y grows downwards, so 260 is the picture's upper edge, 360 in screen points, and 620
    // is its lower edge, 0.
    EXPECT_EQ(Screen::FromWindowPoint({0, 260}), Vec2(0, 360));
    EXPECT_EQ(Screen::FromWindowPoint({480, 620}), Vec2(480, 0));

    for (const bool finger : {true, false}) {
        // The same press, move and release, by a finger or by the mouse's button.
        const auto press = [finger](Vec2 at, bool down) {
            if (finger) {
                down ? PressFinger(at) : LiftFinger(at);
            } else {
                SetMouseButton(at, down);
            }
        };
        // A negative y lies in the bar below the picture. The press is dropped whole: its release
        // at y 50, inside the picture, must not count either.
        press({100, -50}, true);
        scene.Frames(2);
        EXPECT_FALSE(Input::pointerButton().held) << "finger " << finger;
        press({100, 50}, false);
        scene.Frames(2);
        EXPECT_FALSE(Input::pointerButton().released) << "finger " << finger;

        press({100, 50}, true);
        scene.Frames();
        EXPECT_TRUE(Input::pointerButton().pressed) << "finger " << finger;
        EXPECT_LT(glm::distance(Input::pointerPosition(), Vec2(100, 50)), 0.01f);
        // Dragged onto a bar, it stays at the picture's edge.
        finger ? MoveFinger({120, 500}) : MoveMouse({120, 500});
        scene.Frames();
        EXPECT_LT(glm::distance(Input::pointerPosition(), Vec2(120, 360)), 0.01f);
        // This press began in the picture, so its release counts even over a bar.
        press({120, 500}, false);
        scene.Frames();
        EXPECT_TRUE(Input::pointerButton().released) << "finger " << finger;
        scene.Frames();
    }
}

}  // namespace
}  // namespace Platform
