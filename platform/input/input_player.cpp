/*
 * Turns the values of a player's controllers into named action states once a frame. Update walks
 * the configuration's actions, UpdateAction sums the bindings of the enabled maps into one value
 * and two button sides, and the press events follow at the end. button and axis only look up that
 * stored state. Assign and Unassign change the controller list and maps_ together.
 */
#include "platform/input/input_player.h"

#include <algorithm>

#include "platform/input/mapping/input_mapping.h"

namespace Platform {

InputPlayer* InputPlayer::Find(int id) {
    return InputMapping::Get().FindPlayer(id);
}

// The configuration is kept by reference, so it must outlive the player, and its list of actions
// must not change: actionStates is sized from it here and shares its indices.
InputPlayer::InputPlayer(int id, std::string name, const InputConfig& config)
    : id_(id),
      name_(std::move(name)),
      config(config),
      maps_(config),
      behaviors_(config.behaviors),
      actionStates(config.actions.size()) {}

ButtonState InputPlayer::button(std::string_view action) const {
    const ActionState* state = FindState(action);
    return state != nullptr ? state->positive.state : ButtonState{};
}

float InputPlayer::axis(std::string_view action) const {
    const ActionState* state = FindState(action);
    return state != nullptr ? state->value : 0;
}

// The value stays, so axis still reports the push. Clearing held is what stops Side::Update from
// carrying on the hold while the binding remains down.
void InputPlayer::SpendPresses() {
    for (ActionState& action : actionStates) {
        action.positive.state = {};
        action.negative.state = {};
    }
}

std::vector<const Controller*> InputPlayer::controllers(ControllerType type) const {
    std::vector<const Controller*> found = assigned;
    std::erase_if(found, [type](const Controller* controller) { return controller->type != type; });
    return found;
}

const Controller* InputPlayer::FindController(ControllerType type, int controllerId) const {
    const auto found = std::ranges::find_if(assigned, [&](const Controller* controller) {
        return controller->type == type && controller->id == controllerId;
    });
    return found == assigned.end() ? nullptr : *found;
}

void InputPlayer::Assign(const Controller& controller) {
    assigned.push_back(&controller);
    maps_.LoadDefaults(controller);
}

// assigned holds bare pointers, so this has to run before the controller is destroyed.
void InputPlayer::Unassign(const Controller& controller) {
    std::erase(assigned, &controller);
    maps_.RemoveAll(controller);
}

void InputPlayer::LoadDefaultMaps(ControllerType type) {
    for (const Controller* controller : controllers(type)) {
        maps_.LoadDefaults(*controller);
    }
}

InputBehavior* InputPlayer::FindBehavior(int behaviorId) {
    const auto found = std::ranges::find(behaviors_, behaviorId, &InputBehavior::id);
    return found == behaviors_.end() ? nullptr : &*found;
}

void InputPlayer::Update() {
    // Presses are gathered first and raised after the loop, so that a handler which asks for
    // another action finds it already updated for this frame.
    std::vector<ActionEvent> presses;
    for (std::size_t index = 0; index < actionStates.size(); ++index) {
        ActionState& state = actionStates[index];
        UpdateAction(config.actions[index], state);
        if (state.positive.state.pressed || state.negative.state.pressed) {
            presses.push_back({config.actions[index].name, state.value});
        }
    }
    for (const ActionEvent& press : presses) {
        onActionPressed(press);
    }
}

void InputPlayer::UpdateAction(const InputAction& action, ActionState& state) {
    // The earlier sum goes through the maps as they are now, so a button that was already down
    // when its map was enabled counts as down before and starts no press.
    float now = 0;
    float before = 0;
    for (const ControllerMap& map : maps_.all()) {
        if (!map.enabled || map.key.categoryId != action.categoryId) {
            continue;
        }
        const Controller* controller = FindController(map.key.controllerType, map.key.controllerId);
        for (const Binding& binding : map.bindings()) {
            if (controller != nullptr && binding.actionId == action.boundAsId) {
                now += binding.Contribution(controller->value(binding.element));
                before += binding.Contribution(controller->previousValue(binding.element));
            }
        }
    }
    const InputBehavior& behavior = *FindBehavior(action.behaviorId);
    now *= behavior.sensitivity;
    before *= behavior.sensitivity;
    // Only the stored value is clamped; the sides compare the full sum, which must exceed the
    // threshold. With sensitivity 2 and threshold 0.5, a stick at 0.3 gives 0.6 and holds the
    // positive side, while two opposite keys give 1 - 1 = 0 and hold neither.
    state.value = std::clamp(now, -1.f, 1.f);
    state.positive.Update(now > behavior.pressThreshold, before > behavior.pressThreshold);
    state.negative.Update(-now > behavior.pressThreshold, -before > behavior.pressThreshold);
}

void InputPlayer::Side::Update(bool isDown, bool bindingWasDown) {
    // Only a fresh press starts a hold: one that was spent, or that was down before its map came into force, does not.
    state = ButtonState::Between(state.held, isDown && (state.held || !bindingWasDown));
}

const InputPlayer::ActionState* InputPlayer::FindState(std::string_view action) const {
    const InputAction* found = config.FindAction(action);
    return found != nullptr ? &actionStates[static_cast<std::size_t>(found - config.actions.data())] : nullptr;
}

}  // namespace Platform
