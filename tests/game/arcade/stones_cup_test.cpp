/*
 * Takes the cups game through start, reset and close in a one-stone scene, confirms that no
 * outcome is reported on the way, and then checks that the stone's components were filled from the
 * scene text.
 */
#include <gmock/gmock.h>

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/stones_cup/stones_cup_game.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::StonesCup {
namespace {

using testing::UnorderedElementsAre;

TEST(StonesCup, TheShellStartsResetsAndClosesAndReportsNothing) {
    Tarnwick::Controls::InputScene scene(R"(
- name: Cups
  StonesCupGame: {}
  children:
    - name: Stone
      FlimmerClipRef: {puppet: {sequences: {down: {length: 1}, idle: {length: 1}, hit: {length: 1}}}}
      StoneControl: {clip: ., value: 3}
      StoneRenderer: {movie: ., sequenceIdle: idle, sequenceHit: hit}
)");
    auto& game = scene.Find<StonesCupGame>();
    std::vector<int> outcomes;
    game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    game.StartGame();
    EXPECT_TRUE(game.gameOn);
    scene.Run(1);
    // The reset falls in a running game, and time passes after each step so that a late outcome
    // would still be caught.
    game.ResetGame();
    scene.Run(1);
    game.CloseGame();
    EXPECT_FALSE(game.gameOn);
    scene.Run(1);
    EXPECT_TRUE(outcomes.empty());

    const auto& stone = scene.Find<StoneControl>("Cups/Stone");
    EXPECT_EQ(stone.clip.get(), &scene.Find<Tarnwick::ClipRefs::ClipRef>("Cups/Stone"));
    EXPECT_EQ(stone.value, 3);
    // The list also holds down, which the renderer has no setting for here, so it comes from the
    // clip itself.
    EXPECT_THAT(scene.Find<StoneRenderer>("Cups/Stone").markerNames(), UnorderedElementsAre("down", "idle", "hit"));
}

}  // namespace
}  // namespace Vesk::MiniGames::StonesCup
