#include "framework/core/components/oscilator.h"
#include "framework/core/pauser.h"
#include "framework/core/settings/game_settings.h"
#include "tests/framework/story.h"

namespace Tarnwick {
namespace {

TEST(Pauser, ResumesOnlyWhatItPaused) {
    Story story;
    story.Enter(Level::Forest);
    for (const bool playing : {true, false}) {
        if (!playing) story.timeline().Stop();
        Utils::Pauser::Pause(true);
        Utils::Pauser::Pause(true);
        EXPECT_FALSE(story.timeline().isPlaying());
        Utils::Pauser::Pause(false);
        EXPECT_EQ(story.timeline().isPlaying(), playing);
    }
}

TEST(LateDestroy, ShrinksAtTheEndOfItsTimeAndThenGoes) {
    TestScene scene(R"(
- {name: Puff, LateDestroy: {destoryAfter: 3, minimizeTime: 1}}
- {name: Pop, LateDestroy: {destoryAfter: 1, minimizeTime: 0, targetSize: 0.5, disableInsteadOfDestroy: true}}
)");
    const Ref puff = &scene.Get("Puff");
    scene.Run(1.9);
    EXPECT_EQ(puff->localScale().x, 1);
    EXPECT_EQ(scene.Get("Pop").localScale().x, 0.5f);
    EXPECT_FALSE(scene.Get("Pop").active());
    scene.Run(0.6);
    EXPECT_NEAR(puff->localScale().x, 0.5, 0.05);
    scene.Run(0.6);
    EXPECT_FALSE(puff);
}

TEST(Movers, DriftWrapFollowAndHoldStill) {
    TestScene scene(R"(
- {name: Sky, BoxCollider: {size: [200, 200, 10]}}
- {name: Start, at: [-90, 0]}
- name: Cloud
  Mover: {speed: [100, 0], bounds: Sky, spawnPoint: Start}
  children: [{name: Moon, at: [5, 5], LockPosition: {}}]
- {name: Shadow, BindPosition: {anchor: Cloud, offset: [0, -50]}}
)");
    scene.Run(1.5);
    EXPECT_NEAR(scene.Get("Cloud").position().x, -41, 3);
    EXPECT_EQ(scene.Get("Shadow").position(), scene.Get("Cloud").position() + Vec3(0, -50, 0));
    EXPECT_NEAR(scene.Get("Moon").position().x, 5, 0.01);
}

TEST(Oscilator, AHopRidesOnTheSwayAndEnds) {
    TestScene scene(R"(
- name: Buoy
  at: [0, 100]
  Oscilator: {axisX: true, speed: 1, amplitude: 10, impulseCurve: [[0, 0], [0.5, 1], [1, 0]], impulseMultiplier: 40}
)");
    scene.Frames();
    scene.Find<Utils::Oscilator>().Impulse();
    scene.Run(0.3);
    EXPECT_NEAR(scene.Get("Buoy").position().y, 140, 3);
    scene.Run(0.5);
    EXPECT_EQ(scene.Get("Buoy").position().y, 100);
    EXPECT_NEAR(scene.Get("Buoy").position().x, 10 * std::sin(Time::now()), 0.01);
}

TEST(VideoPlayers, AVideoThatCannotBeLoadedStillRevealsTheScene) {
    TestScene scene(R"(
- {name: Stage, active: false}
- {name: Black}
- name: Film
  VideoPlayer: {}
  AddressableVideoPlayer: {videoClipRef: no_such_film, blackScreen: Black, ObjectsInTheScene: Stage}
)");
    scene.Frames(2);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("no_such_film"));
    EXPECT_TRUE(scene.Get("Stage").active());
    EXPECT_FALSE(scene.Get("Black").active());
}

TEST(TimeKeyboard, ThreeFingersHurryTheGameOnlyInDebugModeAndNeverInAPause) {
    Story story;
    Scenes::Instantiate(Data::Parse("{name: Hurry, TimeKeyboard: {}}"));
    for (int finger = 0; finger < 3; ++finger) SimulatedInput::PressFinger({100, 100}, finger);
    story.Run(1);
    EXPECT_EQ(Time::scale(), 1);

    Settings::GameSettings::S()->debugModeIsActive = true;
    story.Run(1);
    EXPECT_NEAR(Time::scale(), 3, 0.1);
    SimulatedInput::LiftFinger({100, 100}, 2);
    story.Frames(2);
    EXPECT_EQ(Time::scale(), 1);

    Time::setScale(0);
    story.Frames(2);
    EXPECT_EQ(Time::scale(), 0);
}

}  // namespace
}  // namespace Tarnwick
