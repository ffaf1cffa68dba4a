#pragma once

#include <vector>

#include "framework/input/control_type.h"
#include "game/minigames/assembly/robot/control_state.h"
#include "game/minigames/assembly/robot/forward.h"
#include "platform/math/geometry.h"

namespace Vesk::MiniGames::Ikea {

/// The state machine through which the player's input reaches the parts.
class IkeaControl : public Component {
public:
    using State = ControlState;

    /// Names the component that plays a state, for some kinds of control or, with none listed, for all.
    struct StateEntry {
        static void Describe(Type<StateEntry>& type);

        State state = State::Idle;
        Ref<States::IkeaState> ikeaState;
        std::vector<Controls::ControlType> supportedControls;
    };

    static void Describe(Type<IkeaControl>& type);

    State state = State::Panel;
    Ref<Camera> cam;
    Ref<IkeaMinigame> minigame;
    Ref<IkeaLevel> activeLevel;
    Ref<Controls::GamePadCursor> cursor;
    Ref<Collider> normalCursorCollider;
    /// Must reach through the pointer's plane, or every release closes the box.
    Ref<Collider> circuitCursorCollider;
    float normalCursorSpeed = 100;
    float circuitOpenCursorSpeed = 100;
    Ref<Parts::CircuitBox> circuit;
    /// Must lie behind the pointer's plane, as a ray that starts inside it misses it.
    Ref<Collider> panelCollider;
    /// The depth of the pointer's plane in front of `cam`.
    float positionZ = 10;
    std::vector<StateEntry> stateBank;
    /// The puzzle's own picture of the pointer.
    Ref<Node> cursorGO;
    Ref<UI::IkeaPanel> panel;
    Ref<Node> backButton;
    Ref<WorkBench> workbench;

    /// The part or tool in hand.
    Ref<IkeaPart> dragging;
    Ref<States::IkeaState> currentState;

    static Controls::ControlType controlType();
    static Controls::InputControllerManager& input();
    /// Where the pointer, or the stick's cursor, is in the world.
    Vec3 position() const;
    Ray ray() const { return {position()}; }
    const std::vector<Ref<IkeaPart>>& parts() const;
    std::vector<Ref<IkeaPart>> slots() const;
    bool controlsEnabled() const;
    /// The bank's component for `state` and the present kind of control. Throws when the bank has none.
    States::IkeaState& activeState() const;
    bool allowBook() const;

    /// An entry may change the state again, inside this call.
    void ChangeState(State next);
    void SetCursorSettings();
    void OnBookClick();
    void OnBackClick();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnStart();
    void OnClose();
};

}  // namespace Vesk::MiniGames::Ikea
