/*
 * Toggles a flower that starts open and checks that its flag flips when the closing movement ends,
 * not when it is asked for.
 */
#include "game/minigames/arcade/actors/flower.h"

#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "framework/presentation/clips/clip_ref.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::FlowerFish {
namespace {

TEST(Flower, ChangesItsFlagOnlyAtTheEndOfOneMovement) {
    TestScene scene(R"(
- {name: Open, GameEvent: {}}
- name: Flower
  FlimmerClipRef: {puppet: {sequences: {shut_idle: {length: 1}, open_idle: {length: 1}, open: {length: 1}, shut: {length: 1}}}}
  Flower: {gameEvent: Open, movie: ., idleOn: open_idle, onToOff: shut, idleOff: shut_idle, offToOn: open}
)");
    auto& flower = scene.Find<Flower>();
    scene.Frames(2);
    EXPECT_EQ(flower.movie->currentSequenceName(), "open_idle");

    flower.Toggle();
    scene.Run(0.8);
    // This comes 0.8 s into the one-second shut and is dropped: had it been queued or restarted
    // the movement, the flower would still be animating at 1.2 s.
    flower.Toggle();
    EXPECT_TRUE(flower.gameEvent->happened());
    scene.Run(0.4);
    EXPECT_FALSE(flower.gameEvent->happened());
    EXPECT_FALSE(flower.animating);
    EXPECT_EQ(flower.movie->currentSequenceName(), "shut_idle");
}

}  // namespace
}  // namespace Vesk::MiniGames::FlowerFish
