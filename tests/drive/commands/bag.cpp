/*
 * Uses an item from the bag on a target the way a player would, with either the pointer or the
 * pad. The pointer opens the bag, drags the icon onto the target and then checks that the game
 * answered the drop. The pad goes the other way round: it steers to the target's zone first, and
 * only then opens the bag, selects the item and presses USE. Steps that take time are waited for
 * through the driver, and a step that cannot be done throws a Failure naming the item or control.
 */
#include "tests/drive/commands/bag.h"

#include "framework/pnc/bag/inventory_item_view.h"
#include "framework/pnc/bag/inventory_sub_view.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/ui/hud/buttons/inventory_hud_button.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/events/ui_events.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/steering/zones.h"

namespace Drive {
namespace {

using PnC::Inventory::InventoryItem;
using PnC::Inventory::InventoryItemView;
using PnC::Inventory::InventoryView;

constexpr double kLiftSeconds = 0.1;
constexpr double kCarrySeconds = 0.3;

/// Waits until a control has slid into sight and come to rest.
Vec2 RestingPoint(Driver& driver, const Node& node) {
    // Holds the point of the latest poll, while the exchange hands back the one before. Two equal
    // polls in a row are needed: after none, (10, 24), (10, 20), (10, 20), the fourth poll settles
    // it.
    std::optional<Vec2> point;
    driver.WaitFor([&] {
        const auto before = std::exchange(point, UiEvents::Get().PointOn(node));
        return point && point == before ? "" : node.path() + " is hidden, covered or moving";
    });
    return *point;
}

// Does nothing more when the bag's layer is already on top. The button is looked for among
// inactive nodes too, since it may be hidden for now; RestingPoint waits for it to show.
void OpenByPointer(Driver& driver, const InventoryView& bag) {
    const auto* button = Scenes::Find<HUD::InventoryHudButton>(Search::IncludeInactive);
    if (!button) throw Failure("the HUD has no bag button");
    if (Game::TopLayer() == Controls::InputLayer::InventoryPopup) return;
    driver.WaitFor(Game::PlayObstacle);
    driver.hands.Tap(RestingPoint(driver, button->node()));
    driver.Until("the bag to open", [&] { return bag.isOpen(); });
}

// Compares addresses, not names, and skips empty slots.
const InventoryItemView& IconOf(const InventoryView& bag, const InventoryItem& item) {
    for (const InventoryItemView* icon : bag.items()) {
        if (icon && icon->item() == &item) return *icon;
    }
    throw Failure("the bag has no icon for {}", item.name());
}

void UseByPointer(Driver& driver, const InventoryView& bag, const InventoryItem& item, const Target& target) {
    Hands& hands = driver.hands;
    const InventoryItemView& icon = IconOf(bag, item);
    // As a pickup shows it, the bag is there to take the item from.
    if (bag.isOpen() && !bag.closing()) {
        Log::Info("{} is taken from the bag as it is shown", item.name());
    } else {
        OpenByPointer(driver, bag);
    }
    if (!icon.interactable()) {
        // It is the other child's: a press on that panel changes over, and closes the bag.
        hands.Tap(RestingPoint(driver, *bag.SubView(item.owner)->panelSelectButton));
        OpenByPointer(driver, bag);
    }
    hands.PointerDown(RestingPoint(driver, icon.node()));
    // The first move goes halfway to the middle of the screen: from (200, 1000) on a 1920 by 1080
    // screen, to (580, 770). The drag has to begin here, or the carry below would move the pointer
    // without the item.
    hands.PointerMove(Lerp(hands.pointerPosition(), Screen::size() / 2.f, 0.5f), kLiftSeconds);
    if (!icon.isDragging()) throw Failure("the icon of {} did not follow the pointer", item.name());
    const Aim aim = target.WaitUntilReady(driver);
    hands.PointerMove(aim.point, kCarrySeconds);
    driver.Frames();
    WaitToDrop(driver, aim);
    // Both are noted just before the release, so that only what follows this drop counts as its
    // answer. If two refusals were logged before and still two after, with the markers unchanged
    // and the game idle, the drop fails.
    const std::size_t refusals = driver.RefusalsSoFar();
    const auto markers = Game::Markers();
    hands.PointerUp();
    // Whatever the game makes of the drop, the child sees an answer: a scene that takes the item, or a refusal.
    driver.Frames(2);
    const bool taken = Game::Markers() != markers || !Game::IdleObstacle().empty();
    if (!taken && driver.RefusalsSoFar() == refusals) {
        throw Failure("{} let go on {} went back to the bag with no answer", item.name(), target.text());
    }
}

// The search for a zone does the steering as well: any_of stops at the first match that
// SteerToZone reaches, and the matches are gathered anew on each try.
void UseByPad(Driver& driver, const InventoryView& bag, const InventoryItem& item, const Target& target) {
    driver.Until("a zone at " + target.text(), [&] {
        const std::vector<Node*> matches = target.Matches();
        return std::ranges::any_of(matches, [&](Node* node) { return SteerToZone(driver, *node, &item).has_value(); });
    });
    driver.hands.Press("INVENTORY");
    driver.Until("the bag to open", [&] { return bag.isOpen(); });
    // Past the last item nothing is selected, and then the first again.
    for (std::size_t step = 0; step <= bag.items().size() && !item.selected(); ++step) driver.hands.Push({1, 0});
    // The loop pushes at most once more than there are items, four times for three, to allow for
    // the step where nothing is selected. That is a full round, so an item still unselected cannot
    // be reached.
    if (!item.selected()) throw Failure("the pad cannot select {}: its owner is not the active one", item.name());
    driver.hands.Press("USE");
}

}  // namespace

// Waits for the item to arrive, so a script may call this right after a pickup.
void UseItem(Driver& driver, const InventoryItem& item, const Target& target) {
    const InventoryView* bag = Game::Bag();
    if (!bag) throw Failure("this level has no bag");
    driver.Until(item.name() + " to be in the bag", [&] { return item.inInventory(); });
    if (driver.hands.usePointer()) {
        UseByPointer(driver, *bag, item, target);
    } else {
        UseByPad(driver, *bag, item, target);
    }
}

}  // namespace Drive
