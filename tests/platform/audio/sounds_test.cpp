/*
 * Tests the sound system by what it reports about playing sounds and by the samples the mixer puts
 * out. Listen captures a stretch of the output, Level gives its loudness and Hertz its pitch, so
 * most checks compare numbers and need no ear. Time passes only through the scene's Run and
 * Frames, and a capture has to be started before Listen can return samples.
 */
#include "platform/audio/sounds.h"

#include <fstream>
#include <numeric>

#include <gmock/gmock.h>

#include "platform/audio/sound_emitter.h"
#include "platform/time/time.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using testing::HasSubstr;

/// One side of what the mixer puts out during the next `seconds`.
std::vector<float> Listen(TestScene& scene, double seconds, std::size_t side = 0) {
    // Throws away what was captured before, so that the samples cover only the coming seconds. The
    // two sides alternate in the capture, hence the steps of two below.
    Sounds::TakeCapture();
    scene.Run(seconds);
    const std::vector<float> both = Sounds::TakeCapture();
    std::vector<float> samples;
    for (std::size_t i = side; i < both.size(); i += 2) samples.push_back(both[i]);
    return samples;
}

// The root of the mean square. It divides by the number of samples, so the list must not be empty.
float Level(const std::vector<float>& samples) {
    const float energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
    return std::sqrt(energy / static_cast<float>(samples.size()));
}

float Hertz(const std::vector<float>& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * Sounds::kCaptureRate / static_cast<float>(samples.size());
}

TEST(Sounds, KeepTrueTimeWithNoDeviceAndWhileTheGameStandsStill) {
    TestScene scene;
    Time::setScale(0);
    const double length = Sounds::LengthOf("success");
    ASSERT_GT(length, 1);
    const SoundInstance sound = Sounds::PlayOnce("success");
    scene.Run(length - 0.1);
    EXPECT_TRUE(sound.playing());
    scene.Run(0.2);
    EXPECT_FALSE(sound.valid());

    const SoundInstance theme = Sounds::Create("music/menu");
    theme.setPositionMs(2000);
    theme.Start();
    scene.Run(1);
    theme.setPaused(true);
    scene.Run(1);
    // A paused sound still counts as playing. Its position stands at 2000 plus the one second
    // played, give or take about a frame of 20 ms.
    EXPECT_TRUE(theme.playing());
    EXPECT_NEAR(theme.positionMs(), 3000, 21);
    Sounds::UnloadBank("music");
    EXPECT_FALSE(theme.valid());
}

TEST(Sounds, AParameterPicksTheTakeOrBendsThePitch) {
    TestScene scene("- {name: Bars, SoundEmitter: {sound: note, parameters: {Note: 4}}}");
    Sounds::StartCapture();
    Sounds::LoadBank("common");
    // Waits for the bank, so that loading time does not eat into the 0.2 seconds listened to.
    ASSERT_TRUE(scene.RunUntil([] { return !Sounds::anyBankLoading(); }));
    auto& bars = scene.Find<SoundEmitter>();
    bars.Play();
    EXPECT_NEAR(Hertz(Listen(scene, 0.2)), 880, 15);
    scene.Run(1);
    EXPECT_FALSE(bars.isPlaying());
    bars.Play();
    // Set after Play but before a frame has run, and it must still decide which take is heard.
    bars.SetParameter("Note", 0);
    EXPECT_NEAR(Hertz(Listen(scene, 0.2)), 523, 15);
    scene.Run(1);

    const SoundInstance strain = Sounds::PlayOnce("strain");
    strain.SetParameter("Effort", 1);
    scene.Run(1);
    // With Effort at 1 the sound runs at double speed, so one second of play moves it on by 2000
    // ms.
    EXPECT_NEAR(strain.positionMs(), 2000, 41);
}

TEST(Sounds, EveryVolumeOnTheWayScalesWhatIsHeard) {
    const auto heard = [](const char* bus, float volume) {
        TestScene scene;
        Sounds::StartCapture();
        Sounds::PlayOnce("music/menu", nullptr, volume);
        SoundBus(bus).setVolume(0.5f);
        return Level(Listen(scene, 1));
    };
    // Halving the sfx bus does not touch the music, so this is the undimmed level. It must be well
    // above silence, since the other levels are divided by it.
    const float full = heard("sfx", 1);
    ASSERT_GT(full, 0.01f);
    // Each call builds a new scene, and the buses must start at full volume in it; a half left
    // over from master would make the next ratio 0.25.
    for (const char* bus : {"master", "music", "music/theme"}) EXPECT_NEAR(heard(bus, 1) / full, 0.5f, 0.01f) << bus;
    EXPECT_NEAR(heard("master", 0.5f) / full, 0.25f, 0.01f);
}

TEST(Sounds, AStreamedLoopComesRoundWithoutAGapAndPausesAndFadesToSilence) {
    TestScene scene("- {name: Theme, SoundEmitter: {sound: music/space, autoplay: true}}");
    Sounds::StartCapture();
    auto& theme = scene.Find<SoundEmitter>();
    // Starts one second before the end. After 0.9 seconds, the 0.2 listened to reach from 0.1
    // before the seam to 0.1 after it.
    theme.instance().setPositionMs(RoundToInt(1000 * Sounds::LengthOf("music/space")) - 1000);
    scene.Run(0.9);
    const std::vector<float> seam = Listen(scene, 0.2);
    float jump = 0;
    for (std::size_t i = 1; i < seam.size(); ++i) jump = std::max(jump, std::abs(seam[i] - seam[i - 1]));
    // A gap or click would show as a leap between two neighbouring samples; it must stay below the
    // average level.
    EXPECT_LT(jump, Level(seam));
    EXPECT_GT(Level(Listen(scene, 3)), 0.01f);

    theme.instance().setPaused(true);
    // Lets what was already on its way out pass before silence is measured.
    scene.Frames(2);
    EXPECT_LT(Level(Listen(scene, 0.5)), 1e-4f);
    theme.instance().setPaused(false);
    EXPECT_GT(Level(Listen(scene, 0.5)), 0.01f);

    theme.node().SetActive(false);
    // Switching the node off must fade the sound and not cut it: it can still be heard at first
    // and is gone 1.5 seconds later.
    EXPECT_GT(Level(Listen(scene, 0.3)), 0.005f);
    scene.Run(1.5);
    EXPECT_LT(Level(Listen(scene, 0.3)), 1e-4f);
}

TEST(Sounds, APlacedSoundComesFromItsSideOfTheScreen) {
    const auto heard = [](std::size_t side) {
        TestScene scene("- {name: View, at: [0, 0, -100], Camera: {}}\n- {name: Oak, at: [-700, 0]}");
        Sounds::StartCapture();
        Sounds::PlayOnce("owl", &scene.Get("Oak"));
        return Level(Listen(scene, 0.5, side));
    };
    // The oak stands left of the camera's middle, and side 0 is the left one.
    EXPECT_GT(heard(0), 2 * heard(1));
}

TEST(Sounds, WhatIsMissingOrDamagedIsNamedAndPlayGoesOn) {
    const TempDir baked;
    std::filesystem::create_directories(baked.path() / "sounds/common");
    std::ofstream(baked.path() / "sounds/common/pop.0.ogg") << "OggS, but no more";
    EngineOptions options = TestScene::Options();
    options.bakedDir = baked.path();
    TestScene scene("- {name: Quiet}\n- {name: Typo, SoundEmitter: popp}", options);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr(":2: no sound is named 'popp'"));

    // Three ways to fail: pop has a damaged file, wind has none in this folder, and nowhere/pop is
    // not a known name. TakeErrors in each round keeps one error from answering for the next.
    for (auto [name, error] : {std::pair{"pop", "pop.0.ogg"}, {"wind", "wind.0.ogg"}, {"nowhere/pop", "nowhere/pop"}}) {
        const SoundInstance sound = Sounds::PlayOnce(name);
        scene.Frames();
        EXPECT_FALSE(sound.playing());
        EXPECT_THAT(scene.TakeErrors(), HasSubstr(error));
    }
}

}  // namespace
}  // namespace Platform
