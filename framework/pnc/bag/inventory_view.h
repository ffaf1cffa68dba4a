#pragma once

#include <vector>

#include "framework/input/action_command.h"
#include "framework/input/gamepad/stick_repeat.h"
#include "framework/input/input_layer.h"
#include "framework/pnc/inventory/inventory_item.h"

namespace Platform {
class Animator;
class SoundEmitter;
}  // namespace Platform

namespace Tarnwick::UI {
class CanvasGroupFader;
}

namespace Tarnwick::PnC::Inventory {

class InventoryAnimationItem;
class InventoryItemView;
class InventorySubView;

/// The bag on the HUD: it slides open and shut, holds a panel for each owner and an icon for each item, shows off what
/// has just been picked up, and lets a pad step through the items.
class InventoryView : public Component {
public:
    /// The animator's parameter, which is the open state.
    static constexpr const char* OPEN = "Open";

    static void Describe(Type<InventoryView>& type);

    Ref<Node> itemCutout;  ///< The icons' templates.
    Ref<Node> accumulatorItemCutout;
    Ref<InventoryAnimationItem> inventoryAnimationItem;
    Ref<SoundEmitter> openAudio;
    Ref<SoundEmitter> closeAudio;
    Ref<SoundEmitter> pickupAudio;
    Ref<Animator> anim;
    std::vector<Ref<UI::CanvasGroupFader>> buttonGroupsToFade;  ///< Hidden while the bag is open.

    Event<> onInventoryClosed;
    Event<> onRefresh;
    Event<Owner> onPanelClick;

    bool isOpen() const;
    bool isDragging() const;
    bool closing() const { return closing_; }
    bool inPickupSequence() const { return inPickupSequence_; }
    Owner activeOwner() const { return activeOwner_; }
    const std::vector<Ref<InventoryItemView>>& items() const { return items_; }

    /// Opens the bag for the player: it takes the input until it closes.
    void ClickBag();
    void CloseBag();
    void SetActiveOwner(Owner owner);

    void FillItems();
    void AddItem(InventoryItem& item);
    void RemoveItem(const InventoryItem& item);
    /// Hides the icons of items that have left the bag.
    void CleanUpDropped();
    InventorySubView* SubView(Owner owner) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void ListenToInput();
    Routine OpenPanel();
    Routine ClosePanel();
    Routine CloseOnAnyClick();
    Routine PickupSequenceDo(Ref<InventoryItem> item, float delay);
    Routine ShowOff(Ref<InventoryItemView> icon);
    void FadeGroups(bool show);
    InventoryItemView* IconOf(const InventoryItem* item) const;

    void OnPickup(InventoryItem* item);
    void OnDrop(InventoryItem* item);
    void OnRefresh();
    void OnSelect(InventoryItem* item);
    void OnUse();
    void OnSubPanelClick(InventorySubView& subView);
    void OnActionCommand(Controls::InputLayer layer, Controls::ActionCommand command);
    void OnMovementEvent(Controls::InputLayer layer, Vec2 movement);

    Ref<Controls::InputControllerManager> input;
    Owner activeOwner_ = Owner::All;
    std::vector<Ref<InventorySubView>> subViews;
    std::vector<Ref<InventoryItemView>> items_;
    bool closing_ = false;
    bool forPlayer = false;  ///< Opened by the player, not by a pickup: it holds the input.
    RoutineHandle waitToCloseOnClick;
    int serial = 0;  ///< Of the newest pickup sequence, the only one that closes the bag.
    int animationCount = 0;
    bool inPickupSequence_ = false;
    Controls::StickRepeat stickRepeat;
};

}  // namespace Tarnwick::PnC::Inventory
