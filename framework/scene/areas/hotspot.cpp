/*
 * Translates the pointer events of a UI node into hotspot events such as click, swipe and item
 * use, and fits the node's rectangle to a drawing when one is assigned. `OnCreate` hooks the
 * handlers to the node's event trigger and records the original rectangle, from which later
 * fittings start. Handlers that report a place store the pointer position first, and raise nothing
 * when there is no input manager. A swipe is built up over several events through `initDrag` and
 * `dragging`.
 */
#include "framework/scene/areas/hotspot.h"

#include "framework/core/utils/geometry.h"
#include "framework/core/utils/text.h"
#include "framework/input/input_controller_manager.h"
#include "framework/pnc/bag/inventory_item_view.h"
#include "platform/render/screen.h"
#include "platform/scene/type.h"
#include "platform/ui/events/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::PnC::Area {

PLATFORM_TYPE(Hotspot, Component);

namespace {

bool IsPrimary(const PointerEvent& event) {
    return event.button == PointerButton::Primary;
}

Hotspot::Direction DirectionOf(Vec2 drag) {
    using enum Hotspot::Direction;
    // The longer side decides and a tie counts as vertical: (30, -40) is Down, (50, 20) is Right.
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? Right : Left;
    return drag.y > 0 ? Up : Down;
}

/// Null unless it is a bag icon that is being dragged.
Inventory::InventoryItem* DraggedItem(const PointerEvent& event) {
    // The view is looked up on the parent of the dragged node, so an icon has to sit directly
    // below the node that carries it.
    const Node* holder = event.dragged ? event.dragged->parent() : nullptr;
    const auto* view = holder ? holder->Get<Inventory::InventoryItemView>() : nullptr;
    return view ? view->item() : nullptr;
}

}  // namespace

void Hotspot::Describe(Type<Hotspot>& type) {
    type.Field("freewalk", &Hotspot::freewalk)
        .Field("alwaysOn", &Hotspot::alwaysOn)
        .Field("overrideActionCommandCursor", &Hotspot::overrideActionCommandCursor)
        .Field("mobileOffset", &Hotspot::mobileOffset)
        .Field("picture", &Hotspot::picture)
        .Field("onClick", &Hotspot::onClick)
        .Operation("Activate", &Hotspot::Activate)
        .Operation("Deactivate", &Hotspot::Deactivate)
        .Operation("ShowHint", &Hotspot::ShowHint)
        .Operation("HideHint", &Hotspot::HideHint);
}

void Hotspot::OnCreate() {
    button = node().Get<Button>();
    if (button) button->Destroy();
    ListenToPointer();
    image = node().Get<Image>();
    // The offset is applied before the drawing is covered, since the fitting measures from the
    // node's final position.
    node().setPosition(node().position() + mobileOffset);
    const UiRect& area = UiRect::Of(node());
    // Size and pivot are remembered before the first fitting changes them; `Cover` returns to them
    // each time.
    ownSize = area.size;
    ownPivot = area.pivot;
    if (picture) Cover(*picture);
}

/// A drawing that opens, turns to another frame or is moved takes the rectangle along.
void Hotspot::OnLateFrame() {
    if (picture && node().activeInHierarchy()) Cover(*picture);
}

/// The node stays where it is, with its markers, and the rectangle reaches round it to the drawing's edges.
void Hotspot::Cover(const Node& drawing) {
    const Bounds ink = Utils::Extensions::TotalMeshBounds(drawing, true);
    // An empty box means there is nothing drawn to reach round, so the last rectangle stays. An
    // unchanged box ends the work here, which keeps the call from every late frame cheap.
    if (ink.size == Vec3(0) || ink == coveredInk) return;
    coveredInk = ink;
    UiRect& area = UiRect::Of(node());
    // The original rectangle is restored before its corners are read. Otherwise each fitting would
    // build on the one before, and the area could grow but never shrink again when the drawing
    // gets smaller.
    area.size = ownSize;
    area.pivot = ownPivot;
    const auto corners = area.worldCorners();
    const Vec2 low = glm::min(Vec2(corners[0]), Vec2(ink.min()));
    const Vec2 high = glm::max(Vec2(corners[2]), Vec2(ink.max()));
    // Both corners go into the node's own space, as size and pivot are set in local units. There
    // the node is the origin.
    const Vec2 lowHere(node().InverseTransformPoint({low, node().position().z}));
    const Vec2 highHere(node().InverseTransformPoint({high, node().position().z}));
    area.size = highHere - lowHere;
    // The pivot is the origin's place within the new rectangle, as a fraction, which keeps the
    // node where it is. With a low corner of (-30, -20) and a high one of (70, 60) the size is 100
    // by 80 and the pivot (0.3, 0.25).
    area.pivot = -lowHere / *area.size;
}

void Hotspot::ListenToPointer() {
    EventTrigger& trigger = EventTrigger::Of(node());
    // The button is checked here because `OnClick` takes no event and cannot tell which one was
    // pressed. The other handlers are virtual and receive the event themselves, so overrides are
    // reached through these pointers.
    trigger.onClick.Add(this, [this](const PointerEvent& event) {
        if (IsPrimary(event)) OnClick();
    });
    trigger.onPrepareDrag.Add(this, &Hotspot::OnInitDrag);
    trigger.onBeginDrag.Add(this, &Hotspot::OnBeginDrag);
    trigger.onDrag.Add(this, &Hotspot::OnDrag);
    trigger.onEndDrag.Add(this, &Hotspot::OnEndDrag);
    trigger.onDrop.Add(this, &Hotspot::OnDrop);
    trigger.onDown.Add(this, &Hotspot::OnDown);
    trigger.onUp.Add(this, &Hotspot::OnUp);
    trigger.onEnter.Add(this, &Hotspot::OnPointerEnter);
    trigger.onExit.Add(this, &Hotspot::OnPointerLeave);
}

bool Hotspot::isInteractable() const {
    return button ? button->interactable : image && image->raycastTarget;
}

void Hotspot::Activate() {
    node().SetActive(true);
}

void Hotspot::Deactivate() {
    if (!alwaysOn) node().SetActive(false);
}

bool Hotspot::NoteClickPoint() {
    const auto* input = Controls::InputControllerManager::S();
    if (input) clickPoint_ = input->mousePosition();
    return input != nullptr;
}

void Hotspot::OnClick() {
    if (!NoteClickPoint()) return;
    Log::Info("Click Hotspot {} {}", name(), Utils::Extensions::VectorText(clickPoint_));
    onClick(*this);
}

void Hotspot::OnPointerEnter(const PointerEvent&) {
    if (isInteractable() && NoteClickPoint()) onPointerEnter(*this);
}

void Hotspot::OnPointerLeave(const PointerEvent&) {
    if (isInteractable() && NoteClickPoint()) onPointerLeave(*this);
}

void Hotspot::OnDown(const PointerEvent& event) {
    if (!IsPrimary(event) || !NoteClickPoint()) return;
    Log::Info("down hotspot {} {}", name(), Utils::Extensions::VectorText(clickPoint_));
    onDown(*this);
}

void Hotspot::OnUp(const PointerEvent& event) {
    if (IsPrimary(event) && NoteClickPoint()) onUp(*this);
}

void Hotspot::OnInitDrag(const PointerEvent& event) {
    // The start is taken when the drag is prepared, so the distance in `OnDrag` includes what the
    // pointer covered before the drag began.
    if (IsPrimary(event)) initDrag = event.position;
}

void Hotspot::OnBeginDrag(const PointerEvent& event) {
    if (IsPrimary(event)) dragging = true;
}

void Hotspot::OnDrag(const PointerEvent& event) {
    const Vec2 drag = event.position - initDrag;
    // Dividing by the height makes the limit independent of resolution: at 0.04, a screen 1000
    // pixels high needs a drag of 40 pixels in whichever direction.
    if (!IsPrimary(event) || !dragging || glm::length(drag) / Screen::size().y < swipeThreshold()) return;
    // Clearing the flag limits a drag to one swipe, however far it goes on; the next `OnBeginDrag`
    // sets it again.
    dragging = false;
    Log::Info("Swipe {}", EnumName(DirectionOf(drag)));
    onSwipe(*this, DirectionOf(drag));
}

void Hotspot::OnEndDrag(const PointerEvent& event) {
    if (IsPrimary(event)) dragging = false;
}

void Hotspot::OnDrop(const PointerEvent& event) {
    if (!IsPrimary(event) || !NoteClickPoint()) return;
    Log::Info("OnDrop");
    // A bag item dropped here counts as use and raises no `onUp`. Any other drop is treated as a
    // release over this hotspot.
    if (auto* item = DraggedItem(event)) return onUseItem(*this, *item);
    dragging = false;
    onUp(*this);
}

}  // namespace Tarnwick::PnC::Area
