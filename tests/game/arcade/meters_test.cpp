/*
 * Plays two tapping games with presses, direct taps and game time. The tickle meter is won by
 * keeping its value inside a band for three seconds, the tap meter by filling it. Both are also
 * ended early, to check that later taps change nothing.
 */
#include <gtest/gtest.h>

#include "game/minigames/arcade/tap_meter/tap_meter.h"
#include "game/minigames/arcade/tickle_meter/tickle_meter.h"
#include "platform/audio/sound_emitter.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames {
namespace {

using Tarnwick::Controls::InputScene;

TEST(TickleMeter, WinsOnlyAfterAnUnbrokenStayInTheBand) {
    InputScene scene("- {name: Game, TickleMeter: {tapValuePC: 0.25, desiredValue: 0.5, range: 0.25}}");
    auto& game = scene.Find<TickleMeter::TickleMeter>();
    std::vector<int> outcomes;
    game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    game.StartGame();

    scene.Press(PadButton::South);
    EXPECT_EQ(game.value, 0) << "a press during the lead-in waits";
    // The waiting press counts once the lead-in is over and brings the value to 0.25, which is 0.5
    // - 0.25, the lower edge of the band.
    scene.Run(2.5);
    EXPECT_TRUE(game.isGood()) << "the band's edge is inside";

    // One frame outside the band throws away the time already spent in it, so the three seconds
    // start again: no win after 2.9 s, one by 3.9 s.
    game.value = 1;
    scene.Frames();
    game.value = 0.5f;
    scene.Run(2.9);
    EXPECT_TRUE(outcomes.empty());
    scene.Run(1);
    EXPECT_EQ(outcomes, std::vector{1});
}

TEST(TickleMeter, NeitherTakesTapsNorWinsOnceClosedOrSkipped) {
    using Game = TickleMeter::TickleMeter;
    const std::vector<void (*)(Game&)> endings{[](Game& game) { game.CloseGame(); }, [](Game& game) { game.Skip(); }};
    for (const auto end : endings) {
        // A meter at rest is already in the band, so an open one would win after three seconds.
        InputScene scene("- {name: Game, TickleMeter: {tapValuePC: 0.25, desiredValue: 0.1, range: 0.25}}");
        auto& game = scene.Find<Game>();
        std::vector<int> outcomes;
        game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
        game.StartGame();
        scene.Run(1);

        end(game);
        scene.Press(PadButton::South);
        scene.Run(4);
        EXPECT_EQ(game.value, 0);
        // Only successes are counted, so an ending may report another outcome of its own.
        EXPECT_EQ(std::ranges::count(outcomes, Game::kSuccess), 0);
    }
}

TEST(TickleMeter, TheDrummerIsWonAtAChildsPaceHoweverFastButNotTooSlowly) {
    constexpr double kLongEnough = 15;  // seconds
    for (const auto& [tapsASecond, wins] :
         {std::pair{1.0, false}, {2.0, true}, {3.0, true}, {4.0, true}, {6.0, true}}) {
        InputScene scene("- include: scenes/goblins/tickle");
        auto& game = scene.Find<TickleMeter::TickleMeter>();
        std::vector<int> outcomes;
        game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
        game.StartGame();
        // Stops at the first outcome or after 15 s, which allows 15 taps at one a second and 30 at
        // two.
        for (double time = 0; time < kLongEnough && outcomes.empty(); time += 1 / tapsASecond) {
            scene.Press(PadButton::South);
            scene.Run(1 / tapsASecond);
        }
        EXPECT_EQ(!outcomes.empty(), wins) << tapsASecond << " taps a second";
    }
}

TEST(TapMeter, FallsSilentAndDeafHoweverItEnds) {
    using Game = TapMeter::TapMeter;
    // The last ending is a win: a second tap of 0.6 soon after the first fills the meter.
    const std::vector<void (*)(Game&)> endings{[](Game& game) { game.CloseGame(); }, [](Game& game) { game.Skip(); },
                                               [](Game& game) { game.Tap(); }};
    for (const auto end : endings) {
        InputScene scene(R"(
- name: Game
  SoundEmitter: strain
  TapMeter: {downPS: 0.1, tapValue: 0.6, tapValuePC: 0.6, sonikParameterName: Effort, loopAudio: .}
)");
        auto& game = scene.Find<Game>();
        game.StartGame();
        game.Tap();
        scene.Run(0.5);
        // The sound has to be playing first, or the silence checked at the end would prove
        // nothing.
        ASSERT_TRUE(game.loopAudio->isPlaying());

        end(game);
        scene.Run(2);
        // Read after the ending, since the endings need not leave the same value; what matters is
        // that the late tap does not change it.
        const float value = game.value;
        game.Tap();
        EXPECT_EQ(game.value, value);
        EXPECT_FALSE(game.loopAudio->isPlaying());
    }
}

}  // namespace

}  // namespace Vesk::MiniGames
