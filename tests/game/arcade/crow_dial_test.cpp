/*
 * Clicks a crow through the numbers 1 to 9 and checks that the sequence its clip plays and the
 * nine flags agree on the number held up. A click moves the flags at once, while the idle look
 * follows when the transition is over.
 */
#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/crow_dial/crow_renderer.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::CrowTop {
namespace {

TEST(CrowDial, QuickClicksWrapRoundAndEndInTheLookOfTheSelection) {
    TestScene scene(R"(
- {name: Flags, GameEventGroup: {}, children: [{each: {n: 1..9}, name: Flag$n, active: false, GameEvent: {}}]}
- name: Crow
  FlimmerClipRef: desert/crow
  CrowRenderer: {clip: ., prefix: n, num: 8, gameEvents: [{each: {n: 1..9}, item: Flag$n}]}
)");
    auto& crow = scene.Find<CrowRenderer>();
    crow.Click();
    scene.Frames(3);
    crow.Click();
    // Selecting in mid-transition leaves n9_to_n1 playing; the selection shows only in the idle
    // after it, n1_on_idle. From 8, the first click leads to 9 and the second wraps to 1.
    crow.Select(true);
    EXPECT_EQ(crow.clip->currentSequenceName(), "n9_to_n1");
    scene.Run(1);
    EXPECT_EQ(crow.clip->currentSequenceName(), "n1_on_idle");
    EXPECT_TRUE(scene.Get("Flags/Flag1").active());
    EXPECT_FALSE(scene.Get("Flags/Flag9").active());
}

TEST(CrowDial, HoldsUpTheNumberOfARestoredFlagAndCountsOnFromIt) {
    TestScene scene(R"(
- {name: Flags, GameEventGroup: {}, children: [{each: {n: 1..9}, name: Flag$n, active: false, GameEvent: {}}]}
- name: Crow
  FlimmerClipRef: {puppet: desert/crow, defaultSequence: n1_off_idle}
  CrowRenderer: {clip: ., prefix: n, gameEvents: [{each: {n: 1..9}, item: Flag$n}]}
)");
    auto& crow = scene.Find<CrowRenderer>();
    scene.Frames(2);
    // Flag3 is set here from saved data and not by a click, so the crow has to notice it in the
    // frames that follow.
    scene.Find<Tarnwick::PnC::GameEvents::GameEvent>("Flag3").FromDict(Json::Map({{"h", true}}));
    scene.Frames(2);
    EXPECT_EQ(crow.clip->currentSequenceName(), "n3_off_idle");

    crow.Click();
    EXPECT_EQ(crow.clip->currentSequenceName(), "n3_to_n4");
    EXPECT_TRUE(scene.Get("Flags/Flag4").active());
    EXPECT_FALSE(scene.Get("Flags/Flag3").active());
}

}  // namespace
}  // namespace Vesk::MiniGames::CrowTop
