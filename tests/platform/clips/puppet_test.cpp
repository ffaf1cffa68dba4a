/*
 * Checks puppets in two ways. The picture tests bake coloured bars into a temporary folder, let a
 * scene draw them and read single pixels back. The others use a puppet without art and read the
 * position of its one part, its frame number or its events. In both, SetSequence picks the motion
 * and then either the scene's clock or a direct Advance or Step moves it on.
 */
#include "platform/clips/puppet.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/clips/puppet_part.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_file.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A sheet of plain bars, 40 by 10, that reach to the right of their pivots: a red body, a green arm 40 further right,
/// and a blue stand-in for the arm drawn far away.
class PuppetPicture : public testing::Test {
protected:
    PuppetPicture() {
        // The index names every sprite of the sheet, and each needs a baked file at the path that
        // its key leads to. The members are built before this body runs, so the folder exists by
        // now.
        const auto index = baked.path() / SpriteFile::IndexPathOf("toys");
        std::filesystem::create_directories(index.parent_path());
        std::ofstream(index) << "bot\nbot_arm\nbot_claw\nball\n";
        Bake("bot", {500, 100}, kRed);
        Bake("bot_arm", {540, 100}, kGreen);
        Bake("bot_claw", {-300, 20}, kBlue);
        Bake("ball", {500, 130}, kBlue);
    }

    void Bake(const std::string& key, Vec2 pivot, Pixel color) const {
        const auto file = baked.path() / SpriteFile::PathOf("toys#" + key);
        std::filesystem::create_directories(file.parent_path());
        // With the top at 5 and a height of 10, a bar lies evenly above and below its pivot, so
        // points at height 0 run through its middle.
        SpriteFile::Write(file, {.width = 40, .height = 10, .top = 5, .sheetX = pivot.x, .sheetY = pivot.y},
                          {40, 10, color});
    }

    EngineOptions Options() const {
        EngineOptions options = TestScene::Options();
        options.bakedDir = baked.path();
        options.width = options.height = 200;
        return options;
    }

    // Takes a point in world units from the middle of the picture, with y upwards. The camera's
    // size of 100 shows 200 units on 200 pixels, so a unit is a pixel: (20, 30) is read at column
    // 120, row 70. Points must stay within about 100 of the middle.
    static Pixel At(int x, int y) { return Screen::Capture().at(100 + x, 100 - y); }

    TempDir baked;
};

TEST_F(PuppetPicture, AssemblesTurnsSwapsAndMirrorsItsParts) {
    TestScene scene(R"(
- {name: Camera, at: [0, 0, -1000], Camera: {size: 100}}
- name: Bot
  Puppet:
    design:
      art: toys#bot
      parts: {arm: bot}
      sequences:
        rest:
        raise: {length: 0.4, bot: {turn: [0, 90]}, arm: {sprite: [arm, claw]}}
        left: {after: rest, mirror: true}
        bare: {hide: arm}
)",
                    Options());
    auto& puppet = scene.Find<Puppet>();
    const Pixel sky = At(-90, -90);
    EXPECT_EQ(At(20, 0), kRed);
    EXPECT_EQ(At(60, 0), kGreen);
    EXPECT_EQ(At(20, 30), sky) << "the ball is another prop";
    // The body covers 0 to 40 and the arm 40 to 80, since their pivots are 540 - 500 = 40 apart.
    EXPECT_EQ(puppet.bounds().size, Vec3(80, 10, 0));

    puppet.SetSequence("raise");
    scene.Run(1);
    // The arm hangs on the body, so the quarter turn carries its point (60, 0) to (0, 60). It is
    // blue because the claw has taken its place there, wherever the claw was drawn on the sheet.
    EXPECT_EQ(At(0, 60), kBlue);
    EXPECT_EQ(At(60, 0), sky);

    puppet.SetSequence("left");
    // No time is run before this read, so the new pose must hold as soon as the sequence is set.
    // It goes on from the pose of rest and mirrors it, which puts the arm at -60; flipping the
    // puppet mirrors it back.
    EXPECT_EQ(At(-60, 0), kGreen);
    puppet.flipped = true;
    EXPECT_EQ(At(60, 0), kGreen);

    puppet.flipped = false;
    puppet.SetSequence("bare");
    puppet.setTint({0, 1, 1, 1});
    EXPECT_EQ(At(60, 0), sky);
    // The tint multiplies each channel, and a red of 255 times 0 leaves black.
    EXPECT_EQ(At(20, 0), (Pixel{0, 0, 0, 255}));
}

/// A puppet without art whose one part shows its motion through its node.
std::string Skeleton(const std::string& sequences) {
    return "- {name: Doll, Puppet: {baked: false, design: {parts: {hand: {at: [0, 0]}}, sequences: " + sequences +
           "}}}";
}

TEST(PuppetKeys, GiveTheValuesThatTheirShortFormsPromise) {
    struct Case {
        const char* sequences;
        float seconds;
        float x;
    };
    // Without a length a sequence lasts one second. The default ease is smooth: at 0.2 it gives 3
    // * 0.04 - 2 * 0.008 = 0.104, hence 10.4. Stepped keys share the time evenly, so 0.6 of four
    // keys falls on the third. A loop returns to its first key, reaching 100 at 0.5 and 40 at 0.8.
    // Continuing after b starts from its end, 100 + 5, which the mirror turns into -105.
    const Case cases[] = {
        {"{a: {hand: {x: [0, 100], ease: linear}}}", 0.2f, 20},
        {"{a: {hand: {x: [0, 100]}}}", 0.2f, 10.4f},
        {"{a: {hand: {x: [0, 100]}}}", 3, 100},
        {"{a: {hand: {x: [0, 10, 20, 30], ease: step}}}", 0.6f, 20},
        {"{a: {loop: true, ease: linear, hand: {x: [0, 100]}}}", 0.8f, 40},
        {"{a: {loop: true, ease: linear, hand: {x: [0, 100], shift: 0.5}}}", 0, 100},
        {"{a: {ease: linear, hand: {x: [0, 100], repeat: 2}}}", 0.6f, 20},
        {"{a: {ease: linear, hand: {x: {1: 10, 2: 50}}}}", 0.4f, 4},
        {"{b: {ease: linear, hand: {x: [0, 100]}}, a: {like: b, reverse: true, length: 2}}", 0.4f, 80},
        {"{b: {hand: {x: [0, 100]}}, a: {after: b, all: {x: 5}, mirror: true}}", 0, -105},
    };
    for (const auto& [sequences, seconds, x] : cases) {
        TestScene scene(Skeleton(sequences));
        auto& puppet = scene.Find<Puppet>();
        puppet.SetSequence("a");
        // Moves the puppet directly and not through the scene, so that the time is exactly the one
        // in the table.
        puppet.Advance(seconds);
        EXPECT_NEAR(scene.Get("hand").position().x, x, 0.05) << sequences;
    }
}

TEST(PuppetKeys, NameWhatIsWrongWithThem) {
    for (const auto& [sequences, complaint] : {std::pair{"{a: {foot: {x: 1}}}", "unknown part 'foot'"},
                                               {"{a: {hand: {spin: 1}}}", "unknown channel 'spin'"},
                                               {"{a: b}", "no earlier sequence"}}) {
        TestScene scene(Skeleton(sequences));
        EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr(complaint));
    }
}

TEST(Puppet, StopsOnceOnItsEndFrameAndIsNotRewoundByPlay) {
    TestScene scene(Skeleton("{rest: {length: 0.4}, wave: {length: 1}}"));
    auto& puppet = scene.Find<Puppet>();
    int stops = 0;
    puppet.onStop.Add([&] { ++stops; });
    puppet.SetSequence("wave");
    // Sequences lie one after the other on a single row of frames. At 25 frames a second, rest
    // takes frames 0 to 10 and wave 11 to 36, both ends included.
    EXPECT_EQ(puppet.frame(), 11U);
    scene.Run(0.96);
    EXPECT_TRUE(puppet.isPlaying());
    scene.Run(0.06);
    puppet.Play();
    // Neither playing again at the end nor asking for an unknown sequence may move the frame or
    // cause a second stop.
    puppet.SetSequence("_unknown_");
    scene.Run(0.5);
    EXPECT_FALSE(puppet.isPlaying());
    EXPECT_EQ(puppet.frame(), 36U);
    EXPECT_EQ(stops, 1);
}

TEST(Puppet, StepsWholeFramesExactlyWhileStopped) {
    TestScene scene(Skeleton("{long: {length: 20}}"));
    auto& puppet = scene.Find<Puppet>();
    for (const unsigned rate : {12U, 25U, 38U}) {
        puppet.setFrameRate(rate);
        // The row has 20 * 25 = 500 steps whatever the rate, as the rate changes only the pace, so
        // 399 steps fit at 12 a second too. A product such as n * (1 / 38) may round to just below
        // n frames and must still count as n.
        for (unsigned frames = 1; frames < 400; ++frames) {
            puppet.GotoAndStop(0);
            puppet.Step(puppet.secondsPerFrame() * static_cast<float>(frames));
            ASSERT_EQ(puppet.frame(), frames) << rate;
        }
    }
}

TEST(Puppet, LoopsByNameUnlessToldOnceJustBefore) {
    TestScene scene(Skeleton("{jump: {length: 0.4}, Idle2: {length: 0.4}}"));
    auto& puppet = scene.Find<Puppet>();
    int passes = 0;
    puppet.onFirstFrame.Add([&] { ++passes; });
    const auto passesOf = [&](const char* sequence) {
        // Cleared before the sequence is set, so that a first frame announced during that call is
        // counted too.
        passes = 0;
        puppet.SetSequence(sequence);
        scene.Run(1);
        return passes;
    };
    puppet.setWrap(Puppet::Wrap::Once);
    // The wrap set before counts for one SetSequence only. The next Idle2 loops again by its name,
    // and one second holds three starts of a sequence of 0.4 seconds.
    EXPECT_EQ(passesOf("Idle2"), 1);
    EXPECT_EQ(passesOf("Idle2"), 3);
    EXPECT_EQ(passesOf("jump"), 1);
    puppet.setWrap(Puppet::Wrap::Loop);
    EXPECT_EQ(passesOf("jump"), 3);
}

}  // namespace
}  // namespace Platform
