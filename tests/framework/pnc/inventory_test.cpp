/*
 * Checks picking up, dropping, selecting, counting and restoring items in an inventory. The
 * fixture's listeners write what the bag announces into one string, + for a pickup, - for a drop
 * and brackets for a selection, so a single comparison covers both the events and their order.
 */
#include "framework/pnc/inventory/inventory.h"

#include <gtest/gtest.h>

#include "framework/pnc/flags/game_event.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC::Inventory {
namespace {

class Bag : public testing::Test {
protected:
    Bag() {
        // The items taken at the start are settled in these frames, before the listeners are
        // added, so they leave nothing in heard.
        scene.Frames(3);
        bag.onPickup.Add([this](InventoryItem* item) { heard += "+" + item->name(); });
        bag.onDrop.Add([this](InventoryItem* item) { heard += "-" + item->name(); });
        bag.onSelect.Add([this](InventoryItem* item) { heard += "[" + (item ? item->name() : "") + "]"; });
    }

    TestScene scene{R"(
- {each: {flag: [Found, Paid]}, name: $flag, active: false, GameEvent: {}}
- name: INVENTORY
  Inventory: {activeOwner: Boy}
  children:
    - {name: Key, InventoryItem: {owner: Boy, startTaken: true, cursorSprite: "loading/night#cover"}}
    - {name: Ribbon, InventoryItem: {owner: Girl, startTaken: true}}
    - {name: Rope, InventoryItem: {owner: Boy}}
    - name: Coins
      InventoryItemAccumulative: {entries: [{gameEvent: Found, value: 2}, {gameEvent: Paid, negate: true}]}
)"};
    // Has to be declared after scene, since members are initialised in order of declaration.
    Inventory& bag = scene.Find<Inventory>();
    std::string heard;
};

TEST_F(Bag, ARepeatedPickupCountsOnceAndADropClearsTheSelectionFirst) {
    InventoryItem* rope = bag.GetItem("Rope");
    for (int frame = 0; frame < 3; ++frame) bag.RunCommand(InventoryCommand::PickupObject, rope, Owner::All);
    rope->Select();
    // Dropping the selected item first clears the selection, heard as [], and only then reports
    // the drop.
    rope->Drop();
    rope->Pickup();
    EXPECT_EQ(heard, "+Rope[Rope][]-Rope+Rope");
    EXPECT_TRUE(rope->inInventory());
}

TEST_F(Bag, TheSelectionStepsThroughTheOwnersItemsAndOffTheEnd) {
    bag.GetItem("Rope")->SetTaken();
    // Only the Boy's items take part, so the Girl's Ribbon is passed over. Three steps go to Key,
    // to Rope and to nothing; from there the steps left start at Rope.
    for (int step = 0; step < 3; ++step) bag.ShiftSelectionRight();
    for (int step = 0; step < 3; ++step) bag.ShiftSelectionLeft();
    EXPECT_EQ(heard, "[Key][Rope][][Rope][Key][]");
}

TEST_F(Bag, ACountedItemComesAndGoesWithItsFlags) {
    EXPECT_TRUE(bag.GetItem("Coins")->inInventory());
    // Coins adds up its entries: 1 at first, as Paid counts while it is off, then 0, then 2 with
    // Found, then 3. Reaching 0 is a drop, and each rise is heard as a pickup, even from 2 to 3.
    scene.Find<GameEvents::GameEvent>("Paid").SetOn();
    EXPECT_FALSE(bag.GetItem("Coins")->inInventory());
    scene.Find<GameEvents::GameEvent>("Found").SetOn();
    scene.Find<GameEvents::GameEvent>("Paid").SetOff();
    EXPECT_EQ(heard, "-Coins+Coins+Coins");
}

TEST_F(Bag, ARecordIsRestoredQuietlyAndItsStrangersAreIgnored) {
    bag.FromDict(Json::Parse(R"({"_owner":"Girl","Key":{"t":true,"d":true},"Rope":{"t":true,"d":false},"Gone":1})"));
    EXPECT_EQ(heard, "");
    // Ribbon was not in the record and stays as it was, while the unknown Gone leaves no trace.
    EXPECT_EQ(bag.ToDict().Dump(), R"({"_owner":"Girl","Key":{"t":true,"d":true},"Ribbon":{"t":true,"d":false},)"
                                   R"("Rope":{"t":true,"d":false},"Coins":{"t":true,"d":false}})");
}

TEST_F(Bag, AnUnknownNameIsAnErrorAndAPictureWithoutDigitsIsNot) {
    bag.PickupObject("Ladder");
    EXPECT_NE(scene.TakeErrors().find("missing item in inventory"), std::string::npos);
    EXPECT_EQ(bag.GetItem("Key")->itemNumber, 0);
}

}  // namespace
}  // namespace Tarnwick::PnC::Inventory
