/*
 * Lets the roadside pass a girl at the origin and follows its animals by the sequence their clips
 * are playing. Plays runs the scene until a visible clip reaches the named sequence, so
 * consecutive calls check an order, and the time one wait takes has already passed for the next.
 */
#include <gtest/gtest.h>

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/actors/roadside/butterfly.h"
#include "game/minigames/arcade/actors/roadside/creature.h"
#include "game/minigames/arcade/actors/roadside/day_bird.h"
#include "tests/support/test_scene.h"

namespace Vesk::Levels::Transition8_9 {

namespace {

/// The chapter's own roadside, passing a girl at the origin.
class Roadside : public testing::Test {
protected:
    Roadside() { scene.Get("Roadside").SetActive(true); }

    [[nodiscard]] bool Plays(std::string_view animal, std::string_view sequence) {
        const auto& clip = scene.Find<Tarnwick::ClipRefs::ClipRef>(animal);
        return scene.RunUntil([&] { return !clip.isHidden() && clip.currentSequenceName() == sequence; }, 12);
    }

    TestScene scene{R"(
- {name: RunningGirl}
- {include: scenes/forest_to_park/roadside, with: {pace: 420}}
)"};
};

TEST_F(Roadside, ACreatureStartlesFallsAwayFromTheTargetAndRisesWhenFar) {
    auto& rabbit = scene.Find<Creature>("Rabbit0");
    ASSERT_TRUE(Plays("Rabbit0", "nibble_loop"));
    ASSERT_TRUE(Plays("Rabbit0", "startle"));
    // Asks for the left, yet fall_right must play: the side follows from where the target is, not
    // from the method called.
    rabbit.FallLeft();
    EXPECT_FALSE(rabbit.isOut);
    ASSERT_TRUE(Plays("Rabbit0", "fall_right"));
    ASSERT_TRUE(Plays("Rabbit0", "rise"));
    // By the time it has risen, the rabbit has to be past the girl at x = 0 by more than its
    // trigger distance.
    EXPECT_LT(rabbit.node().position().x, -rabbit.triggerDistance);
    EXPECT_TRUE(Plays("Rabbit0", "nibble_loop"));
}

TEST_F(Roadside, ABirdTurnsAfterTheTarget) {
    for (const char* sequence : {"land", "left_idle", "look_right", "right_idle"})
        ASSERT_TRUE(Plays("Bird0", sequence)) << sequence;
}

TEST_F(Roadside, AButterflyBurstsAndComesRoundAgain) {
    const auto& moth = scene.Find<Butterfly>("Moth0");
    ASSERT_TRUE(scene.RunUntil([&] { return moth.isOut; }));
    ASSERT_TRUE(Plays("Moth0", "idle"));
    // Back on the far right, so it has started a new pass.
    EXPECT_GT(moth.node().position().x, 600);
}

TEST_F(Roadside, TheSnakeDivesAndTheLeavesBlow) {
    const float start = scene.Get("Leaf1").position().x;
    scene.Run(1);
    EXPECT_LT(scene.Get("Leaf1").position().x, start - 100);
    EXPECT_TRUE(Plays("Adder", "dive"));
}
}  // namespace

}  // namespace Vesk::Levels::Transition8_9
