/*
 * Plays a two-second cue list on a Director and samples it inside each second, to check that cues
 * can reorder a character's picture and hide and show the inventory.
 */
#include <gtest/gtest.h>

#include "framework/pnc/inventory/inventory.h"
#include "platform/clips/puppet.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

TEST(StagingTracks, CuesSortACharacterAndHideAndShowTheBag) {
    TestScene scene(R"(
- {name: Bag, Inventory: {}, children: [{name: Key, InventoryItem: {}}]}
- name: Boy
  FlimmerAnimatorLayerChanger: {}
  children: [{name: Picture, Puppet: {design: {sequences: {idle: {length: 1}}}}}]
- {name: Show, Director: {cues: [{sort: Boy, order: 40}, {bag: false}, {wait: 1}, {bag: true}, {wait: 1}]}}
)");
    const auto& boy = scene.Find<Puppet>();
    const auto& bag = scene.Find<PnC::Inventory::Inventory>();
    EXPECT_NE(boy.sortingOrder, 40);
    // 0.5 s lies in the first one-second wait, behind the sort and hide cues. The next second ends
    // at 1.5 s, in the second wait, with the bag shown again.
    scene.Run(0.5);
    EXPECT_EQ(boy.sortingOrder, 40);
    EXPECT_FALSE(bag.isShowing());
    scene.Run(1);
    EXPECT_EQ(boy.sortingOrder, 40) << "the order lasts to the end of the segment";
    EXPECT_TRUE(bag.isShowing());
}

}  // namespace
}  // namespace Tarnwick
