/*
 * Each test builds a stage from scene text, drives an AudioManager or an emitter control in it,
 * and reads the outcome back from the sound buses, emitter parameters or records. Time passes
 * through Run, Frames and RunUntil, so whatever the manager does over several frames needs one of
 * them before a check. State crosses from one scene to the next by the data directory, by a JSON
 * record or by the manager that survives a load, and the tests take these routes in turn.
 */
#include <gtest/gtest.h>

#include "framework/presentation/audio/controls/audio_parameter_sequential_control.h"
#include "framework/presentation/audio/sonik_audio_manager.h"
#include "platform/audio/sounds.h"
#include "platform/core/files.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Audio {
namespace {

using enum AudioManager::AudioChannel;
using Settings::Level;

constexpr const char* kStage = R"(
- {name: Manager, SonikAudioManager: {commonBanksDirect: [common]}}
- name: Sounds
  children:
    - {name: Theme, SoundEmitter: {sound: music/yard, autoplay: true}}
    - {name: Radio, SoundEmitter: {sound: strain, parameters: {Effort: 0.25}}}
    - {name: Night, SoundEmitter: crickets}
)";

// Music is saved at 0.3, while the SFX change comes after SaveSettings and must be lost, so the
// second scene finds it at 1. The inner block ends the first scene before the second starts on the
// same directory.
TEST(AudioManager, SavedVolumesReachTheBusesOfTheNextRun) {
    const TempDir data;
    EngineOptions options = TestScene::Options();
    options.dataDir = data.path();
    {
        TestScene scene(kStage, options);
        auto& manager = scene.Find<AudioManager>();
        EXPECT_EQ(manager.GetVolume(Speech), 1);
        manager.SetVolume(Music, 0.3f);
        manager.SaveSettings();
        manager.SetVolume(SFX, 0.1f);
    }
    TestScene scene(kStage, options);
    auto& manager = scene.Find<AudioManager>();
    // The buses are read after the common banks have been given frames to load.
    manager.Start(manager.LoadCommonBanks());
    scene.Frames(3);
    EXPECT_EQ(SoundBus("music").volume(), 0.3f);
    EXPECT_EQ(SoundBus("sfx").volume(), 1);
}

TEST(AudioManager, AStoredVolumeOutOfRangeIsLoggedAndPlaysAtFull) {
    // Zero is a valid volume and stays silent, whereas 9.5 and -0.5 both give 1. An error that
    // names the key is expected exactly when the result differs from the stored number.
    for (const auto& [stored, volume] : {std::pair{0.25f, 0.25f}, {0.0f, 0.0f}, {9.5f, 1.0f}, {-0.5f, 1.0f}}) {
        const TempDir data;
        EngineOptions options = TestScene::Options();
        options.dataDir = data.path();
        Files::Replace(data.path() / "prefs.json",
                       fmt::format(R"({{"NewGame": "OK", "AudioChannel_Music": {:.2f}}})", stored));
        TestScene scene(kStage, options);
        EXPECT_EQ(scene.Find<AudioManager>().GetVolume(Music), volume) << stored;
        EXPECT_EQ(scene.TakeErrors().find("AudioChannel_Music") != std::string::npos, volume != stored) << stored;
    }
}

TEST(AudioManager, TheRecordBringsBackWhatWasPlayingAndStopsTheRest) {
    Json record;
    {
        TestScene scene(kStage);
        auto& manager = scene.Find<AudioManager>();
        scene.Find<SoundEmitter>("Theme").Stop();
        scene.Find<SoundEmitter>("Night").Play();
        scene.Find<SoundEmitter>("Radio").Play();
        scene.Find<SoundEmitter>("Radio").SetParameter("Effort", 0.5f);
        manager.SetPause(true);
        scene.Run(1);
        // Night has been started under a pause, so it stands at 0 ms after a second, yet the
        // record must still count it as playing.
        EXPECT_EQ(scene.Find<SoundEmitter>("Night").instance().positionMs(), 0);
        record = manager.ToDict();
        manager.SetPause(false);
        scene.Run(1);
        // The tolerance of 21 ms leaves room for one frame of 0.02 s.
        EXPECT_NEAR(scene.Find<SoundEmitter>("Night").instance().positionMs(), 1000, 21);
    }
    // Theme was stopped and is left out. The entries follow the stage's order, Radio before Night,
    // although Night was played first.
    EXPECT_EQ(record.Dump(),
              R"({"Sounds.Radio":{"Parameters":{"Effort":0.5},"IsPlaying":true},"Sounds.Night":{"IsPlaying":true}})");
    TestScene scene(kStage);
    auto& manager = scene.Find<AudioManager>();
    manager.FromDict(Json::Parse(record.Dump()));
    // Theme starts by itself in this stage, so the two records match only if it no longer counts
    // as playing.
    EXPECT_EQ(manager.ToDict().Dump(), record.Dump());
    EXPECT_THROW(manager.FromDict(Json::Parse(R"({"Sounds.Night":{"IsPlaying":"maybe"}})")), JsonError);
}

TEST(AudioManager, TheFirstOneOutlivesScenesAndBanksFollowLevels) {
    TestScene scene(R"(
- {name: Settings, GameSettings: {gameSettingsData: {scenes: [{level: Forest, audioBanks: [music]}]}}}
- {name: First, SonikAudioManager: {}})");
    scene.Frames();
    // The loaded scene brings a manager of its own, but one must remain and it must be the earlier
    // one.
    scene.Load("- {name: Second, SonikAudioManager: {}}");
    scene.Frames(2);
    ASSERT_EQ(Scenes::FindAll<AudioManager>().size(), 1u);
    SonikAudioManager& manager = *SonikAudioManager::S();
    EXPECT_EQ(manager.name(), "First");

    Sounds::StartCapture();
    manager.Start(manager.LoadLevelBanks(Level::Forest));
    EXPECT_FALSE(manager.banksLoaded());
    ASSERT_TRUE(scene.RunUntil([&] { return manager.banksLoaded(); }));
    EXPECT_TRUE(Sounds::IsBankLoaded("music"));
    // The bus is muted first, so that a volume of 1 after the unload shows that the setting did
    // not outlive its bank.
    SoundBus("music/theme").setVolume(0);
    manager.UnloadLevelBanks(Level::Forest);
    EXPECT_EQ(SoundBus("music/theme").volume(), 1);
    EXPECT_FALSE(Sounds::IsBankLoaded("music"));
}

TEST(AudioControls, VolumeFollowsTheDistanceInThePicturePlane) {
    TestScene scene(R"(
- {name: Boy}
- name: Falls
  SoundEmitter: strain
  AudioDistanceBusControl: {listenerTransform: Boy, busName: ambience}
  AudioDistanceDistanceControl: {listenerTransform: Boy, eventEmitter: ., parameterName: Effort, minVolume: 2, maxVolume: 4}
)");
    // The boy's depth of 900 must not count: at x 50 he would otherwise be about 901 units away
    // instead of 50. Nearness 0.5 puts Effort halfway between 2 and 4, at 3.
    for (auto [x, nearness] : {std::pair{550.0f, 0.5f}, {50.0f, 1.0f}, {2000.0f, 0.0f}}) {
        scene.Get("Boy").setPosition({x, 0, 900});
        scene.Frames();
        EXPECT_FLOAT_EQ(SoundBus("ambience").volume(), nearness);
        EXPECT_FLOAT_EQ(scene.Find<SoundEmitter>().GetParameter("Effort"), 2 + 2 * nearness);
    }
}

TEST(AudioControls, TheStationStepsOnItsTimerAndWrapsUnevenly) {
    TestScene scene(R"(
- name: Radio
  SoundEmitter: note
  AudioParameterSequentialControl: {eventEmitter: ., parameterName: Note, minValue: 1, maxValue: 3, timeToChangeChannel: 1}
)");
    const auto& radio = scene.Find<SoundEmitter>();
    // Half a second of offset puts each reading midway between two steps of the one-second timer.
    scene.Run(0.5);
    // The step up from 2 gives 0, not 3 or the minimum of 1. Time then stops, so MinusOne starts
    // from 0 and lands on 3.
    for (float station : {1.0f, 2.0f, 0.0f}) {
        EXPECT_EQ(radio.GetParameter("Note"), station);
        if (station > 0) scene.Run(1);
    }
    scene.Find<AudioParameterSequentialControl>().MinusOne();
    EXPECT_EQ(radio.GetParameter("Note"), 3);
}

}  // namespace
}  // namespace Tarnwick::Audio
