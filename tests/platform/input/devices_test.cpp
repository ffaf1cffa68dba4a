/*
 * Feeds simulated fingers, mouse, keys and pads into a scene and reads what Input and the mapping
 * report. The simulated events only wait in a queue until a frame runs, so each test sends events,
 * calls Frames and then looks. A frame shows at most one change of a button, which spreads a quick
 * press and release over two frames. States such as pressed, released and typed text last for one
 * frame only.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/input/simulated_input.h"
#include "platform/render/screen.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using namespace SimulatedInput;

void ExpectNear(Vec2 actual, Vec2 wanted) {
    EXPECT_LT(glm::distance(actual, wanted), 0.01f) << actual.x << ", " << actual.y;
}

TEST(Devices, ATapWithinOneFrameIsSeenAsAPressAndThenAReleaseEachAtItsOwnPlace) {
    for (const bool finger : {true, false}) {
        TestScene scene;
        if (finger) {
            PressFinger({100, 50});
            LiftFinger({300, 600});
        } else {
            SetMouseButton({100, 50}, true);
            MoveMouse({300, 600});
            SetMouseButton({300, 600}, false);
        }
        scene.Frames();
        EXPECT_TRUE(Input::pointerButton().pressed && Input::pointerButton().held);
        // The pointer has already moved on by the time the frame runs, but the press must be seen
        // where it happened.
        ExpectNear(Input::pointerPosition(), {100, 50});

        scene.Frames();
        EXPECT_TRUE(Input::pointerButton().released && !Input::pointerButton().held);
        ExpectNear(Input::pointerPosition(), {300, 600});

        scene.Frames();
        EXPECT_FALSE(Input::pointerButton().released);
        // A lifted finger leaves no pointer behind, while a mouse is still there after its button
        // is let go.
        EXPECT_EQ(Input::pointerIsPresent(), !finger);
        EXPECT_EQ(Input::mouseInUse(), !finger);
    }
}

TEST(Devices, AFloodOfTapsDoesNotHoldUpWhatComesAfterIt) {
    for (const char* device : {"finger", "mouse", "key"}) {
        TestScene scene;
        // Shown one by one, 600 taps would take 1200 frames, two for each. Most of them have to be
        // dropped for the follower to be seen in time.
        for (int tap = 0; tap < 600; ++tap) {
            // Compared as text, since comparing the bare pointers would compare addresses.
            if (device == std::string_view("finger")) {
                PressFinger({100, 50});
                LiftFinger({100, 50});
            } else if (device == std::string_view("mouse")) {
                SetMouseButton({100, 50}, true);
                SetMouseButton({100, 50}, false);
            } else {
                SetKey(Key::Space, true);
                SetKey(Key::Space, false);
            }
        }
        // What the flood is followed by: a tap elsewhere, or another key.
        if (device == std::string_view("key")) {
            SetKey(Key::Escape, true);
            SetKey(Key::Escape, false);
        } else if (device == std::string_view("finger")) {
            PressFinger({900, 600});
            LiftFinger({900, 600});
        } else {
            MoveMouse({900, 600});
            SetMouseButton({900, 600}, true);
            SetMouseButton({900, 600}, false);
        }

        int presses = 0;
        int frames = 0;
        bool followerSeen = false;
        // Stops on the frame that shows the follower, after counting it. The limit of 12 lies
        // above the 9 allowed below, so a slight delay is reported with its true count.
        for (; frames < 12 && !followerSeen; ++frames) {
            scene.Frames();
            const bool isKey = device == std::string_view("key");
            const ButtonState flooded = isKey ? Input::key(Key::Space) : Input::pointerButton();
            // For finger and mouse the follower's own press is counted as well; for keys only
            // Space is.
            presses += flooded.pressed ? 1 : 0;
            followerSeen = isKey ? Input::key(Key::Escape).pressed
                                 : flooded.pressed && glm::distance(Input::pointerPosition(), Vec2(900, 600)) < 1;
        }
        EXPECT_TRUE(followerSeen) << device;
        EXPECT_LE(frames, 9) << device;
        EXPECT_GE(presses, 3) << device << ": the latest taps of the flood are still seen, one by one";

        // The follower was seen going down, and its release needs a frame more.
        scene.Frames(2);
        EXPECT_FALSE(Input::key(Key::Space).held || Input::pointerButton().held) << device << " ends up let go";
        EXPECT_EQ(Input::fingerCount(), 0) << device;
    }
}

TEST(Devices, ScreenPointsStartBottomLeft) {
    TestScene scene;
    // Window points count down from the top left, so their origin is at full height on the screen.
    ExpectNear(Screen::FromWindowPoint({0, 0}), {0, Screen::size().y});
}

TEST(Devices, OnlyTheFirstFingerDrivesThePointer) {
    TestScene scene;
    PressFinger({100, 100}, 0);
    // A frame in between settles which finger was first.
    scene.Frames();
    PressFinger({500, 500}, 1);
    scene.Frames();
    EXPECT_EQ(Input::fingerCount(), 2);

    LiftFinger({500, 500}, 1);
    scene.Frames();
    EXPECT_EQ(Input::fingerCount(), 1);
    // Lifting the second finger must neither let go of the button nor move the pointer to where it
    // was.
    EXPECT_TRUE(Input::pointerButton().held);
    ExpectNear(Input::pointerPosition(), {100, 100});
}

TEST(Devices, TypedTextLastsOneFrame) {
    TestScene scene;
    TypeText("kite é");
    SetKey(Key::Backspace, true);
    scene.Frames();
    EXPECT_EQ(Input::typedText(), "kite é");
    EXPECT_EQ(Input::typedKeys().size(), 1U);
    scene.Frames();
    // A frame without typing clears both, so text has to be taken in the frame that reports it.
    EXPECT_TRUE(Input::typedText().empty() && Input::typedKeys().empty());
}

TEST(Devices, JitterDoesNotChangeTheLastActiveControllerAndUnpluggingClearsIt) {
    TestScene scene;
    const InputMapping& mapping = InputMapping::Get();
    // Optional, so that the pad can be unplugged in the middle of the test by destroying it.
    std::optional<Pad> pad(std::in_place);
    MoveMouse({200, 200});
    scene.Frames();
    pad->SetStick({0.3f, 0});
    scene.Frames();
    // A stick at 0.3 is taken for drift and does not win over the mouse.
    EXPECT_EQ(mapping.lastActiveController()->type, ControllerType::Mouse);

    pad->SetStick({0, 1});
    scene.Frames();
    EXPECT_FLOAT_EQ(InputPlayer::Find()->axis("MoveVertical"), 1);
    // One pixel is too little for the mouse to take over from the stick.
    MoveMouse({201, 200});
    scene.Frames();
    EXPECT_EQ(mapping.lastActiveController()->type, ControllerType::Joystick);

    pad.reset();
    scene.Frames();
    // The last controller becomes none and does not fall back to the mouse. The stick was still
    // pushed when it vanished, so its axis must be set to 0 as well.
    EXPECT_EQ(mapping.lastActiveController(), nullptr);
    EXPECT_EQ(InputPlayer::Find()->axis("MoveVertical"), 0);
}

TEST(Devices, TheMouseTakesOverAtTheSameShareOfTheScreenAtEverySize) {
    for (const auto& [width, height] : {std::pair{480, 270}, {3840, 2160}}) {
        TestScene scene({}, TestScene::Options(width, height));
        const InputMapping& mapping = InputMapping::Get();
        Pad pad;
        const Vec2 start(width / 2.0f, height / 2.0f);
        MoveMouse(start);
        scene.Frames();
        // The distances are shares of the height: 0.004 is about 1 pixel of 270 but 9 of 2160, and
        // 0.012 is about 3 and 26. A limit in pixels could not suit both sizes.
        for (const auto& [heights, mouse] : {std::pair{0.004f, false}, {0.012f, true}}) {
            // Makes the pad the last active controller, then lets go of the stick so that it does
            // not compete with the mouse.
            pad.SetStick({0, 1});
            scene.Frames();
            pad.SetStick({0, 0});
            scene.Frames();
            MoveMouse(start + Vec2(heights * height, 0));
            scene.Frames();
            EXPECT_EQ(mapping.lastActiveController()->type == ControllerType::Mouse, mouse)
                << heights << " screen heights at " << width << "x" << height;
            // Back to the start, so that the next distance is measured from the same point.
            MoveMouse(start);
            scene.Frames();
        }
    }
}

}  // namespace
}  // namespace Platform
