/*
 * Checks recipes from their text to their samples: Score::Parse turns a recipe into a score or
 * throws, and Synthesise turns the score into signals, as a loop when its second argument is true.
 * The tests judge error texts, lengths, peaks and the first and last samples, not exact waveforms.
 */
#include "tools/bake/sound/synthesiser.h"

#include <cmath>

#include <gmock/gmock.h>

namespace Bake::Sound {
namespace {

TEST(Recipe, AMistakeIsRefusedWithTheWordAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"kazoo C4", "'kazoo' is not an instrument"},
        {"harp C4 H4", "'H4' is not a note"},
        {"harp C4>", "is not a note"},
        {"harp C4 step=0", "'0' is not a number"},
        {"harp C4 speed=2", "'speed' is not a setting"},
        {"harp . .", "has no notes"},
        {"room=0.5", "names no instrument"},
        {"harp C4 D4 | E4 F4\n  | G4", "ends bar 3 after 1 steps, not 2"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Score::Parse(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.second)));
    }
}

TEST(Synthesiser, NoSoundClipsOrBeginsOrEndsWithAClick) {
    for (const char* recipe : {"stone C9 level=2 room=0", "bass C1+C2+C3 gain=10 room=1", "growl A0>A9 step=0.005",
                               "wind C0 step=2 pan=1", "drop C4>C6 - - scatter=40"}) {
        for (const Signal& signal : Synthesise(Score::Parse(recipe), false)) {
            EXPECT_TRUE(std::ranges::all_of(signal, [](float sample) { return std::abs(sample) < 0.71f; })) << recipe;
            EXPECT_NEAR(signal.front(), 0, 0.001f) << recipe;
            EXPECT_NEAR(signal.back(), 0, 0.001f) << recipe;
        }
    }
}

TEST(Synthesiser, ALoopIsAsLongAsWrittenAndItsTailRingsUnderItsStart) {
    // Four steps of 0.25 s make one second, and the only audible note starts at 0.75 s, since the
    // second part has gain=0. Sound in the first 0.05 s must therefore be A3's tail.
    const Signal loop = Synthesise(Score::Parse("step=0.25 room=0; harp . . . A3; harp C3 . gain=0"), true).front();
    ASSERT_EQ(loop.size(), SampleCount(1));
    const Signal start(loop.begin(), loop.begin() + SampleCount(0.05));
    EXPECT_GT(Peak(start), 0.05f);
    // Carries the last two samples on in a straight line: 0.02 and 0.03 predict 0.04 at the front,
    // so a jump at the seam fails.
    EXPECT_NEAR(loop.front(), 2 * loop.back() - loop[loop.size() - 2], 0.002f);
}

}  // namespace
}  // namespace Bake::Sound
