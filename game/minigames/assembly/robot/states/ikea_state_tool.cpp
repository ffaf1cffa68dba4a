/*
 * Moves the tool with the pointer, highlights the parts it suits and uses it on the one under it
 * at the release. A release over the panel, or for touch over no fitting part, puts the tool back
 * home. Every way out leads through ChangeState.
 */
#include "game/minigames/assembly/robot/states/ikea_state_tool.h"

#include "framework/input/controls_settings.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::States {

using Controls::ControlsSettings;

PLATFORM_TYPE(IkeaStateTool, IkeaState);

void IkeaStateTool::Describe(Type<IkeaStateTool>& type) {
    type.Field("mobileOffset", &IkeaStateTool::mobileOffset);
}

Parts::Tool* IkeaStateTool::tool() const {
    return dynamic_cast<Parts::Tool*>(dragging());
}

void IkeaStateTool::EnterState() {
    IkeaState::EnterState();
    if (!isActiveState) return;
    // The code below and DoUpdate use tool() unchecked, so without a tool the state is left at
    // once.
    if (!tool()) return ChangeState(State::Interaction);
    cursorGO().SetActive(false);
    tool()->inUse = true;
    tool()->BeginDrag(position());
    if (IkeaPart* holder = tool()->parentPart) holder->DetachChild(*tool());
    ready = false;
    stateMachine->activeLevel->CheckNext();
}

void IkeaStateTool::DoUpdate() {
    if (WaitsForReady(ready)) return;
    IkeaState::DoUpdate();
    const bool touch = ControlsSettings::isTouch();
    // With no finger down and none just lifted, there is nothing to follow.
    if (touch && !clickUp() && !mouseDown()) return;
    if (!touch && clickUp() && IsOver(*stateMachine->panelCollider)) return OnBackClick();

    tool()->Drag(position(), nullptr);
    if (IkeaPart* chosen = Hover()) {
        UseOn(*chosen);
    } else if (touch && clickUp()) {
        OnBackClick();
    }
}

IkeaPart* IkeaStateTool::Hover() const {
    for (IkeaPart* part : slots()) {
        // Skips the tool in hand too, which could otherwise become its own target.
        if (dynamic_cast<Parts::Tool*>(part)) continue;
        const bool highlight = part->IsColliding(ray()) && Suits(*part);
        part->Select(highlight);
        // The first match in the order of slots() wins, and later parts keep their highlight from
        // the frame before.
        if (highlight && clickUp()) return part;
    }
    return nullptr;
}

bool IkeaStateTool::Suits(const IkeaPart& part) const {
    // A part that reacts to the tool must lie on the work area or be home; others must accept it
    // and be on its list.
    if (part.HasToolInteraction(*tool())) return part.onWorkArea() || part.isPartHome();
    return part.CanConnect(*tool()) && tool()->Lists(part);
}

void IkeaStateTool::UseOn(IkeaPart& part) const {
    if (part.HasToolInteraction(*tool())) {
        part.Select(false);
        tool()->DoInteraction(&part);
        part.DoInteraction(tool());
    } else {
        tool()->PutOn(part);
        // Only a tool that was put on a part leaves the hand. After an interaction, dragging is
        // kept.
        stateMachine->dragging = nullptr;
    }
    ChangeState(State::Interaction);
}

void IkeaStateTool::OnBackClick() {
    if (tool()) tool()->PutOn(*tool()->partHome);
    stateMachine->dragging = nullptr;
    ChangeState(State::Interaction);
}

void IkeaStateTool::OnInfoClick() {
    tool()->inUse = false;
    tool()->EndDrag(tool()->partHome);
    stateMachine->dragging = nullptr;
    ChangeState(State::Book);
}

}  // namespace Vesk::MiniGames::Ikea::States
