#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/input/button_state.h"
#include "platform/input/mapping/input_config.h"
#include "platform/input/mapping/player_maps.h"

namespace Platform {

/// An action that was pressed, or an axis that was pushed to either side, this frame.
struct ActionEvent {
    std::string_view action;
    float value = 0;  ///< Negative when an axis was pushed left or down.
};

/// One player's named actions, worked out once a frame from the controllers and maps that player has.
class InputPlayer {
public:
    /// The player with this id in the running engine, or null.
    static InputPlayer* Find(int id = 0);

    InputPlayer(int id, std::string name, const InputConfig& config);

    int id() const { return id_; }
    const std::string& name() const { return name_; }

    /// An action as a button; for an axis, its positive side. Unknown names read as idle.
    ButtonState button(std::string_view action) const;
    /// An action from -1 to 1, with up and right positive. Unknown names read as 0.
    float axis(std::string_view action) const;

    /// Raised before the frame hooks, in the order of the actions.
    Event<const ActionEvent&> onActionPressed;

    /// Makes the buttons now held read as idle until they are let go, so that one press does not act twice.
    void SpendPresses();

    /// The controllers of one type that this player has, in the order they were given.
    std::vector<const Controller*> controllers(ControllerType type) const;
    /// Null unless this player has that controller.
    const Controller* FindController(ControllerType type, int controllerId) const;
    /// Gives the player a controller, with its default maps.
    void Assign(const Controller& controller);
    void Unassign(const Controller& controller);

    PlayerMaps& maps() { return maps_; }
    const PlayerMaps& maps() const { return maps_; }
    /// Replaces the maps of every controller of this type by the default ones.
    void LoadDefaultMaps(ControllerType type);

    std::vector<InputBehavior>& behaviors() { return behaviors_; }
    InputBehavior* FindBehavior(int behaviorId);

    /// Reads the controllers and raises this frame's events.
    void Update();

private:
    /// One side of an action, seen as a button.
    struct Side {
        ButtonState state;

        void Update(bool isDown, bool bindingWasDown);
    };
    struct ActionState {
        float value = 0;
        Side positive;
        Side negative;
    };

    void UpdateAction(const InputAction& action, ActionState& state);
    const ActionState* FindState(std::string_view action) const;

    int id_;
    std::string name_;
    const InputConfig& config;
    std::vector<const Controller*> assigned;
    PlayerMaps maps_;
    std::vector<InputBehavior> behaviors_;
    std::vector<ActionState> actionStates;  ///< In step with the configuration's actions.
};

}  // namespace Platform
