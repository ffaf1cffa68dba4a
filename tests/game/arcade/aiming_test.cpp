/*
 * Checks how a swipe, a pad press or a pull on a sling is turned into one of several interactions.
 * The first test of each game asks the component directly for an index, and an empty index means
 * that nothing is launched. The later ones go through the scene, with finger input, the log or the
 * particles that draw the aim. The limits lie between neighbouring rows of the case tables, so a
 * changed threshold shows as a different index or throw.
 */
#include <gtest/gtest.h>

#include "framework/pnc/interactions/interaction.h"
#include "game/minigames/arcade/sling/aim_renderer.h"
#include "game/minigames/arcade/sling/mouse_and_game_pad_sling_control.h"
#include "game/minigames/arcade/throw_ball/throw_ball.h"
#include "platform/input/simulated_input.h"
#include "platform/particles/particle_emitter.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames {

namespace {

TEST(ThrowBall, SpeedPicksTheInteraction) {
    TestScene scene(
        "- {name: Game, ThrowBall: {interactions: [null, null, null], maxVelocity: 1200, minDistance: 10}}");
    struct Case {
        float pixels, seconds;
        std::optional<int> index;
    };
    // Speed decides among the valid swipes: 150 pixels in 0.25 s make 600 a second and stay soft,
    // 160 make 640 and take the middle throw, and 255 make 1020 and throw hard. Speeds above the
    // maximum of 1200 stay at the last index. The first three rows give nothing, being too short,
    // too quick and too slow.
    for (const Case& swipe : {Case{5, 0.2f, {}},
                              {200, 0.05f, {}},
                              {200, 0.6f, {}},
                              {12, 0.4f, 0},
                              {150, 0.25f, 0},
                              {160, 0.25f, 1},
                              {255, 0.25f, 2},
                              {2000, 0.2f, 2}}) {
        EXPECT_EQ(scene.Find<ThrowBall::ThrowBall>().IndexFor(swipe.pixels, swipe.seconds), swipe.index)
            << swipe.pixels << " pixels in " << swipe.seconds << " s";
    }
}

TEST(ThrowBall, ASwipeThrowsTheSameAtEveryWindowSize) {
    struct Swipe {
        float heights;  // up the screen, in screen heights
        double seconds;
        std::string thrown;
    };
    // Reference pixels are those of a screen 720 high: nothing is thrown below 20 of them, the throws are soft up to
    // 1800 a second and hard from 3000.
    const std::vector<Swipe> swipes{{0.02f, 0.2, ""},    {0.5f, 0.04, ""},     {0.3f, 0.5, "Soft "},
                                    {0.7f, 0.2, "Hit "}, {0.9f, 0.1, "Hard "}, {0.4f, 1.5, ""}};
    // The sizes share one shape but differ in height. A swipe of 0.7 heights is 189 pixels on the
    // smallest window, which scale to 504 reference pixels; in 0.2 s that is 2520 a second,
    // between soft and hard.
    for (const auto& [width, height] : {std::pair{480, 270}, {1280, 720}, {3840, 2160}}) {
        TestScene scene(R"(
- {name: Game, ThrowBall: {interactions: [Soft, Hit, Hard], maxTime: 1.4, maxVelocity: 3600, minDistance: 20}}
- {name: Soft, Interaction: {}}
- {name: Hit, Interaction: {}}
- {name: Hard, Interaction: {}}
)",
                        TestScene::Options(width, height));
        std::string thrown;
        for (const char* name : {"Soft", "Hit", "Hard"}) {
            // The name is captured by value because the loop variable changes, while the text is
            // captured by reference so that all three interactions write into the same one.
            scene.Find<Tarnwick::PnC::Interactions::Interaction>(name).eventToRun.Add(
                [&thrown, name] { thrown += std::string(name) + " "; });
        }
        scene.Find<ThrowBall::ThrowBall>().StartGame();
        scene.Frames();
        for (const Swipe& swipe : swipes) {
            thrown.clear();
            const Vec2 from(width * 0.5f, height * 0.2f);
            const Vec2 way(0, swipe.heights * height);
            SimulatedInput::PressFinger(from);
            scene.Frames();
            // Rounding keeps a product just below a whole number from losing a frame, which would
            // matter for a swipe of two frames.
            const int frames = static_cast<int>(std::lround(swipe.seconds * 50));  // a test runs at 50 frames a second
            for (int frame = 1; frame <= frames; ++frame) {
                // The last step lands on the end point, where the finger is then lifted, so
                // lifting adds no distance of its own.
                SimulatedInput::MoveFinger(from + way * (static_cast<float>(frame) / frames));
                scene.Frames();
            }
            SimulatedInput::LiftFinger(from + way);
            scene.Frames(3);
            EXPECT_EQ(thrown, swipe.thrown)
                << swipe.heights << " screen heights in " << swipe.seconds << " s at " << width << "x" << height;
        }
    }
}

TEST(ThrowBall, APadThrowsOnlyWhileTheGameIsOn) {
    TestScene scene(R"(
- {name: Game, ThrowBall: {interactions: [Soft, Hit, Hard]}}
- {name: Soft, Interaction: {}}
- {name: Hit, Interaction: {}}
- {name: Hard, Interaction: {}}
)");
    auto& game = scene.Find<ThrowBall::ThrowBall>();
    // This press has to come before StartGame, since the log is searched for the same line again
    // after the game has started.
    game.PadThrow();
    EXPECT_FALSE(scene.Logged("Do inter Hit")) << "another game's press";
    game.StartGame();
    game.PadThrow();
    // A pad has no swipe speed to measure, and its throw is the middle interaction.
    EXPECT_TRUE(scene.Logged("Do inter Hit"));
    EXPECT_FALSE(scene.Logged("Do inter Soft") || scene.Logged("Do inter Hard"));
}

// One node holds the control, the renderer and the emitter, and the dots refer to that node
// itself. The four interactions stay null because the tests ask for indices and colours and launch
// nothing.
constexpr std::string_view kSling = R"(
- name: Sling
  MouseAndGamePadSlingControl: {interactions: [null, null, null, null], aimRenderer: ., startTrans: .}
  AimRenderer: {particles: .}
  ParticleEmitter: {}
)";

TEST(Sling, AngleAndPullPickTheInteraction) {
    TestScene scene(kSling);
    auto& sling = scene.Find<Sling::MouseAndGamePadSlingControl>();
    const auto shoot = [&](float degrees, float length) {
        // A sling shoots against the pull, so the target lies on the opposite side of the wanted
        // direction. A shot at 40 degrees is pulled down and to the left.
        const Vec3 target = Vec3(std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0) * -length;
        return sling.IndexFor(sling.ContinueSlingMode(target), sling.GetDir(target));
    };
    struct Case {
        float degrees, length;
        std::optional<int> index;
    };
    // The first four rows keep the pull at 150 and vary the angle; the next three keep 40 degrees
    // and vary the pull. A weak pull lowers the index that the angle would give: at 40 degrees, 70
    // gives 0, 85 gives 1 and 95 already gives 3. A tiny pull or an angle outside the allowed
    // range gives nothing.
    for (const Case& shot : {Case{15, 150, 0},
                             {17, 150, 1},
                             {26, 150, 2},
                             {80, 150, 3},
                             {40, 70, 0},
                             {40, 85, 1},
                             {40, 95, 3},
                             {40, 5, {}},
                             {-20, 150, {}},
                             {120, 150, {}}}) {
        EXPECT_EQ(shoot(shot.degrees, shot.length), shot.index) << shot.degrees << " degrees, " << shot.length;
    }
    sling.interactions.resize(2);
    // The index is limited to the interactions that exist: a shot that would pick 3 picks the last
    // of two.
    EXPECT_EQ(shoot(40, 150), 1);
}

TEST(Sling, DrawsTheStartOfTheArcAndInRedForAWrongPull) {
    TestScene scene(kSling);
    auto& sling = scene.Find<Sling::MouseAndGamePadSlingControl>();
    const auto& dots = scene.Find<ParticleEmitter>();

    // This pull is 150 long and shoots up to the right at about 37 degrees, a valid shot. The one
    // below would shoot up to the left at about 119 degrees, so the arc turns red.
    sling.ContinueSlingMode({-120, -90, 0});
    EXPECT_EQ(dots.particleCount(), 9);
    EXPECT_GT(dots.particles().back().position.y, 0);
    EXPECT_EQ(dots.material.GetColor("_TintColor"), kWhite);

    sling.ContinueSlingMode({50, -90, 0});
    EXPECT_EQ(dots.material.GetColor("_TintColor"), (Color{1, 0, 0, 1}));
}
}  // namespace

}  // namespace Vesk::MiniGames
