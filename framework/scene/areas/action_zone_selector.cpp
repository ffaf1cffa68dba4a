/*
 * Keeps track of which interactions are on offer in pad and keyboard play and which one is
 * selected. Each update takes the full list, narrows it by the character's position or by the
 * usable commands, shows the zones that remain and then updates the bubble. Movement input either
 * sets off the selected interaction, steps to another one, or follows the walking character. The
 * selection is stored apart from the list, and the accessors report none while the list is empty.
 */
#include "framework/scene/areas/action_zone_selector.h"

#include "framework/pnc/bag/scene_inventory.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/hud/item_selector.h"
#include "framework/ui/selectors/selector.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Area {

using Controls::ActionCommand;
using Interactions::InteractionItem;

PLATFORM_TYPE(ActionZoneSelector, Component);

namespace {

constexpr float kDeadZone = 0.5f;
constexpr double kRepeatDelay = 0.6;  // seconds on the wall clock, so also while the game is paused

// The steps show how far an update came: 1 alone means an empty list, 1 2 3 that nothing was left
// to offer, and 1 2 4 that the selection was updated.
void Trace(int step) {
    Log::Info("ActionZoneSelector- UpdateInteractionsGamepad {}", step);
}

bool Takes(const InteractionItem& item, ActionCommand command) {
    return std::ranges::count(item.actionCommand, command) > 0;
}

}  // namespace

void ActionZoneSelector::Describe(Type<ActionZoneSelector>& type) {
    type.Field("useCommands", &ActionZoneSelector::useCommands)
        .Field("strategy", &ActionZoneSelector::strategy)
        .Field("inputLayer", &ActionZoneSelector::inputLayer)
        .Field("itemSelector", &ActionZoneSelector::itemSelector)
        .Operation("Select", &ActionZoneSelector::Select);
}

InteractionItem* ActionZoneSelector::selectedInteraction() const {
    // The stored selection can outlive the list, for example when the character leaves all zones,
    // so it is masked here.
    return usedInteractions.empty() ? nullptr : selectedInteraction_.get();
}

void ActionZoneSelector::setSelectedInteraction(Item* item) {
    selectedInteraction_ = item;
    // A null item leaves lastSelectedZone as it was; selectedZone() returns null in that case
    // anyway.
    if (item) lastSelectedZone = FirstZoneOf(item);
}

ActionZone* ActionZoneSelector::selectedZone() const {
    return selectedInteraction() ? lastSelectedZone.get() : nullptr;
}

Inventory::InventoryItem* ActionZoneSelector::selectedItem() const {
    const auto inventory = Inventory::SceneInventory();
    return inventory ? inventory->selectedItem() : nullptr;
}

IActionZoneStrategy& ActionZoneSelector::selectionStrategy() {
    switch (strategy) {
        case ToggleStrategy::Priorities: return prioritiesStrategy;
        case ToggleStrategy::Natural: return naturalStrategy;
        default: return directionalStrategy;
    }
}

// The list is taken by value, which lets callers pass allInteractions or usedInteractions even
// though both are overwritten here.
void ActionZoneSelector::UpdateInteractionsGamepad(InteractionItems interactions) {
    Trace(1);
    if (interactions.empty()) return Clear();
    Trace(2);
    allInteractions = std::move(interactions);
    usedInteractions = controllable ? ItemsAroundCharacter() : UsableItems();
    if (usedInteractions.empty()) {
        Trace(3);
        return HideBubble();
    }
    // Zones of items that have dropped out stay shown, as reminders of what is there.
    for (ActionZone* zone : DistinctZonesOf(usedInteractions)) zone->Show();
    Trace(4);
    UpdateSelection();
}

InteractionItems ActionZoneSelector::ItemsAroundCharacter() const {
    const Vec3 place = controllable->position();
    const auto holdsCharacter = [place](const ActionZone* zone) { return zone && zone->InZone(place); };
    InteractionItems items = allInteractions;
    std::erase_if(items, [&](Item* item) { return !item || std::ranges::none_of(item->actionZones, holdsCharacter); });
    // Nearest first, measured to the point of an item's first zone even if another of its zones
    // holds the character. Equal distances keep the order of allInteractions.
    std::ranges::stable_sort(items, {},
                             [place](Item* item) { return glm::distance(place, item->actionZones.front()->point()); });
    return items;
}

// Used when there is no character: an item needs to take at least one of useCommands, and position
// plays no part.
InteractionItems ActionZoneSelector::UsableItems() const {
    InteractionItems items = allInteractions;
    std::erase_if(items, [this](Item* item) {
        return !item || std::ranges::none_of(useCommands, [item](auto command) { return Takes(*item, command); });
    });
    SortByPriority(items);
    return items;
}

void ActionZoneSelector::UpdateSelection() {
    if (usedInteractions.empty()) {
        selectedInteraction_ = nullptr;
        return HideBubble();
    }
    // Without a character something should always be selected, but an existing choice is kept.
    // With a character the choice is left to UpdateControllableInteraction.
    if (!controllable && !selectedInteraction_) setSelectedInteraction(SelectFirst());
    // An item with a selector of its own is marked through that, so the bubble is hidden.
    if (selectedInteraction_ && selectedInteraction_->selector) {
        selectedInteraction_->selector->Select(true);
        return HideBubble();
    }
    ShowBubble();
}

InteractionItem* ActionZoneSelector::SelectFirst() const {
    InteractionItems items = usedInteractions;
    SortByPriority(items);
    // Leave interactions move behind the rest, with priority order kept inside both groups. If A
    // is a leave interaction, A, B, C becomes B, C, A and B is chosen; A is chosen only if no
    // other kind is there.
    std::ranges::stable_partition(items, [](Item* item) { return !item->isLeaveInteraction(); });
    return items.empty() ? nullptr : items.front().get();
}

void ActionZoneSelector::UpdateControllableInteraction() {
    // The pick is from the list of the update before, so it follows the character one update late.
    ChangeSelection(usedInteractions.empty() ? nullptr : usedInteractions.front().get());
    // Goes back to the full list, so that items whose zones the character has since entered can
    // return.
    UpdateInteractionsGamepad(allInteractions);
}

void ActionZoneSelector::ChangeSelection(Item* item) {
    const Item* old = selectedInteraction_;
    setSelectedInteraction(item);
    // Choosing the same item again, as happens while the character stays near it, does not
    // deselect it.
    if (old != item) Deselect(old);
}

void ActionZoneSelector::Refresh() {
    if (!controllable || controllable->autowalk()) return;
    // Cleared first, so ChangeSelection finds no old item to deselect.
    selectedInteraction_ = nullptr;
    UpdateControllableInteraction();
}

void ActionZoneSelector::RefreshInventory() {
    if (itemSelector) itemSelector->SetIcon(selectedItem(), selectedInteraction());
}

// Unlike Select, this goes through UpdateSelection, so an item's own selector is used and an empty
// list drops the selection.
void ActionZoneSelector::SelectInteraction(Item* item) {
    setSelectedInteraction(item);
    UpdateSelection();
}

void ActionZoneSelector::Select(Item* item) {
    if (usedInteractions.empty()) {
        selectedInteraction_ = nullptr;
        HideBubble();
    }
    if (!item) return;
    // The item becomes the list, since selectedInteraction() would report none for an empty one
    // and the bubble would not appear. A null item with a list that is not empty changes nothing.
    if (usedInteractions.empty()) usedInteractions = {item};
    setSelectedInteraction(item);
    ShowBubble();
}

void ActionZoneSelector::Clear() {
    // The zones are found through usedInteractions, so they must be hidden before it is cleared.
    for (ActionZone* zone : DistinctZonesOf(usedInteractions)) zone->Hide();
    controllable = nullptr;
    allInteractions.clear();
    usedInteractions.clear();
    selectedInteraction_ = nullptr;
    HideBubble();
}

void ActionZoneSelector::Move(Controls::InputLayer layer, float x, float y, const Controllables::Controllable* walker) {
    if (layer != inputLayer) return;
    if (std::abs(x) < kDeadZone && std::abs(y) < kDeadZone) {
        ClearMove();
        // With the stick at rest and nothing selected, the code goes on, so that a first item can
        // still be picked.
        if (selectedInteraction()) return;
    }
    // After a step at 10.0 s, input has no effect until 10.6 s, which keeps a held stick from
    // racing through the items.
    if (Time::SecondsSince(toggleTime) < kRepeatDelay) return;

    // Tried before stepping or following the walker, so a direction that the item itself takes
    // sets it off. A true result also guarantees that there is a selection to act on.
    if (CheckMovementInteractions(x, y)) {
        selectedInteraction()->Do();
    } else if (!walker) {
        Step({x, y});
    } else if (!walker->autowalk()) {
        UpdateControllableInteraction();
    }
}

void ActionZoneSelector::Step(Vec2 movement) {
    ChangeSelection(selectionStrategy().Move(movement, selectedInteraction(), allInteractions));
    // Starts the repeat delay that Move checks.
    toggleTime = Time::Moment::Now();
    UpdateInteractionsGamepad(usedInteractions);
}

bool ActionZoneSelector::CheckMovementInteractions(float x, float y) const {
    const Item* item = selectedInteraction();
    if (!item) return false;
    // Up is positive y. The comparisons are strict, so exactly 0.5 counts as movement in Move but
    // matches no direction here.
    return (x < -kDeadZone && Takes(*item, ActionCommand::LEFT)) ||
           (x > kDeadZone && Takes(*item, ActionCommand::RIGHT)) ||
           (y > kDeadZone && Takes(*item, ActionCommand::UP)) || (y < -kDeadZone && Takes(*item, ActionCommand::DOWN));
}

void ActionZoneSelector::ShowBubble() {
    RefreshInventory();
    // With no selected zone the bubble is left as it is, not hidden.
    if (itemSelector && selectedZone()) itemSelector->Show(selectedZone(), selectedInteraction());
}

void ActionZoneSelector::HideBubble() {
    if (itemSelector) itemSelector->Hide();
}

}  // namespace Tarnwick::PnC::Area
