/*
 * Lets the player point at a part and pick it up or open it, on the bench or, with the circuit box
 * open, among the wire plugs. Each update sorts the parts by priority, finds the one under the
 * pointer, moves the highlight to it and acts on a press. The wiring state reuses all of this with
 * a shorter list of parts, and adds the ways to close the box.
 */
#include "game/minigames/assembly/robot/states/ikea_state_mouse_idle.h"

#include <algorithm>
#include <functional>

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/ui/cursor/cursor_man.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/parts/circuit_box.h"
#include "game/minigames/assembly/robot/parts/container.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "game/minigames/assembly/robot/ui/ikea_panel.h"
#include "platform/physics/collider.h"
#include "platform/render/cursor.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::States {
namespace {

using Controls::ControlsSettings;

/// The release of the press that opened the box must not close it again.
constexpr double kShortestWiring = 0.5;  // seconds

bool OpensOnClick(const IkeaPart& part) {
    return part.onWorkArea() && part.hasInteraction();
}

// A draggable part has to be at home or on the work area, a container needs something in it, and a
// part that opens on a click needs neither. A part that is still playing its interaction is
// refused in every case.
bool CanBePicked(const IkeaPart& part) {
    if (part.interacting) return false;
    const bool atHome = part.parentPart && part.parentPart->isPartHome();
    const auto* container = dynamic_cast<const Parts::Container*>(&part);
    return (part.draggable && (atHome || part.onWorkArea())) || (container && container->count() > 0) ||
           OpensOnClick(part);
}

}  // namespace

PLATFORM_TYPE(IkeaStateMouseIdle, IkeaState);
PLATFORM_TYPE(IkeaStateWiring, IkeaStateMouseIdle);

void IkeaStateMouseIdle::Describe(Type<IkeaStateMouseIdle>& type) {
    type.Operation("OnClick", &IkeaStateMouseIdle::OnClick);
}

bool IkeaStateMouseIdle::showPanel() const {
    return ControlsSettings::isTouchMouse();
}

std::vector<Ref<IkeaPart>> IkeaStateMouseIdle::draggables() const {
    std::vector<Ref<IkeaPart>> parts = stateMachine->parts();
    // The highest priority comes first, as FindCandidate takes the first hit. Equal ones keep
    // their order: 2, 5, 2 becomes 5 and then the two 2s as they stood.
    std::ranges::stable_sort(parts, std::greater(), &IkeaPart::dragPriority);
    return parts;
}

void IkeaStateMouseIdle::EnterState() {
    IkeaState::EnterState();
    if (!isActiveState) return;
    Tarnwick::HUD::CursorMan::setOverrideCursorUpdate(true);
    stateMachine->dragging = nullptr;
    Cursor::setVisible(false);
    if (ControlsSettings::isTouchMouse()) {
        stateMachine->panel->ClearUsing();
        stateMachine->panel->UpdateSelection();  // takes away a highlight that the pad has left
        stateMachine->activeLevel->CheckNext();
    }
    cursorGO().setPosition(position());
    cursorGO().SetActive(!ControlsSettings::isTouch());
    ready = false;
}

void IkeaStateMouseIdle::ExitState() {
    IkeaState::ExitState();
    // Carry sets `dragging` before it changes state, so a part that was just picked up loses its
    // highlight here.
    if (dragging()) dragging()->Select(false);
}

void IkeaStateMouseIdle::DoUpdate() {
    IkeaState::DoUpdate();
    if (WaitsForReady(ready)) return;
    // A release over the panel counts as Back and ends the update, so nothing behind the panel is
    // picked. Back does nothing in plain idle, and in the wiring state it closes the box.
    if (clickUp() && RayHitsPanel()) return OnBackClick();

    const std::vector<Ref<IkeaPart>> parts = draggables();
    IkeaPart* candidate = FindCandidate(parts);
    // The candidate comes last, as parts of one kind share the highlights of the places where they fit.
    for (IkeaPart* part : parts) {
        if (part != candidate) part->Select(false);
    }
    if (!candidate) return;
    candidate->Select(!ControlsSettings::isTouch());
    if (click()) Pick(*candidate);
}

IkeaPart* IkeaStateMouseIdle::FindCandidate(const std::vector<Ref<IkeaPart>>& parts) const {
    const Ray pointer = ray();
    for (IkeaPart* part : parts) {
        // Locked parts are looked through, but the first unlocked one under the pointer settles
        // the search: if it cannot be picked, the result is null and not the part behind it.
        if (!part->isLocked() && part->IsColliding(pointer)) return CanBePicked(*part) ? part : nullptr;
    }
    return nullptr;
}

void IkeaStateMouseIdle::Pick(IkeaPart& part) {
    part.Select(false);
    // Opening goes before carrying, so a draggable part that also opens is not lifted from the
    // work area. Otherwise the part carried is the one that GetDraggable returns, and on null the
    // state stays as it is.
    if (OpensOnClick(part)) {
        part.DoInteraction(nullptr);
        ChangeState(State::Interaction);
    } else if (IkeaPart* taken = part.GetDraggable()) {
        Carry(*taken);
    }
}

// Can be called by its registered name at any time, hence the check that the state is active.
void IkeaStateMouseIdle::OnClick() {
    if (isActiveState) OnUseClick();
}

std::vector<Ref<IkeaPart>> IkeaStateWiring::draggables() const {
    std::vector<Ref<IkeaPart>> plugs = IkeaStateMouseIdle::draggables();
    std::erase_if(plugs, [](IkeaPart* part) { return !dynamic_cast<Parts::WirePlug*>(part); });
    return plugs;
}

void IkeaStateWiring::EnterState() {
    IkeaStateMouseIdle::EnterState();
    if (!isActiveState) return;
    for (IkeaPart* part : stateMachine->parts()) {
        // A tool that is still at work goes back to its home as the wiring starts; its `partHome`
        // must be set, as it is dereferenced unchecked.
        if (auto* tool = dynamic_cast<Parts::Tool*>(part); tool && tool->inUse) tool->PutOn(*tool->partHome);
    }
}

void IkeaStateWiring::DoUpdate() {
    releasedOutside() ? OnBackClick() : IkeaStateMouseIdle::DoUpdate();
}

bool IkeaStateWiring::releasedOutside() const {
    // A ray that starts within the area misses it, so its bounds are the whole test.
    return ControlsSettings::isTouchMouse() && clickUp() &&
           !stateMachine->circuitCursorCollider->bounds().Contains(position());
}

void IkeaStateWiring::OnBackClick() {
    // A release 0.2 seconds after entry is ignored, and one at 0.6 seconds closes the box. If the
    // box still reports itself open after the interaction, that state leads back here.
    if (input().currentLayer() != Controls::InputLayer::MiniGame || timeInState() < kShortestWiring) return;
    stateMachine->circuit->DoInteraction(nullptr);
    ChangeState(State::Interaction);
}

}  // namespace Vesk::MiniGames::Ikea::States
