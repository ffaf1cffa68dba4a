/*
 * Plays a lesson card through its three sequences and checks the two ways it can end: the game
 * reporting it as read, or a tap on its picture. The fixture starts the PlayLesson routine on the
 * card, and the tests then only flip `read` or move a simulated finger and let time pass. Waiting
 * times follow from the sequence lengths in the fixture's scene.
 */
#include "framework/presentation/clips/lesson.h"

#include <gtest/gtest.h>

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/render/camera.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick::ClipRefs {
namespace {

/// A card whose first pass lasts a second and whose other passes half a second.
class Lesson : public testing::Test {
protected:
    // The routine asks through the lambda, so a test can change `read` at any later moment.
    // Capturing `this` holds as long as the fixture lives.
    Lesson() {
        card.Start(PlayLesson(&card, "first", "again", "out", [this] { return read; }));
        scene.Frames(2);
    }

    Vec2 OnScreen(Vec3 point) const { return Vec2(camera.WorldToScreenPoint(point)); }

    void Tap(Vec2 where) {
        scene.SetFinger(where, true);
        scene.SetFinger(where, false);
    }

    // Has to stay declared before `camera` and `card`: members are initialised in this order, and
    // both references are looked up in the scene.
    Controls::InputScene scene{R"(
- {name: Camera, tag: MainCamera, at: [0, 0, -1000], Camera: {}}
- name: Card
  FlimmerClipRef:
    hideOnStart: true
    puppet:
      art: sea_up/props#lesson
      sequences: {first: {length: 1}, again: {length: 0.5}, out: {length: 0.2}}
)"};
    Camera& camera = scene.Find<Camera>();
    FlimmerClipRef& card = scene.Find<FlimmerClipRef>("Card");
    bool read = false;
};

TEST_F(Lesson, StaysOverManyPassesUntilTheGameSaysItIsRead) {
    // One second of first leaves about 19 s, some 38 passes of again at 0.5 s, so no limit on the
    // passes may end the lesson.
    scene.Run(20);
    EXPECT_FALSE(card.isHidden());
    EXPECT_EQ(card.currentSequenceName(), "again");

    read = true;
    // A tenth of a second is shorter than a pass of again, so out cannot have waited for the pass
    // to finish. The 0.3 s after it cover the 0.2 s of out.
    scene.Run(0.1);
    EXPECT_EQ(card.currentSequenceName(), "out") << "it goes in the middle of a pass";
    scene.Run(0.3);
    EXPECT_TRUE(card.isHidden());
}

TEST_F(Lesson, GoesOnATapOnItsPictureAndOnNoOtherTap) {
    const Vec3 middle = card.node().position();
    // A point 2000 units to the right lies off the picture. The same gesture is then made on the
    // middle, so only the place of the tap can explain the different outcome.
    Tap(OnScreen(middle + Vec3(2000, 0, 0)));
    scene.Run(3);
    EXPECT_FALSE(card.isHidden()) << "a tap beside it";

    Tap(OnScreen(middle));
    scene.Run(0.5);
    EXPECT_TRUE(card.isHidden());
}

}  // namespace
}  // namespace Tarnwick::ClipRefs
