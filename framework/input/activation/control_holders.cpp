/*
 * Reacts to a change of input scheme by switching or refreshing the objects authored for each kind
 * of play. The base class hooks its virtual handler to the input manager's change event on its
 * first frame and unhooks it on disable. Two of the holders hand their lists to one shared
 * template that turns nodes on and off. The third turns nothing on or off itself: it asks its
 * systems, then its active states, to refresh.
 */
#include "framework/input/activation/control_holders.h"

#include "framework/input/activation/active_by_control_system.h"
#include "framework/input/activation/active_scene_node_by_control.h"
#include "framework/input/input_controller_manager.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {
namespace {

using Settings::InputScheme;

bool IsPointerScheme(InputScheme scheme) {
    return scheme == InputScheme::Touch || scheme == InputScheme::Mouse;
}

/// The console schemes leave the holders' lists alone.
bool AffectsLists(InputScheme scheme) {
    return IsPointerScheme(scheme) || scheme == InputScheme::PC_Gamepad || scheme == InputScheme::PC_Keyboard;
}

// This pair of overloads lets the template below take lists of nodes and lists of components
// alike; a component stands for the node it sits on.
Node& NodeOf(Node& node) {
    return node;
}

Node& NodeOf(Component& component) {
    return component.node();
}

template <class Entries>
void Swap(InputScheme scheme, const Entries& forKeyboard, const Entries& forMouse) {
    Log::Info("show me");
    // Past this guard, a scheme that is not a pointer scheme must be PC_Gamepad or PC_Keyboard.
    // Without it, Switch would turn the keyboard list on and the mouse list off.
    if (!AffectsLists(scheme)) return;
    for (const auto& entry : forKeyboard) NodeOf(*entry).SetActive(!IsPointerScheme(scheme));
    // This list is applied last, so it decides for a node that is in both lists: under Mouse the
    // node goes off and then on, under PC_Keyboard on and then off.
    for (const auto& entry : forMouse) NodeOf(*entry).SetActive(IsPointerScheme(scheme));
}

}  // namespace

PLATFORM_TYPE(ActiveByControlHolder, Component);
PLATFORM_TYPE(ActiveByControlType, Component);
PLATFORM_TYPE(ActiveByControlSystemHolder, Component);

void SchemeChangeHolder::OnFirstFrame() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onInputControlChange.AddOnce(this, &SchemeChangeHolder::OnInputControlChange);
    }
}

void SchemeChangeHolder::OnDisable() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        // Removal has to name the same object and method pair that was added on the first frame.
        input->onInputControlChange.Remove(this, &SchemeChangeHolder::OnInputControlChange);
    }
}

void ActiveByControlHolder::Describe(Type<ActiveByControlHolder>& type) {
    type.Field("mouseControlSystems", &ActiveByControlHolder::mouseControlSystems)
        .Field("keyboardControlSystems", &ActiveByControlHolder::keyboardControlSystems);
}

void ActiveByControlHolder::OnInputControlChange(InputScheme scheme) {
    Swap(scheme, keyboardControlSystems, mouseControlSystems);
}

void ActiveByControlType::Describe(Type<ActiveByControlType>& type) {
    type.Field("MouseControlSystems", &ActiveByControlType::MouseControlSystems)
        .Field("KeybordControlSystems", &ActiveByControlType::KeybordControlSystems);
}

void ActiveByControlType::OnInputControlChange(InputScheme scheme) {
    Swap(scheme, KeybordControlSystems, MouseControlSystems);
}

void ActiveByControlSystemHolder::Describe(Type<ActiveByControlSystemHolder>& type) {
    type.Field("mouseControlSystems", &ActiveByControlSystemHolder::mouseControlSystems)
        .Field("keyboardControlSystems", &ActiveByControlSystemHolder::keyboardControlSystems)
        .Field("refreshStates", &ActiveByControlSystemHolder::refreshStates);
}

void ActiveByControlSystemHolder::OnInputControlChange(InputScheme scheme) {
    if (AffectsLists(scheme)) {
        for (const auto& system : keyboardControlSystems) system->Refresh();
        for (const auto& system : mouseControlSystems) system->Refresh();
    }
    // This loop stands outside the scheme test, so a change to Switch skips both lists but still
    // refreshes the active states. On the other schemes the states come after the systems, and so
    // run against refreshed ones.
    for (const auto& state : refreshStates) {
        if (state->isActiveState()) state->Refresh();
    }
}

}  // namespace Tarnwick::Controls
