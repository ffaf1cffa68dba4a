/*
 * Runs the bag's two ways of opening. ClickBag opens it for the player and adds an input layer; a
 * pickup opens it through PickupSequenceDo, shows the item off and closes it again, unless a newer
 * pickup or the player has taken over, which the serial number tells. Both end in ClosePanel,
 * which takes the layer off only if the player held the bag. OnFirstFrame subscribes to the
 * inventory and makes the icons, and the inventory's events then show, hide or refresh them.
 */
#include "framework/pnc/bag/inventory_view.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/input/input_layer_manager.h"
#include "framework/pnc/bag/inventory_item_view.h"
#include "framework/pnc/bag/inventory_sub_view.h"
#include "framework/pnc/bag/scene_inventory.h"
#include "framework/pnc/inventory/inventory_animation_item.h"
#include "framework/pnc/inventory/inventory_item_accumulative.h"
#include "framework/ui/widgets/canvas_group_fader.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/ui_rect.h"

namespace Tarnwick::PnC::Inventory {
namespace {

using Controls::ActionCommand;
using Controls::InputControllerManager;
using Controls::InputLayer;
using Controls::InputLayerManager;

// Seconds.
constexpr float kSlideTime = 0.5f;
constexpr float kShowOffTime = 1.5f;
constexpr float kLingerTime = 0.6f;
constexpr float kStickRepeat = 0.5f;

// Between the two thresholds a push neither steps nor resets the repeat, so a stick wavering
// around 0.4 does not count as a fresh push.
constexpr float kStickAtRest = 0.2f;
constexpr float kStickPushed = 0.5f;

bool PointerIsHeld() {
    const auto* input = InputControllerManager::S();
    return input && input->MouseIsDown();
}

/// A press on an item's icon picks the item up: its drag closes the bag.
bool PressIsOnAnIcon() {
    const auto* input = InputControllerManager::S();
    const Node* pressed = input ? UiEvents::Get().TopAt(Vec2(input->mousePosition())) : nullptr;
    // The hit is usually a child of the icon, so the search goes up from it. With no input or
    // nothing under the pointer the answer is no, and the press closes the bag.
    return pressed && pressed->FindAbove<InventoryItemView>();
}

}  // namespace

PLATFORM_TYPE(InventoryView, Component);

void InventoryView::Describe(Type<InventoryView>& type) {
    type.Field("itemCutout", &InventoryView::itemCutout)
        .Field("accumulatorItemCutout", &InventoryView::accumulatorItemCutout)
        .Field("inventoryAnimationItem", &InventoryView::inventoryAnimationItem)
        .Field("openAudio", &InventoryView::openAudio)
        .Field("closeAudio", &InventoryView::closeAudio)
        .Field("pickupAudio", &InventoryView::pickupAudio)
        .Field("anim", &InventoryView::anim)
        .Field("buttonGroupsToFade", &InventoryView::buttonGroupsToFade)
        .Operation("ClickBag", &InventoryView::ClickBag)
        .Operation("CloseBag", &InventoryView::CloseBag);
}

void InventoryView::OnCreate() {
    const auto panels = node().FindAllBelow<InventorySubView>(Search::IncludeInactive);
    subViews.assign(panels.begin(), panels.end());
}

void InventoryView::OnFirstFrame() {
    if (const auto inventory = SceneInventory()) {
        inventory->onPickup.AddOnce(this, &InventoryView::OnPickup);
        inventory->onDrop.AddOnce(this, &InventoryView::OnDrop);
        inventory->onRefresh.AddOnce(this, &InventoryView::OnRefresh);
        inventory->onSelect.AddOnce(this, &InventoryView::OnSelect);
        inventory->onSetOwner.AddOnce(this, &InventoryView::SetActiveOwner);
        inventory->onUseItem.AddOnce(this, &InventoryView::OnUse);
        ListenToInput();
        FillItems();
    }
    // The templates are hidden only after FillItems has cloned its icons from them.
    itemCutout->SetActive(false);
    if (accumulatorItemCutout) accumulatorItemCutout->SetActive(false);
    // AddItem switches on each panel that gets an icon. This puts the panels' visibility right
    // again, with only the shared one showing.
    SetActiveOwner(Owner::All);
    for (InventorySubView* subView : subViews) subView->onPanelClick.AddOnce(this, &InventoryView::OnSubPanelClick);
}

void InventoryView::OnDisable() {
    const auto inventory = SceneInventory();
    if (!inventory) return;
    inventory->onPickup.RemoveAll(this);
    inventory->onDrop.RemoveAll(this);
    inventory->onRefresh.RemoveAll(this);
    inventory->onSelect.RemoveAll(this);
    inventory->onSetOwner.RemoveAll(this);
    inventory->onUseItem.RemoveAll(this);
    if (input) {
        input->onActionCommand.RemoveAll(this);
        input->onMovementEvent.RemoveAll(this);
    }
    for (InventorySubView* subView : subViews) {
        // A panel may already be gone when the bag is disabled.
        if (subView) subView->onPanelClick.RemoveAll(this);
    }
}

void InventoryView::ListenToInput() {
    input = InputControllerManager::S();
    if (!input) return;
    input->onActionCommand.AddOnce(this, &InventoryView::OnActionCommand);
    input->onMovementEvent.AddOnce(this, &InventoryView::OnMovementEvent);
}

// Opening and closing

bool InventoryView::isOpen() const {
    // This turns false as soon as closing begins, while the bag is still sliding. Code that must
    // wait for the end of the slide needs closing() as well.
    return anim->GetBool(OPEN);
}

void InventoryView::ClickBag() {
    Log::Info("Click bag");
    // A click does not toggle the bag: it is ignored while the bag slides shut or is already the
    // player's. So the input layer is added once for each time ClosePanel removes it.
    if (closing_ || forPlayer) return;
    forPlayer = true;
    if (isOpen()) {
        // A pickup is showing it: from now on it is the player's, and stays open as if it had just been opened.
        ++serial;
        inPickupSequence_ = false;
    } else {
        Start(OpenPanel());
    }
    InputLayerManager::S()->AddLayer(InputLayer::InventoryPopup);
    // The bag must hear commands last. State machines look at the layer that is on top at that moment, and would also
    // act on the BACK that has just closed the bag.
    if (input) ListenToInput();
}

void InventoryView::CloseBag() {
    std::exchange(waitToCloseOnClick, {}).Stop();
    // Closing runs as a routine of its own, because the caller may be CloseOnAnyClick, which the
    // line above stops.
    if (isOpen() && !closing_) Start(ClosePanel());
}

Routine InventoryView::OpenPanel() {
    // OnDrop leaves icons alone during a show-off, so some may be out of date by now.
    CleanUpDropped();
    anim->SetBool(OPEN, true);
    FadeGroups(false);
    if (openAudio) openAudio->Play();
    // A pad or keyboard closes the bag by command, so there is no click to wait for, and a caller
    // awaiting this goes on without waiting for the slide.
    if (Controls::ControlsSettings::isGamePadKeyboard()) co_return;

    waitToCloseOnClick.Stop();
    waitToCloseOnClick = Start(CloseOnAnyClick());
    co_await Seconds(kSlideTime);
}

Routine InventoryView::CloseOnAnyClick() {
    do {
        // The press that opened the bag may still be held, so it has to be released before a new
        // one counts. A press on an icon goes round again: release, then the next press. Closing
        // by another route ends both waits, and CloseBag below then starts nothing.
        co_await Until([this] { return !PointerIsHeld() || closing_; });
        co_await Until([this] { return PointerIsHeld() || closing_; });
    } while (!closing_ && PressIsOnAnIcon());
    CloseBag();
}

Routine InventoryView::ClosePanel() {
    // Several callers can ask for a close during the same slide; only the first one gets past
    // here.
    if (closing_) co_return;
    closing_ = true;
    // A bag opened by a pickup has no layer to remove. Clearing the flag in the same step keeps
    // the removal to one.
    if (std::exchange(forPlayer, false)) InputLayerManager::S()->RemoveLayer(InputLayer::InventoryPopup);
    anim->SetBool(OPEN, false);
    if (closeAudio) closeAudio->Play();
    FadeGroups(true);

    co_await Seconds(kSlideTime);
    // Cleared before the event, so that a listener can open the bag again at once.
    closing_ = false;
    onInventoryClosed();
}

void InventoryView::FadeGroups(bool show) {
    for (UI::CanvasGroupFader* fader : buttonGroupsToFade) {
        if (fader) show ? fader->Show(false) : fader->Hide(false);
    }
}

void InventoryView::OnUse() {
    // Unlike CloseBag this leaves the wait for a click running; that ends by itself when it sees
    // closing_.
    if (isOpen() && !closing_) Start(ClosePanel());
}

// Icons and panels

bool InventoryView::isDragging() const {
    return std::ranges::any_of(items_, [](const InventoryItemView* icon) { return icon && icon->isDragging(); });
}

void InventoryView::FillItems() {
    items_.clear();
    // Items that are not held get an icon too. Whether it shows is settled later by Pickup and
    // Drop.
    for (InventoryItem* item : SceneInventory()->items) AddItem(*item);
}

void InventoryView::AddItem(InventoryItem& item) {
    const Ref<InventorySubView> panel = SubView(item.owner);
    if (!panel) {
        Log::Error("The bag has no panel for {}, the owner of {}", EnumName(item.owner), item.name());
        return;
    }
    panel->node().SetActive(true);
    const bool counted = dynamic_cast<InventoryItemAccumulative*>(&item) != nullptr;
    Node& copy = (counted ? accumulatorItemCutout : itemCutout)->Clone(&panel->node());
    const Ref<InventoryItemView> icon = copy.Get<InventoryItemView>();
    icon->Add(item);
    items_.push_back(icon);
    panel->AddItemView(*icon);
}

void InventoryView::RemoveItem(const InventoryItem& item) {
    // Implicit items are not shown off in OnPickup either.
    if (item.implicitItem) return;
    if (InventoryItemView* icon = IconOf(&item)) icon->Drop();
}

void InventoryView::CleanUpDropped() {
    for (InventoryItemView* icon : items_) {
        if (icon->isShowing() && !icon->item()->inInventory()) icon->Drop();
    }
}

InventoryItemView* InventoryView::IconOf(const InventoryItem* item) const {
    const auto icon = std::ranges::find_if(items_, [item](const auto& each) { return each->item() == item; });
    // Null for an item whose owner has no panel, since AddItem made no icon for it. Callers have
    // to check.
    return icon != items_.end() ? icon->get() : nullptr;
}

InventorySubView* InventoryView::SubView(Owner owner) const {
    const auto panel = std::ranges::find_if(subViews, [owner](const auto& each) { return each->owner == owner; });
    return panel != subViews.end() ? panel->get() : nullptr;
}

void InventoryView::SetActiveOwner(Owner owner) {
    activeOwner_ = owner;
    for (InventorySubView* subView : subViews) subView->SetActiveOwner(owner);
}

void InventoryView::OnSubPanelClick(InventorySubView& subView) {
    onPanelClick(subView.owner);
}

// Following the inventory

void InventoryView::OnPickup(InventoryItem* item) {
    if (!item->implicitItem) Start(PickupSequenceDo(item, kLingerTime));
}

Routine InventoryView::PickupSequenceDo(Ref<InventoryItem> item, float delay) {
    // Taking a new number tells any earlier sequence to leave the closing to this one. If B is
    // picked up while A is shown off, A has 1 and B has 2: A finishes its show-off, sees 2 and
    // stops with the bag open, and B shows its item without a new slide.
    const int ownSerial = ++serial;
    inPickupSequence_ = true;
    // Show-offs take turns. The count stays up from here to the end of ShowOff, and OnDrop also
    // reads it.
    co_await Until([this] { return animationCount <= 0; });

    CleanUpDropped();
    ++animationCount;
    // The icon is in its place as the bag rises, so that a child who reaches for it there already takes it.
    const Ref<InventoryItemView> icon = IconOf(item);
    if (icon) {
        icon->Pickup(false);
        UiRect::Of(node()).Rebuild();
    }
    if (!isOpen()) co_await OpenPanel();
    if (icon) co_await ShowOff(icon);
    --animationCount;
    if (serial != ownSerial) co_return;

    // With a pointer and a closed bag, the time from opening to closing is about 0.5 + 1.5 + 0.6 =
    // 2.6 seconds.
    co_await Seconds(delay);
    // Checked again, because a pickup or a click on the bag during the wait also changes the
    // serial.
    if (serial != ownSerial) co_return;
    co_await ClosePanel();
    inPickupSequence_ = false;
}

Routine InventoryView::ShowOff(Ref<InventoryItemView> icon) {
    // The icon has just been shown and the layout rebuilt, so its position is read a frame later.
    co_await NextFrame();
    if (pickupAudio) pickupAudio->Play();
    if (inventoryAnimationItem) inventoryAnimationItem->Animate(icon->node().position());
    co_await Seconds(kShowOffTime);
}

void InventoryView::OnDrop(InventoryItem* item) {
    // During a show-off the icon stays. CleanUpDropped or the next refresh hides it afterwards.
    if (animationCount <= 0) RemoveItem(*item);
}

void InventoryView::OnRefresh() {
    for (InventoryItemView* icon : items_) {
        if (icon->item()->inInventory()) {
            icon->Pickup(true);
        } else {
            RemoveItem(*icon->item());
        }
    }
    SetActiveOwner(SceneInventory()->activeOwner);
    onRefresh();
}

void InventoryView::OnSelect(InventoryItem* /*item*/) {
    // A change of selection goes through the full refresh, which also tells the listeners of
    // onRefresh.
    OnRefresh();
}

// Pad and keyboard

void InventoryView::OnActionCommand(InputLayer layer, ActionCommand command) {
    if (layer != InputLayer::InventoryPopup || !Controls::ControlsSettings::isGamePadKeyboard()) return;
    Inventory& inventory = *SceneInventory();
    switch (command) {
        case ActionCommand::USE:
            // USE does nothing while the bag slides shut, whereas BACK still clears the selection
            // then and skips only the close.
            if (closing_) break;
            CloseBag();
            inventory.UseItem();
            break;
        // BACK gives up the selection and then closes; INVENTORY closes and keeps it.
        case ActionCommand::BACK: inventory.RemoveSelectedItem(); [[fallthrough]];
        case ActionCommand::INVENTORY:
            if (!closing_) CloseBag();
            break;
        case ActionCommand::LEFT:
        case ActionCommand::TOGGLE_LEFT: inventory.ShiftSelectionLeft(); break;
        case ActionCommand::RIGHT:
        case ActionCommand::TOGGLE_RIGHT: inventory.ShiftSelectionRight(); break;
        default: break;
    }
}

void InventoryView::OnMovementEvent(InputLayer layer, Vec2 movement) {
    if (layer != InputLayer::InventoryPopup) return;
    const float push = std::abs(movement.x);
    if (push < kStickAtRest) stickRepeat.Reset();
    // A held stick steps at most once per interval, and the sign of the movement picks the
    // direction.
    if (push < kStickPushed || !stickRepeat.IsDue(kStickRepeat)) return;

    Inventory& inventory = *SceneInventory();
    movement.x < 0 ? inventory.ShiftSelectionLeft() : inventory.ShiftSelectionRight();
    stickRepeat.Step();
}

}  // namespace Tarnwick::PnC::Inventory
