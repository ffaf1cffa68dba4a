/*
 * Connects a part's events to its picture: dragging swaps the clip for the carried look, hides the
 * shadow and moves the nodes to another layer, and the end of the drag undoes this. Subscriptions
 * last from OnEnable to OnDisable. Derived renderers override the handlers and reuse these steps.
 * The shadow renderer follows through onSetGOLayer and, each frame, through the part's pose
 * marker.
 */
#include "game/minigames/assembly/robot/renderers/ikea_part_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/ikea_part_position.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Renderers {

PLATFORM_TYPE(IkeaPartRenderer, Component);
PLATFORM_TYPE(IkeaPartShadowRenderer, Component);

void IkeaPartRenderer::Describe(Type<IkeaPartRenderer>& type) {
    type.Field("ikeaPart", &IkeaPartRenderer::ikeaPart)
        .Field("selectionGO", &IkeaPartRenderer::selectionGO)
        .Field("dragGO", &IkeaPartRenderer::dragGO)
        .Field("clipRef", &IkeaPartRenderer::clipRef)
        .Field("shadowGO", &IkeaPartRenderer::shadowGO);
}

// This must come before OnEnable, which uses the part without a null test.
void IkeaPartRenderer::OnLoaded() {
    if (!ikeaPart) ikeaPart = node().Get<IkeaPart>();
}

void IkeaPartRenderer::OnEnable() {
    ikeaPart->onChange.AddOnce(this, &IkeaPartRenderer::OnChange);
    ikeaPart->onAttachChild.AddOnce(this, &IkeaPartRenderer::OnAttachChild);
    ikeaPart->onDetachChild.AddOnce(this, &IkeaPartRenderer::OnDetachChild);
    ikeaPart->onBeginDrag.AddOnce(this, &IkeaPartRenderer::OnBeginDrag);
    ikeaPart->onDrag.AddOnce(this, &IkeaPartRenderer::OnDrag);
    ikeaPart->onEndDrag.AddOnce(this, &IkeaPartRenderer::OnEndDrag);
    ikeaPart->onSelect.AddOnce(this, &IkeaPartRenderer::OnSelect);
    ikeaPart->onSetLayer.AddOnce(this, &IkeaPartRenderer::OnSetLayer);
    ikeaPart->onInteraction.AddOnce(this, &IkeaPartRenderer::OnInteraction);
    ShowIfSet(selectionGO, false);
    // Changes made while the renderer was disabled were not heard, so it draws the present state
    // at once.
    OnChange();
}

// This list has to match the subscriptions in OnEnable: an event added there and left out here
// would go on calling a disabled renderer.
void IkeaPartRenderer::OnDisable() {
    if (!ikeaPart) return;
    for (EventBase* event :
         std::initializer_list<EventBase*>{&ikeaPart->onChange, &ikeaPart->onAttachChild, &ikeaPart->onDetachChild,
                                           &ikeaPart->onBeginDrag, &ikeaPart->onDrag, &ikeaPart->onEndDrag,
                                           &ikeaPart->onSelect, &ikeaPart->onSetLayer, &ikeaPart->onInteraction}) {
        event->RemoveAll(this);
    }
    // A routine that is cut short would leave the puzzle waiting for good.
    StopAllRoutines();
    ikeaPart->interacting = false;
}

void IkeaPartRenderer::OnBeginDrag(Vec3) {
    SetGOLayer(kCarriedLayer, true);
    ShowCarried(true);
    HideShadow();
}

// ShowShadow is virtual, so a derived renderer can choose the shadow that fits the place where the
// part has just landed.
void IkeaPartRenderer::OnEndDrag(Controls::IDragSlot*) {
    SetGOLayer(kPlacedLayer, true);
    ShowCarried(false);
    ShowShadow();
}

// Without a dragGO the clip stays visible during the drag, since there is nothing to show in its
// place.
void IkeaPartRenderer::ShowCarried(bool carried) {
    if (!dragGO) return;
    if (carried) dragGO->setLayer(kCarriedLayer);
    dragGO->SetActive(carried);
    if (clipRef) clipRef->node().SetActive(!carried);
}

void IkeaPartRenderer::ShowShadow() {
    ShowIfSet(shadowGO, true);
}

void IkeaPartRenderer::HideShadow() {
    ShowIfSet(shadowGO, false);
}

void IkeaPartRenderer::OnSetLayer(int order) {
    if (clipRef && clipRef->sortingLayer != order) clipRef->SetLayer(order);
}

// The part's own node decides whether there is work to do. If it is already on the layer, nothing
// below it is visited and onSetGOLayer does not fire.
void IkeaPartRenderer::SetGOLayer(int layer, bool withChildren) {
    if (ikeaPart->node().layer() == layer) return;
    ikeaPart->node().setLayer(layer);
    node().setLayer(layer);
    if (clipRef) {
        clipRef->node().setLayer(layer);
        if (Node* picture = clipRef->movieClipGo()) picture->setLayer(layer);
    }
    onSetGOLayer(layer);
    if (!withChildren) return;
    // The search from this part already gathers the renderers below, so each is called with false
    // and does not search again.
    for (IkeaPartRenderer* below : ikeaPart->node().FindAllBelow<IkeaPartRenderer>()) below->SetGOLayer(layer, false);
}

// Both names are taken by value, so `idle` is still valid after the wait. The flag goes up before
// the clip starts and comes down only after the resting sequence is set; if the routine is stopped
// midway, OnDisable lowers it.
Routine IkeaPartRenderer::PlayBusy(std::string sequence, std::string idle) {
    ikeaPart->interacting = true;
    co_await clipRef->PlaySeqDo(sequence);
    if (!idle.empty()) clipRef->SetSequence(idle, true, Tarnwick::ClipRefs::WrapMode::Once);
    ikeaPart->interacting = false;
}

void IkeaPartShadowRenderer::Describe(Type<IkeaPartShadowRenderer>& type) {
    type.Field("ikeaPartRenderer", &IkeaPartShadowRenderer::ikeaPartRenderer).ShortForm("ikeaPartRenderer");
}

void IkeaPartShadowRenderer::OnFirstFrame() {
    ikeaPartRenderer->onSetGOLayer.Add(this, &IkeaPartShadowRenderer::OnSetGOLayer);
}

// The offset is added to the part's position: a part at (2, 1, 0) with an offset of (0, -0.5, 0)
// puts the shadow at (2, 0.5, 0). Without a marker the shadow's position is left alone.
void IkeaPartShadowRenderer::OnFrame() {
    const IkeaPart& part = *ikeaPartRenderer->ikeaPart;
    if (const auto* marker = part.positioner()) node().setPosition(part.node().position() + marker->shadowOffset);
}

// The node's children are set one by one here, as the shadow's pictures may sit on them.
void IkeaPartShadowRenderer::OnSetGOLayer(int layer) {
    node().setLayer(layer);
    for (Node* child : node().children()) child->setLayer(layer);
}

}  // namespace Vesk::MiniGames::Ikea::Renderers
