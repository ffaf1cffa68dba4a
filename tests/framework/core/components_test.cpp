/*
 * Exercises small independent components and services, mostly by declaring them in a scene,
 * running it for a chosen time and reading positions, scales and active flags. Expected values
 * come from the numbers in the scene text, so changing a speed or duration there means working
 * them out again. Pausing and the debug speed-up need a running game and use Story instead. Other
 * cases cover films, store services and scene changes called from a button.
 */
#include <set>

#include "framework/core/components/oscilator.h"
#include "framework/core/components/video_players.h"
#include "framework/core/pauser.h"
#include "framework/core/services/stores/play_station.h"
#include "framework/core/settings/editor_settings.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/settings/inert_settings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/video/video_player.h"
#include "tests/framework/story.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;

TEST(Pauser, ResumesOnlyWhatItPaused) {
    Story story;
    story.Enter(Level::Forest);
    // The first round pauses a playing timeline, the second a stopped one, and lifting the pause
    // must restore just that. Pausing twice checks that the second call does not forget what was
    // playing before the first.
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
    // The reference turns false once its node is destroyed, which is how the end of the test sees
    // that Puff has gone.
    const Ref puff = &scene.Get("Puff");
    // Puff starts shrinking at 3 - 1 = 2 s, so it is full size at 1.9 s, about half at 2.5 s and
    // gone at 3.1 s. Pop has no shrinking time: at 1 s it takes its target size of 0.5 straight
    // away and is switched off, but stays in the scene.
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
    // The bounds end at x = 100, which the cloud reaches after 1 s at speed 100. It is put back at
    // Start, x = -90, and covers about 50 more in the remaining half second, ending near -40.
    EXPECT_NEAR(scene.Get("Cloud").position().x, -41, 3);
    // An exact match means the shadow is placed after the cloud has moved in the same frame;
    // otherwise it would trail by one step.
    EXPECT_EQ(scene.Get("Shadow").position(), scene.Get("Cloud").position() + Vec3(0, -50, 0));
    // Moon is a child of the cloud, so holding its place in the world means undoing the parent's
    // movement.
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
    // The curve's peak of 1 times the multiplier 40 lifts the buoy from 100 to about 140.
    EXPECT_NEAR(scene.Get("Buoy").position().y, 140, 3);
    scene.Run(0.5);
    // Once the hop is over the height is exactly the authored one, with nothing left over, while x
    // still follows the sway of 10 times the sine of the time.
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
    // A failed load must end like a finished film, with the scene switched on and the black screen
    // off, or the player would be left looking at black.
    EXPECT_TRUE(scene.Get("Stage").active());
    EXPECT_FALSE(scene.Get("Black").active());
}

TEST(TimeKeyboard, ThreeFingersHurryTheGameOnlyInDebugModeAndNeverInAPause) {
    Story story;
    Scenes::Instantiate(Data::Parse("{name: Hurry, TimeKeyboard: {}}"));
    // Three fingers are held from here on, and the scale stays 1 until debug mode is switched on.
    for (int finger = 0; finger < 3; ++finger) SimulatedInput::PressFinger({100, 100}, finger);
    story.Run(1);
    EXPECT_EQ(Time::scale(), 1);

    Settings::GameSettings::S()->debugModeIsActive = true;
    story.Run(1);
    EXPECT_NEAR(Time::scale(), 3, 0.1);
    // Two fingers remain, which is too few, so the scale drops back to 1.
    SimulatedInput::LiftFinger({100, 100}, 2);
    story.Frames(2);
    EXPECT_EQ(Time::scale(), 1);

    // A scale of zero is a pause. The component must not put it back to 1, as it did a moment ago
    // when the finger was lifted.
    Time::setScale(0);
    story.Frames(2);
    EXPECT_EQ(Time::scale(), 0);
}

TEST(VideoPlayers, AFilmHidesTheSceneUntilItsEndAndTheLastIsFollowedByTheFirst) {
    TestScene scene(R"(
- {name: Stage, active: false}
- {name: Black}
- name: Cinema
  Camera: {}
  VideoPlayer: {}
  VideoPlayerController: {clips: [opening, opening], i: 1, blackScreen: Black, ObjectsInTheScene: Stage}
)");
    // Gives the active flags in the order camera, black screen, scene, so that one comparison
    // covers the whole changeover.
    const auto shown = [&] {
        return std::array{scene.Get("Cinema").active(), scene.Get("Black").active(), scene.Get("Stage").active()};
    };
    scene.Run(1);
    // While the film plays the scene stays hidden; when it ends all three flags turn over, and the
    // film's own node goes inactive too.
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    ASSERT_TRUE(scene.RunUntil([&] { return !scene.Find<VideoPlayer>().isPlaying(); }));
    EXPECT_THAT(shown(), ElementsAre(false, false, true));

    auto& controller = scene.Find<Utils::VideoPlayerController>();
    // The controller began at i = 1, the last of two clips, so the next index wraps to 0. A
    // playing time of 1 s after one second shows that the clip began from its start.
    controller.PlayNext();
    scene.Run(1);
    EXPECT_EQ(controller.i, 0);
    EXPECT_NEAR(scene.Find<VideoPlayer>().time(), 1, 0.05);
}

TEST(Props, SetThemselvesUpAsTheSceneStarts) {
    TestScene scene(R"(
- {name: Desktop, ActiveByDevice: {mobile: false}}
- {name: Phone, ActiveByDevice: {}}
- {name: Divider, at: [5, 5], Separator: {}}
- {name: River, SpriteRenderer: {}, TextureOffsetAnimation: {speed: [1, 1], speedFactor: 3}}
- {name: Trinket, SpriteRenderer: {}, SpriteRandomizer: [common/kite#star2, common/kite#glow]}
)");
    // Taken before the scene runs, because the separator renames its node to 22 dashes and a
    // search for "Divider" would then fail.
    const Node& divider = scene.Get("Divider");
    scene.Run(1);
    EXPECT_FALSE(scene.Get("Desktop").active());
    EXPECT_TRUE(scene.Get("Phone").active());
    EXPECT_EQ(divider.name(), std::string(22, '-'));
    EXPECT_EQ(divider.position(), Vec3(0));
    // After one second a speed of 1, 1 gives an offset of 3, 1: across it is tripled, down it is
    // not.
    const Vec2 slid = scene.Find<SpriteRenderer>("River").material.textureOffset;
    EXPECT_LT(glm::distance(slid, Vec2(3, 1)), 0.1f) << "the factor applies across only";

    std::set<const Sprite*> pictures;
    // A clone picks its picture anew. If both are equally likely, 20 clones agree by chance about
    // once in 500,000 runs.
    for (int copy = 0; copy < 20; ++copy)
        pictures.insert(scene.Get("Trinket").Clone().Get<SpriteRenderer>()->sprite.get());
    EXPECT_EQ(pictures.size(), 2U);
}

TEST(Stores, TheirPlacesLoadAndOnlyTheFirstNetworkManagerOutlivesItsScene) {
    TestScene scene(R"(
- {name: Savers, PhoneCloudSaver: {}, SteamCloudSaver: {}, SwitchSave: {}}
- {name: Client, GalaxyManager: {clientID: id, clientSecret: secret}, StatsAndAchievements: {}}
- {name: Idle, TestConfig: {}, Payloader: {}, EmptySceneScript: {}, EditorSettings: {editorTimelineSync: true}}
- {name: Screen, SetResolution: {text: Note, screenCurrentResolutionWidth: 1600}, children: [{name: Note, Label: Full}]}
- {each: {name: [First, Second]}, name: $name, PSNManager: {}}
)");
    scene.Frames(2);
    EXPECT_FALSE(Settings::EditorSettings::instance()->EditorSync()) << "only an editor heeds it";
    EXPECT_EQ(scene.Find<Label>("Screen/Note").text, "Full") << "the resolution's place changes nothing";
    EXPECT_TRUE(scene.Find<Settings::SetResolution>().resolutions.empty());
    // Second has to give way to First within the first scene, and Third after arriving with a new
    // one, so First is the only manager found at the end.
    scene.Load("- {name: Third, PSNManager: {}}");
    scene.Frames(2);
    EXPECT_THAT(Scenes::FindAll<PlayStation::PSNManager>(),
                ElementsAre(scene.Get("First").Get<PlayStation::PSNManager>()));
}

TEST(EventsFunctionalityExtended, ASceneEventChangesTheSceneByNameOrNumber) {
    // The same event component takes a scene by its name or by its number, 1 standing for the
    // transition scene. The change need not be finished when onClick returns, so the test waits
    // for the active scene's name.
    for (const auto& [call, reached] : {std::pair{"{call: Jobs.ContinueToScene, with: story/menu}", "story/menu"},
                                        {"{call: Jobs.ContinueToSceneAsync, with: 1}", "transition"}}) {
        TestScene scene(
            fmt::format("- {{name: Jobs, EventsFunctionalityExtended: {{}}, Button: {{onClick: {}}}}}", call));
        scene.Find<Button>().onClick();
        EXPECT_TRUE(scene.RunUntil([name = reached] { return Scenes::active().name() == name; })) << call;
    }
}

}  // namespace
}  // namespace Tarnwick
