/*
 * Shows one inventory item as an icon and lets the player drag it onto hotspots. Add ties an item
 * to the view, Pickup makes it visible and Drop hides it again. Pointer events on the icon lead
 * through BeginDrag, Drag and EndDrag, which share isDragging_. AfterDrag undoes what a drag
 * changed, whether it ended normally, by Drop or by a loss of focus.
 */
#include "framework/pnc/bag/inventory_item_view.h"

#include <algorithm>

#include "framework/pnc/bag/scene_inventory.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/hotspot.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/event_trigger.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/image.h"

namespace Tarnwick::PnC::Inventory {
namespace {

constexpr float kDimmedAlpha = 0.5f;
constexpr float kDragDepth = 10;  // in front of the camera
constexpr float kPopDelay = 0.3f;

}  // namespace

PLATFORM_TYPE(InventoryItemView, Component);

void InventoryItemView::Describe(Type<InventoryItemView>& type) {
    type.Field("icon", &InventoryItemView::icon)
        .Field("canvasGroup", &InventoryItemView::canvasGroup)
        .Field("popTween", &InventoryItemView::popTween)
        .Field("selectedMark", &InventoryItemView::selectedMark)
        .Field("canvasTransform", &InventoryItemView::canvasTransform)
        .Field("draggingScale", &InventoryItemView::draggingScale)
        .Field("dragOffset", &InventoryItemView::dragOffset);
}

/// An icon is put back in its place even if it has never been shown, so this cannot wait for `OnCreate`.
void InventoryItemView::OnLoaded() {
    imageOffset = icon->node().localPosition();
}

void InventoryItemView::OnCreate() {
    // BeginDrag moves the view under this node; without one set, the canvas that holds the icon
    // serves.
    if (!canvasTransform) canvasTransform = &Ref(icon->canvas())->node();
    if (const auto inventory = SceneInventory())
        inventory->onSelect.Add(this, [this](InventoryItem*) { RefreshImage(); });

    EventTrigger& trigger = EventTrigger::Of(icon->node());
    trigger.onBeginDrag.Add(this, &InventoryItemView::BeginDrag);
    trigger.onDrag.Add(this, &InventoryItemView::Drag);
    trigger.onEndDrag.Add(this, &InventoryItemView::EndDrag);
    trigger.onEnter.Add(this, [this](const PointerEvent&) { OnCursorEnter(); });
    trigger.onExit.Add(this, [this](const PointerEvent&) { OnCursorExit(); });
}

void InventoryItemView::OnEnable() {
    // Asks for one replay of the tween: PopAgain clears the flag after its wait of 0.3 seconds, so
    // later enablings do not repeat it.
    if (shouldInit) Start(PopAgain());
}

void InventoryItemView::OnFocusLost() {
    // Clears isDragging_, so an end-of-drag event that still arrives afterwards is ignored and
    // reports no drop.
    if (isDragging_) AfterDrag();
}

// Showing

bool InventoryItemView::interactable() const {
    return canvasGroup->interactable;
}

// Also decides whether a drag may start, since BeginDrag asks interactable().
void InventoryItemView::setInteractable(bool value) {
    canvasGroup->alpha = value ? 1 : kDimmedAlpha;
    canvasGroup->interactable = value;
}

void InventoryItemView::Add(InventoryItem& newItem) {
    node().setName(newItem.name());
    // Only the address is kept, so the item must outlive its use here. It is set before
    // RefreshImage, which does nothing without an item.
    item_ = &newItem;
    RefreshImage();
    if (newItem.inInventory()) Pickup(false);
}

void InventoryItemView::RefreshImage() {
    if (item_) ShowPicture(item_->selected());
}

// Reads item_ without a check, so Add must have run first. The mark stays hidden during a drag,
// even over a target where the icon shows its in-use picture.
void InventoryItemView::ShowPicture(bool inUse) {
    icon->sprite = inUse ? item_->cursorSprite : item_->inventorySprite;
    if (selectedMark) selectedMark->SetActive(inUse && !isDragging_);
}

void InventoryItemView::Pickup(bool immediate) {
    // A second pickup does nothing, and does not replay the tween, until Drop clears the flag.
    if (isPicked) return;
    isPicked = true;
    node().SetActive(true);
    canvasGroup->alpha = 1;
    shouldInit = immediate;
    popTween->Restart();
}

Routine InventoryItemView::PopAgain() {
    co_await Seconds(kPopDelay);
    popTween->Restart();
    shouldInit = false;
}

void InventoryItemView::Drop() {
    AfterDrag();
    node().SetActive(false);
    isPicked = false;
    // Cleared by hand so that getCursorCommand does not go on giving USE for a hidden view if no
    // exit event comes.
    hover = false;
}

// Dragging

void InventoryItemView::BeginDrag(const PointerEvent& pointer) {
    Log::Info("Begin Drag {}", name());
    if (!interactable() || isDragging_ || pointer.button != PointerButton::Primary) return;

    item_->Select();
    // Set before ShowPicture and Drag below: the first hides the mark because of it, and the
    // second returns at once without it.
    isDragging_ = true;
    icon->raycastTarget = false;  // so that the drop reaches what lies under it
    // Has to be read before SetParent, after which the index would count among the children of the
    // canvas.
    placeInPanel = node().siblingIndex();
    node().SetParent(canvasTransform);
    node().setLocalScale(draggingScale);
    ShowPicture(false);
    SceneInventory()->UseItem();
    // Puts the icon under the pointer at once instead of waiting for the next drag event.
    Drag(pointer);
}

void InventoryItemView::Drag(const PointerEvent& pointer) {
    if (!isDragging_ || pointer.button != PointerButton::Primary) return;
    const Vec3 underPointer = pointer.pressCamera->ScreenToWorldPoint({pointer.position, 0});
    icon->node().setPosition(underPointer + kForward * kDragDepth + dragOffset);

    // One fitting hotspot among the hovered nodes is enough; null nodes are passed over. Over a
    // target the icon is opaque with its in-use picture, elsewhere it has alpha 0.5 and the plain
    // one.
    const bool overTarget = std::ranges::any_of(pointer.hovered, [this](const Node* hovered) {
        const auto* hotspot = hovered ? hovered->Get<Area::Hotspot>() : nullptr;
        return hotspot && WorksOn(*hotspot);
    });
    ShowPicture(overTarget);
    canvasGroup->alpha = overTarget ? 1 : kDimmedAlpha;
}

void InventoryItemView::EndDrag(const PointerEvent& pointer) {
    if (!isDragging_ || pointer.button != PointerButton::Primary) return;
    // Comes before the report, so that listeners of onDropAside find the view back in its panel
    // and no drag going on.
    AfterDrag();
    if (LetGoAside(pointer.position)) {
        if (const auto inventory = SceneInventory()) inventory->onDropAside(*item_, Vec3(pointer.position, 0));
    }
}

/// A hotspot answers a drop over it. Let go over the stage where nothing takes it, the item is to be refused; over the
/// HUD, the bag's own place, it is only put back.
bool InventoryItemView::LetGoAside(Vec2 screenPoint) {
    Node* top = UiEvents::Get().TopAt(screenPoint);
    if (!top) return true;
    if (UiHandler::Receiver(top, UiEventKind::Drop)) return false;
    const auto* canvas = top->FindAbove<Canvas>();
    // A hit with no canvas above it counts like one on the HUD: the item is put back without a
    // report.
    return canvas && canvas->space == CanvasSpace::World;
}

void InventoryItemView::AfterDrag() {
    // Tests and clears the flag in one step. Without a drag, as when Drop is called on a resting
    // view, the parent and place are left alone, because placeInPanel would be out of date.
    if (std::exchange(isDragging_, false)) {
        node().SetParent(papa, false);
        // Follows SetParent, since the index counts among the children of papa.
        node().setSiblingIndex(placeInPanel);
        node().setLocalPosition(Vec3(0));
    }
    node().setLocalScale(Vec3(1));
    icon->node().setLocalPosition(imageOffset);
    icon->raycastTarget = true;
    canvasGroup->alpha = 1;
    ShowPicture(false);
}

/// Whether an active state has a use for the item on this hotspot just now.
bool InventoryItemView::WorksOn(const Area::Hotspot& hotspot) const {
    for (States::TimelineState* state : Components::ReferenceHelper::instance()->activeStates()) {
        if (!state) continue;
        for (const Interactions::InteractionItem* use : state->GetInteractions(&hotspot)) {
            // The same interaction must both accept the item and have its conditions met; the
            // first such one in any active state settles it.
            if (use->Accepts(item_) && use->conditionsOk()) return true;
        }
    }
    return false;
}

// The cursor

Controls::ActionCommand InventoryItemView::getCursorCommand() const {
    // Tested before hover, so the cursor stays hidden throughout a drag, while the icon follows
    // the pointer.
    if (isDragging_) return Controls::ActionCommand::HIDDEN;
    return hover ? Controls::ActionCommand::USE : Controls::ActionCommand::NONE;
}

void InventoryItemView::OnCursorEnter() {
    Log::Info("{} hover on", name());
    hover = true;
}

void InventoryItemView::OnCursorExit() {
    Log::Info("{} hover off", name());
    hover = false;
}

}  // namespace Tarnwick::PnC::Inventory
