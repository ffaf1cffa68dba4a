/*
 * A simulated finger or keyboard works the inventory bag in the "bag" scene, and the tests look at
 * the icons, the input layer and the story flags that result. The fixture's helpers press, slide,
 * lift and then let enough time pass for the bag to move, so a test reads as a sequence of
 * gestures. PressOn and SlideTo leave their point in finger, and Lift releases there. Pickups go
 * through the inventory instead and make the bag open, show the item and close by itself.
 */
#include <gtest/gtest.h>

#include "framework/core/save/game_data.h"
#include "framework/input/input_layer_manager.h"
#include "framework/pnc/bag/inventory_item_view_accumulated.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/core/application.h"
#include "platform/input/simulated_input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::PnC::Inventory {
namespace {

using Controls::InputLayer;

class Bag : public testing::Test {
protected:
    Bag() {
        // The scene settles before the listener is added, so closings counts from a bag at rest.
        scene.Run(0.5);
        bag.onInventoryClosed.Add([this] { ++closings; });
    }

    InventoryItemView& Icon(const std::string& item) const {
        const auto icon = std::ranges::find_if(bag.items(), [&](const auto& each) { return each->name() == item; });
        // A name that is not found gives an index equal to the size, and at() throws instead of
        // reading past the end.
        return *bag.items().at(icon - bag.items().begin());
    }
    GameEvents::GameEvent& Flag(std::string_view name) const { return scene.Find<GameEvents::GameEvent>(name); }
    std::string Selected() const { return inventory.selectedItem() ? inventory.selectedItem()->name() : ""; }
    static InputLayer TopLayer() { return Controls::InputLayerManager::S()->currentLayer(); }
    // Throws if the node has no point that can be touched, such as an icon in a closed bag.
    static Vec2 PointOn(const Node& node) { return UiEvents::Get().PointOn(node).value(); }

    void Open() {
        bag.ClickBag();
        // The bag takes time to open, and its icons can be pressed only where they have come to
        // rest.
        scene.Run(0.6);
    }
    void PressOn(const Node& node) {
        finger = PointOn(node);
        SimulatedInput::PressFinger(finger);
        scene.Frames(2);
    }
    void SlideTo(std::string_view hotspot) {
        finger = PointOn(scene.Get(hotspot));
        SimulatedInput::MoveFinger(finger);
        scene.Frames(2);
    }
    void Lift() {
        SimulatedInput::LiftFinger(finger);
        scene.Run(0.6);
    }
    // Holds the key for the given time, then allows two frames for the release to be noticed.
    void Press(Key key, double seconds = 0.04) {
        SimulatedInput::SetKey(key, true);
        scene.Run(seconds);
        SimulatedInput::SetKey(key, false);
        scene.Frames(2);
    }

    // Must stay ahead of bag and inventory, whose initialisers search it; members are initialised
    // in the order they are declared.
    TestScene scene{"bag"};
    InventoryView& bag = scene.Find<InventoryView>();
    Inventory& inventory = scene.Find<Inventory>();
    int closings = 0;
    Vec2 finger;
};

TEST_F(Bag, OutlastsThePressThatOpenedItAndClosesOnTheNext) {
    EXPECT_FALSE(UiEvents::Get().PointOn(Icon("Key").node()));
    // The finger is already down when the bag opens, and lifting it must not count as a press
    // outside. The next press on the same spot does close the bag.
    PressOn(scene.Get("Well"));
    Open();
    Lift();
    EXPECT_TRUE(bag.isOpen());
    EXPECT_EQ(TopLayer(), InputLayer::InventoryPopup);

    PressOn(scene.Get("Well"));
    bag.ClickBag();  // too soon: it is still closing
    Lift();
    EXPECT_FALSE(bag.isOpen());
    EXPECT_EQ(TopLayer(), InputLayer::PointAndClick);
    EXPECT_EQ(closings, 1);
}

TEST_F(Bag, ADraggedItemBrightensWhereItWorksAndIsUsedThere) {
    InventoryItemView& key = Icon("Key");
    Open();
    PressOn(key.node());
    SlideTo("Well");
    EXPECT_TRUE(bag.isDragging());
    // Over the Well, where the key has no use, it stays dimmed with its bag picture. Over the Door
    // it turns opaque and changes to its cursor picture.
    EXPECT_EQ(key.canvasGroup->alpha, 0.5f);
    EXPECT_EQ(key.icon->sprite, key.item()->inventorySprite);

    SlideTo("Door");
    scene.Run(1);
    EXPECT_EQ(key.canvasGroup->alpha, 1);
    EXPECT_EQ(key.icon->sprite, key.item()->cursorSprite);
    EXPECT_NEAR(key.icon->node().position().y, 240, 1);

    Lift();
    EXPECT_TRUE(Flag("Opened").happened());
    EXPECT_FALSE(key.isShowing());
    EXPECT_FALSE(bag.isDragging());
}

TEST_F(Bag, AnItemThatIsNotUsedReturnsToItsPlace) {
    InventoryItemView& map = Icon("Map");
    Open();
    const Vec2 home = PointOn(map.node());
    for (const bool losesFocus : {false, true}) {
        PressOn(map.node());
        SlideTo("Door");
        // Losing focus ends the drag while the finger is still down, so the later lift over the
        // Door must not use the item.
        if (losesFocus) Application::current().setFocused(false);
        EXPECT_EQ(map.isDragging(), !losesFocus);
        Lift();
        // A closed bag's icons have no point to measure, so it is opened before the place is
        // compared.
        Open();
        EXPECT_LT(glm::distance(PointOn(map.node()), home), 1);
        EXPECT_EQ(map.canvasGroup->alpha, 1);
        EXPECT_EQ(Selected(), "Map");
    }
    EXPECT_FALSE(Flag("Opened").happened());
}

TEST_F(Bag, ShowsOffPickupsInTurnAndClosesOnce) {
    inventory.PickupObject("Eye");
    inventory.PickupObject("Lens");
    scene.Run(1);
    // The drop comes while Eye is being shown, and Map stays in view until the bag moves on. Lens
    // likewise waits for its turn.
    inventory.DropObject("Map");
    EXPECT_TRUE(Icon("Eye").isShowing());
    EXPECT_FALSE(Icon("Lens").isShowing());
    EXPECT_TRUE(Icon("Map").isShowing());
    // A pickup opens the bag without taking the input layer from the scene.
    EXPECT_EQ(TopLayer(), InputLayer::PointAndClick);

    scene.Run(3);
    EXPECT_TRUE(Icon("Lens").isShowing());
    EXPECT_FALSE(Icon("Map").isShowing());
    EXPECT_TRUE(bag.isOpen());

    scene.Run(0.4);
    EXPECT_FALSE(bag.isOpen());
    // The sequence outlasts the closing of the bag: it is still on at 4.4 s and over by 4.9 s. Two
    // pickups shown in one opening count as one closing.
    EXPECT_TRUE(bag.inPickupSequence());
    scene.Run(0.5);
    EXPECT_FALSE(bag.inPickupSequence());
    EXPECT_EQ(closings, 1);
}

TEST_F(Bag, AnItemIsTakenFromTheBagAsItsPickupShowsIt) {
    inventory.PickupObject("Eye");
    scene.Run(1);
    PressOn(Icon("Eye").node());
    EXPECT_TRUE(bag.isOpen()) << "a press on an item must not close the bag under it";
    SlideTo("Door");
    EXPECT_TRUE(bag.isDragging());
    // The state that a pickup's scene returns to may begin while the item is carried.
    scene.Find<States::TimelineState>("Yard").Refresh();
    // The drag has to survive the state's refresh and the time after it, and the item must still
    // work on the Well.
    scene.Run(0.3);
    SlideTo("Well");
    Lift();
    EXPECT_TRUE(Flag("Looked").happened());
    EXPECT_FALSE(bag.isOpen());
}

// A child reaches for a new item where it comes to rest, while the bag still rises and while its picture still pops in.
TEST_F(Bag, ADragBegunWhileAPickupIsStillComingIsTaken) {
    inventory.PickupObject("Eye");
    scene.Run(1.2);
    // The resting point is learned from an undisturbed pickup, since PressOn would aim at wherever
    // the icon is at that moment.
    const Vec2 rest = PointOn(Icon("Eye").node());
    scene.Run(3);
    for (const double early : {0.2, 0.6}) {
        SCOPED_TRACE(fmt::format("pressed {} s into the pickup", early));
        inventory.DropObject("Eye");
        Flag("Looked").SetOff();
        scene.Run(0.5);
        ASSERT_FALSE(bag.isOpen());
        inventory.PickupObject("Eye");
        scene.Run(early);
        // Lift and SlideTo rely on finger, so it is set here by hand in place of PressOn.
        finger = rest;
        SimulatedInput::PressFinger(finger);
        scene.Frames(2);
        SlideTo("Well");
        EXPECT_TRUE(bag.isDragging());
        Lift();
        EXPECT_TRUE(Flag("Looked").happened());
        scene.Run(3);
    }
}

TEST_F(Bag, ItsButtonMakesTheBagThatAPickupShowsThePlayers) {
    inventory.PickupObject("Eye");
    scene.Run(1);
    // The click turns the pickup's opening into an ordinary one: the bag no longer closes by
    // itself, and it takes the input layer until CloseBag.
    bag.ClickBag();
    scene.Run(3);
    EXPECT_TRUE(bag.isOpen());
    EXPECT_FALSE(bag.inPickupSequence());
    EXPECT_EQ(TopLayer(), InputLayer::InventoryPopup);
    bag.CloseBag();
    scene.Run(0.6);
    EXPECT_EQ(TopLayer(), InputLayer::PointAndClick);
}

TEST_F(Bag, CountsOnABadgeFromTwo) {
    // The cast throws if the Stars icon is not of the counting kind, which ends the test at once.
    auto& stars = dynamic_cast<InventoryItemViewAccumulated&>(Icon("Stars"));
    Flag("Star1").setHappened(true);
    scene.Run(4);
    EXPECT_TRUE(stars.isShowing());
    EXPECT_FALSE(stars.numberGO->active());
    Flag("Star2").setHappened(true);
    scene.Run(0.8);
    EXPECT_TRUE(stars.numberGO->active());
    EXPECT_EQ(stars.text->text, "2");
}

TEST_F(Bag, ARestoreShowsWhatItPutsInTheBagWithoutAPickup) {
    auto& saves = scene.Get("Registry").Add<Save::GameData>();
    scene.Frames(3);
    Json snapshot = saves.ToDict();
    // The two items arrive by different routes, Stars through a flag and Eye through the
    // inventory's own record. Neither may set off a pickup.
    snapshot["gameEventsMan"]["FLAGS"]["Star1"]["h"] = true;
    snapshot["inventories"]["INVENTORY"]["Eye"] = Json::Map({{"t", true}, {"d", false}});
    saves.LoadFromJson(snapshot.Dump());
    scene.Run(0.5);
    EXPECT_FALSE(bag.isOpen());
    EXPECT_FALSE(bag.inPickupSequence());
    EXPECT_TRUE(Icon("Stars").isShowing());
    EXPECT_TRUE(Icon("Eye").isShowing());
}

TEST_F(Bag, DimsThePassiveChildsPouchAndReportsAPressOnIt) {
    inventory.SetActiveOwner(Owner::Boy);
    Open();
    EXPECT_FALSE(Icon("Key").node().activeInHierarchy());
    EXPECT_TRUE(Icon("Ball").interactable());
    EXPECT_EQ(Icon("Bow").canvasGroup->alpha, 0.5f);

    // The other child's pouch answers the press itself: no drag begins, and the flag is raised
    // before the finger lifts.
    PressOn(scene.Get("Pouches/Girl"));
    SlideTo("Door");
    EXPECT_FALSE(bag.isDragging());
    EXPECT_TRUE(Flag("GirlChosen").happened());
}

TEST_F(Bag, KeysStepThroughTheItemsAndUseOrPutThemBack) {
    int uses = 0;
    inventory.onUseItem.Add([&] { ++uses; });
    Press(Key::Up);
    Open();
    Press(Key::Right, 0.6);
    EXPECT_EQ(Selected(), "Key");
    Press(Key::Left);
    EXPECT_EQ(Selected(), "Map");
    Press(Key::Space);
    EXPECT_FALSE(bag.isOpen());
    EXPECT_EQ(uses, 1);

    // A click is ignored while the bag is still closing, so the closing has to finish first.
    scene.Run(0.6);
    Open();
    Press(Key::Backspace);
    EXPECT_FALSE(bag.isOpen());
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(Flag("WentBack").happened());
    // The first Backspace is spent on closing the bag and clearing the selection. Only with the
    // bag closed does the key reach the scene's way back.
    Press(Key::Backspace);
    EXPECT_TRUE(Flag("WentBack").happened());
}

}  // namespace
}  // namespace Tarnwick::PnC::Inventory
