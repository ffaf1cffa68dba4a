/*
 * Checks that the end of a mini game sends the timeline to the segment for a win, a loss or a
 * skip. The test raises the game's onGameOver, lets two frames pass and reads the controller's
 * current marker. The condition on the outcome is a flag that stays off, so a jump shows that
 * conditions are not asked.
 */
#include <gtest/gtest.h>

#include "framework/core/mini_game.h"
#include "framework/pnc/interactions/interaction_game_outcome.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC::Interactions {
namespace {

using Components::MiniGame;

TEST(InteractionGameOutcome, AGamesEndJumpsToTheSegmentOfItsKindWhateverTheConditions) {
    TestScene scene(R"(
- {prefab: story/services, with: {level: Forest}}
- {name: Game, MiniGame: {}}
- name: FLAGS
  GameEventsMan: {}
  children: [{name: Never, active: false, GameEvent: {}}]
- name: STATES
  StateMachine: {timelineController: .}
  TimelineController: {}
  Director: {segments: {start: {idle: Playing}, won: {idle: Playing}, lost: {idle: Playing}, skipped: {idle: Playing}}}
  children:
    - name: Playing
      TimelineState: {isDefault: true}
      children:
        - name: Tally
          InteractionGameOutcome:
            {gameOutcome: Game, playerIndex: 2, conditions: Never, timelineMarkerOnWin: won, timelineMarkerOnFail: lost, timelineMarkerOnSkip: skipped}
)");
    scene.Frames(2);
    auto& game = scene.Find<MiniGame>();
    const auto& timeline = scene.Find<Timeline::TimelineController>();
    // Only the outcome equal to playerIndex, here 2, is a win; 0 and 1 are losses, and SKIP has
    // its own segment.
    for (const auto& [outcome, marker] :
         {std::pair{2, "won"}, {0, "lost"}, {MiniGame::SKIP, "skipped"}, {1, "lost"}, {2, "won"}}) {
        game.onGameOver(outcome);
        scene.Frames(2);
        EXPECT_EQ(timeline.currentMarker, marker) << outcome;
    }

    scene.Get("STATES/Playing/Tally").SetActive(false);
    // Were it still listening, the marker would change from won to skipped.
    game.onGameOver(MiniGame::SKIP);
    scene.Frames(2);
    EXPECT_EQ(timeline.currentMarker, "won") << "a disabled one is not listening";
}

}  // namespace
}  // namespace Tarnwick::PnC::Interactions
