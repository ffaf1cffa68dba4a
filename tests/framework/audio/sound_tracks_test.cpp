/*
 * Timelines written as cue lists are played while the sound output is captured, and the tests
 * judge them by the samples or by the volumes and parameters they leave behind. Script wraps the
 * cues in a scene with a flag, an emitter and a director. Listen and Heard run that scene for a
 * stretch and look at that stretch alone, so each call also moves time on and their order matters.
 * Capture has to be started before the first of them.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "framework/pnc/flags/game_event.h"
#include "framework/presentation/audio/tracks/sonik_checker.h"
#include "platform/audio/sound_emitter.h"
#include "platform/audio/sounds.h"
#include "platform/timeline/director.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Timeline {
namespace {

// Taking the capture once before the run throws away older samples, so the result covers just
// these seconds.
std::vector<float> Listen(TestScene& scene, double seconds) {
    Sounds::TakeCapture();
    scene.Run(seconds);
    return Sounds::TakeCapture();
}

// Samples up to 0.002 in size count as silence, which lets a faint remainder pass.
bool Heard(TestScene& scene, double seconds) {
    return std::ranges::any_of(Listen(scene, seconds), [](float sample) { return std::abs(sample) > 0.002f; });
}

// The doubled braces come out as single ones in the scene text; the lone pair takes the cues.
std::string Script(std::string_view cues) {
    return fmt::format(R"(
- {{name: Awake, GameEvent: {{}}}}
- {{name: Radio, SoundEmitter: strain}}
- {{name: Play, Director: {{cues: [{}]}}}})",
                       cues);
}

TEST(SoundTrack, ACueSoundsForAsLongAsItsLineSays) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"{sound: gong}", true, true},
        {"{sound: gong, for: 0.5}", true, false},
        {"{sound: gong, for: 1.5}", true, true},
        {"{sound: gong, for: 0.5, stop: None}", true, true},
        {"{sound: gong, clipIn: 60}", false, false},
        {"{sound: motor}, {sound: tick}", true, true},
        {"{sound: gong, if: Awake}", true, true},
        {"{sound: gong, unless: Awake}", false, false},
        {"{sound: impact, parameters: {impact_volume: 0}}", false, false},
    };
    // The cue starts at 0.2 s. The windows are 0 to 0.16, which must be silent, 0.16 to 0.46 for
    // early, and 0.96 to 1.06 for late. A cue with for: 0.5 ends at 0.7 and is gone by the late
    // window, while for: 1.5 lasts until 1.7. The closing wait keeps the timeline going past the
    // last window.
    for (auto [cue, early, late] : cases) {
        TestScene scene(Script(fmt::format("{{wait: 0.2}}, {}, {{wait: 3}}", cue)));
        Sounds::StartCapture();
        EXPECT_FALSE(Heard(scene, 0.16)) << cue;
        EXPECT_EQ(Heard(scene, 0.3), early) << cue;
        scene.Run(0.5);
        EXPECT_EQ(Heard(scene, 0.1), late) << cue;
    }
}

TEST(SoundTrack, APlainCueRingsOnPastItsCueButFadesWhenItsTimelineLeapsAway) {
    enum class After { Plays, IsStepped, Leaps };
    const std::tuple<const char*, After, bool> cases[] = {
        {"{sound: gong}", After::Plays, true},
        {"{sound: gong}", After::IsStepped, true},  // put at each time by hand, a frame on
        {"{sound: gong}", After::Leaps, false},
        {"{sound: gong, stop: None}", After::Leaps, true},
    };
    for (auto [cue, after, heard] : cases) {
        TestScene scene(Script(fmt::format("{{wait: 0.2}}, {}, {{wait: 3}}", cue)));
        auto& director = scene.Find<Director>();
        Sounds::StartCapture();
        scene.Run(0.4);
        ASSERT_TRUE(Heard(scene, 0.1)) << cue;
        // At 2.5 s the timeline is still inside its closing wait, so the silence comes from the
        // leap and not from the timeline's end.
        if (after == After::Leaps) director.setTime(2.5);
        for (int frame = 0; frame < 25; ++frame) {
            // Moving the playhead by a single frame's length must not be taken for a leap, or a
            // timeline stepped from outside would cut its sounds.
            if (after == After::IsStepped) director.setTime(director.time() + 0.02);
            scene.Frames();
        }
        EXPECT_EQ(Heard(scene, 0.1), heard) << cue << " " << static_cast<int>(after);
    }
}

TEST(SoundTrack, APausedTimelineFallsSilentAndTakesItsSoundUpAtThePlayhead) {
    // Returns the energy, as a sum of squares, of the second from 1.7 to 2.7 on the playhead. The
    // pause adds time to the scene but none to the playhead, so both runs should measure the same
    // stretch of music. Sound that ran on during the pause or began again from the start would be
    // compared with a different passage.
    const auto lastStretch = [](bool interrupted) {
        TestScene scene(Script("{sound: music/menu, for: 9}"));
        Sounds::StartCapture();
        scene.Run(1);
        if (interrupted) {
            scene.Find<Director>().Pause();
            // Two frames let the sound die away before silence is demanded.
            scene.Frames(2);
            EXPECT_FALSE(Heard(scene, 0.5));
            scene.Find<Director>().Play();
        }
        scene.Run(0.6);
        EXPECT_TRUE(Heard(scene, 0.1));
        const std::vector<float> samples = Listen(scene, 1);
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
    };
    EXPECT_NEAR(lastStretch(true) / lastStretch(false), 1, 0.03f);
}

TEST(SoundTrack, EmitterAndBusCuesBlendByWeight) {
    TestScene scene(Script(R"(
        {emitter: Radio, do: Play, parameter: Effort, value: 4, at: 0, for: 2, fadeOut: 1},
        {emitter: Radio, parameter: Effort, value: 8, at: 1, for: 2, fadeIn: 1},
        {bus: ambience, volume: 0.5, at: 1.25, for: 2, fadeIn: 1},
        {bus: music, volume: 0.5, at: 3.5, for: 1, fadeIn: 1},
        {bus: ambience, volume: 0.5, at: 4, for: 1},
        {emitter: Radio, do: Stop, at: 4}, {wait: 2})"));
    auto& director = scene.Find<Director>();
    const auto& radio = scene.Find<SoundEmitter>();
    // Evaluate applies the cues at the new time at once, so the checks need no frame in between.
    const auto showAt = [&](double time) {
        director.setTime(time);
        director.Evaluate();
    };
    showAt(1.75);
    EXPECT_TRUE(radio.isPlaying());
    // At 1.75 the first cue has faded to 0.25 and the second has risen to 0.75, so Effort is 4 *
    // 0.25 + 8 * 0.75 = 7. The ambience cue is half faded in, which gives 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(radio.instance().GetParameter("Effort"), 7, 0.001f);
    EXPECT_NEAR(SoundBus("ambience").volume(), 0.25f, 0.001f);
    showAt(3.1);
    EXPECT_NEAR(SoundBus("ambience").volume(), 0.5f, 0.001f);
    showAt(3.25);
    EXPECT_NEAR(SoundBus("ambience").volume(), 0.5f, 0.001f) << "it keeps its last volume between cues";

    // Buses that fade into each other share one mixer: the last weighted cue's bus gets the sum.
    showAt(3.75);
    EXPECT_NEAR(SoundBus("music").volume(), 0.125f, 0.001f);
    showAt(4.25);
    EXPECT_FALSE(radio.isPlaying());
    // The music cue weighs 0.75 and the ambience cue 1, so the sum is 0.5 * 0.75 + 0.5 = 0.875.
    // Ambience receives all of it, and music stays at the 0.125 it had at 3.75.
    EXPECT_NEAR(SoundBus("ambience").volume(), 0.875f, 0.001f);
    EXPECT_NEAR(SoundBus("music").volume(), 0.125f, 0.001f);
}

TEST(SonikChecker, PlaysAMomentOfEachSoundAndNamesTheUnknown) {
    TestScene scene(R"(
- {name: Checker, SonikChecker: {}}
- {name: Play, Director: {playOnWake: false, cues: [{sound: gnog, for: 1}, {sound: gong, for: 1}, {sound: toot}]}})");
    // Clears what loading the scene logged, so that the errors read below come from the checker.
    scene.TakeErrors();
    Sounds::StartCapture();
    scene.Find<Soniks::SonikChecker>().PlayAllSonikClips();
    EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("   gnog"));
    EXPECT_TRUE(Heard(scene, 0.1));
    scene.Run(0.4);
    EXPECT_TRUE(scene.Logged("toot"));
    // The director does not play on waking, so the sound heard earlier was the checker's, and it
    // must have ended by half a second.
    EXPECT_FALSE(Heard(scene, 0.2));
}

}  // namespace
}  // namespace Tarnwick::Timeline
