/*
 * Checks how a director lays out its cue script and how it plays it. Stage wraps a script in a
 * small scene, and the track defined here turns its lines into cues whose behaviours write to a
 * diary held by the engine. Taking the diary gives the calls and their order as one string to
 * compare. Layout reads start and end times instead, with no frame run. The last two tests watch
 * real nodes move, hide and show.
 */
#include "platform/timeline/director.h"

#include <gmock/gmock.h>

#include "platform/timeline/cue_line.h"
#include "platform/timeline/cue_sheet.h"
#include "tests/support/test_scene.h"

namespace Platform {

using testing::HasSubstr;

struct Diary {
    std::string text;

    // Empties the diary as it is read, so an expectation sees just what was written since the last
    // one.
    static std::string Take() { return std::exchange(Engine::Get<Diary>().text, ""); }
};

/// Writes down what happens to its cues: "+a" entered, "-a" left, "!a" told of a stop.
class NoteTrack : public Track {
public:
    struct Note : CueBehaviour {
        std::optional<double> jumpTo;

        void Write(char what) const { Engine::Get<Diary>().text += what + cue().displayName; }
        void OnEnter(const TimelineFrame&) override {
            // Throws before writing, so a cue with this name leaves no "+" in the diary.
            if (cue().displayName == "fault") throw std::runtime_error("it broke");
            Write('+');
        }
        void OnFrame(const TimelineFrame& frame) override {
            if (jumpTo) frame.director->setTime(*jumpTo);
        }
        void OnExit(const TimelineFrame&) override { Write('-'); }
        void OnStop() override { Write('!'); }
    };

    std::vector<std::string_view> verbs() const override { return {"note", "hum"}; }
    bool blends() const override { return true; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<CueOf<Note>>();
        cue->displayName = line.Subject<std::string>();
        cue->pace = line.verb() == "hum" ? Cue::Pace::Lasting : Cue::Pace::Moment;
        cue->settings.jumpTo = line.Get<std::optional<double>>("jumpTo");
        return cue;
    }
};

PLATFORM_TYPE(NoteTrack, Track);

namespace {

// Show has to stay on the third line, because the test of bad lines looks for ":3" in the
// complaint.
std::string Stage(const std::string& director) {
    return "- {name: Kite, at: [10, 0]}\n- {name: Post, at: [300, 40]}\n- {name: Show, Director: " + director + "}";
}

/// "a 0-1, b 1-2.5"
std::string Layout(Director& director) {
    std::string layout;
    for (const auto& cue : director.sheet().TracksOf<NoteTrack>().at(0)->cues) {
        layout +=
            fmt::format("{}{} {:.4g}-{:.4g}", layout.empty() ? "" : ", ", cue->displayName, cue->start, cue->end());
    }
    return layout;
}

TEST(CueSheet, LaysCuesOutAsTheScriptReads) {
    // In the second case b starts 0.5 after a's start at 1, c sits at 0.25 from the beginning, and
    // d follows a at 3, so neither `with` nor `at` moves the place of the next cue. In the third,
    // a runs on to 1.5 to overlap b's fade of 0.5. Later a segment of length 1 cuts a's 5 short,
    // and a standing hum gives way to the segment's own hum from 2 to 3.
    const std::pair<const char*, const char*> cases[] = {
        {"{cues: [{hum: a, for: 1}, {hum: b, for: 2}]}", "a 0-1, b 1-3"},
        {"{cues: [{wait: 1}, {hum: a, for: 2}, {note: b, with: 0.5}, {note: c, at: 0.25}, {note: d}]}",
         "c 0.25-0.57, a 1-3, b 1.5-1.82, d 3-3.32"},
        {"{cues: [{hum: a}, {wait: 1}, {hum: b, fadeIn: 0.5}, {wait: 1}]}", "a 0-1.5, b 1-2"},
        {"{segments: {x: {length: 1, cues: [{hum: a, for: 5}]}, y: {length: 2, cues: [{hum: b}]}}}", "a 0-1, b 1-3"},
        {"{standing: [{hum: s}], segments: {x: {length: 1}, y: [{wait: 1}, {hum: a, for: 1}, {wait: 1}]}}",
         "s 0-2, a 2-3, s 3-4"},
        {"{standing: [{hum: s, except: y}, {hum: t, in: [y, z]}], segments: {x: [{wait: 1}], y: [{wait: 1}], z: "
         "[{wait: 1}]}}",
         "s 0-1, t 1-3, s 2-3"}};
    for (const auto& [written, layout] : cases) {
        TestScene scene(Stage(written));
        EXPECT_EQ(Layout(scene.Find<Director>()), layout) << written;
    }
}

TEST(CueSheet, ReportsABadLineWithItsPlaceAndKeepsTheRest) {
    for (const auto& [line, complaint] : {std::pair{"{dance: Kite}", "unknown cue 'dance'"},
                                          {"{move: Kite, by: [1, 1], fro: 2}", "takes no 'fro'"},
                                          {"{move: Balloon, by: [1, 1]}", "Balloon"},
                                          {"{move: Kite}", "needs 'to' or 'by'"}}) {
        TestScene scene(Stage(fmt::format("{{cues: [{}, {{hum: a, for: 1}}]}}", line)));
        // Taking the errors also clears them; left in place, they would fail the test when the
        // scene goes.
        EXPECT_THAT(scene.TakeErrors(), testing::AllOf(HasSubstr(":3"), HasSubstr(complaint)));
        // The rejected line takes up no time, so a still starts at 0.
        EXPECT_EQ(Layout(scene.Find<Director>()), "a 0-1");
    }
}

TEST(Director, EvaluatesASetTimeExactlyAndOnlyAtTheNextEvaluation) {
    TestScene scene(Stage("{cues: [{hum: a, for: 1}, {hum: b, for: 1}, {hum: c, for: 1, jumpTo: 0.5}]}"));
    auto& director = scene.Find<Director>();
    director.setTime(1);
    EXPECT_EQ(Diary::Take(), "");
    scene.Frames();
    EXPECT_EQ(Diary::Take(), "+b") << "a cue does not cover its end";
    // The frame that evaluates a set time adds no frame length to it, hence the exact comparison.
    EXPECT_EQ(director.time(), 1);

    // The first frame lands on 2 and swaps b for c, whose OnFrame asks for 0.5; the second
    // evaluates that and goes back to a.
    director.setTime(2);
    scene.Frames(2);
    EXPECT_EQ(Diary::Take(), "-b+c-c+a");
    EXPECT_EQ(director.time(), 0.5);
}

TEST(Director, KeepsItsBehavioursThroughAPauseButNotAStop) {
    TestScene scene(Stage("{cues: [{hum: a, for: 2}]}"));
    auto& director = scene.Find<Director>();
    scene.Run(0.5);
    director.Pause();
    const double pausedAt = director.time();
    scene.Run(0.5);
    EXPECT_EQ(director.time(), pausedAt);
    director.Play();
    scene.Frames();
    // The pause tells the behaviour of a stop, but playing on brings no second "+a", as the cue
    // was never left.
    EXPECT_EQ(Diary::Take(), "+a!a");

    director.Stop();
    director.setTime(1.5);
    director.Play();
    scene.Frames();
    // After a stop the cue is entered anew, and the time set while stopped is where play begins.
    EXPECT_EQ(Diary::Take(), "!a+a");
    EXPECT_EQ(director.time(), 1.5);
}

TEST(Director, PlaysOnWhenACueThrows) {
    TestScene scene(Stage("{cues: [{note: fault}, {note: b}]}"));
    scene.Frames(3);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("it broke"));
    EXPECT_EQ(Diary::Take(), "+b");
}

TEST(Director, HoldsLoopsOrStopsAtItsEnd) {
    // The cues end at 2 and the run at 2.5. Hold never leaves b, Loop is half a second into a
    // again, and Stop tells both behaviours, even a's, which had left at 1.
    for (const auto& [end, heard] : {std::pair{"Hold", "+a-a+b"}, {"Loop", "+a-a+b-b+a"}, {"Stop", "+a-a+b!a!b"}}) {
        TestScene scene(Stage(fmt::format("{{end: {}, cues: [{{hum: a, for: 1}}, {{hum: b, for: 1}}]}}", end)));
        scene.Run(2.5);
        EXPECT_EQ(Diary::Take(), heard) << end;
    }
}

TEST(Motion, ChainsAndLandsExactlyEvenWhenFramesStepOverIt) {
    TestScene scene(Stage(R"({cues: [{move: Kite, by: [100, 0], for: 1, ease: linear, arc: 50},
        {move: Kite, to: Post, for: 0.001}, {scale: Kite, to: 2, for: 0}, {turn: Kite, to: -30}, {hide: Post}]})"));
    const Node& kite = scene.Get("Kite");
    // The first frame evaluates time 0, so the 26th is at 25 * 0.02 = 0.5: halfway from x 10 to
    // 110, and at the top of the arc.
    scene.Frames(26);
    EXPECT_NEAR(kite.position().x, 60, 0.01);
    EXPECT_NEAR(kite.position().y, 50, 0.01);
    scene.Run(2);
    // The second move lasts 0.001, far less than a frame of 0.02, yet its end must be reached
    // exactly.
    EXPECT_EQ(kite.position(), Vec3(300, 40, 0));
    EXPECT_EQ(kite.localScale(), Vec3(2, 2, 1));
    EXPECT_NEAR(kite.eulerAngles().z, 330, 0.01);
    EXPECT_FALSE(scene.Get("Post").active());
}

TEST(Activation, HoldsOnlyDuringItsCuesAndADirectorStartsOverWithItsNode) {
    TestScene scene(Stage("{cues: [{wait: 1}, {active: Kite, for: 1}, {wait: 1}, {signal: {Post.SetActive: false}}]}"));
    // The looks fall near 0.9, 1.8 and 2.7, which is before, during and after the cue that runs
    // from 1 to 2.
    for (const bool active : {false, true, false}) {
        scene.Run(0.9);
        EXPECT_EQ(scene.Get("Kite").active(), active);
    }
    scene.Run(1);
    EXPECT_FALSE(scene.Get("Post").active());

    // Kite can be active after another 1.5 only if the director began again from 0 when its node
    // came back, even with this flag off.
    scene.Find<Director>().playOnWake = false;
    scene.Get("Show").SetActive(false);
    scene.Get("Show").SetActive(true);
    scene.Run(1.5);
    EXPECT_TRUE(scene.Get("Kite").active());
}

}  // namespace
}  // namespace Platform
