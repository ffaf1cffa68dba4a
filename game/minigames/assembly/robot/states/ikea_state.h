#pragma once

#include <vector>

#include "framework/input/action_command.h"
#include "framework/input/input_layer.h"
#include "framework/input/input_scheme.h"
#include "game/minigames/assembly/robot/ikea_control.h"

namespace Vesk::MiniGames::Ikea::States {

/// One state of the robot puzzle's controls. While it is active it hears the pad and updates every frame.
class IkeaState : public Component {
public:
    Ref<IkeaControl> stateMachine;
    Time::Moment enterStateTime;
    bool isActiveState = false;

    virtual bool showPanel() const { return false; }
    virtual bool showWorkbench() const;
    virtual bool showBack() const { return true; }
    virtual bool useCursor() const { return true; }
    virtual bool allowBook() const { return false; }
    virtual bool SupportsControlType(Controls::ControlType) const { return true; }

    virtual Vec3 position() const { return stateMachine->position(); }
    virtual Ray ray() const { return {position()}; }
    virtual std::vector<Ref<IkeaPart>> slots() const { return stateMachine->slots(); }
    double timeInState() const { return Time::SecondsSince(enterStateTime); }

    /// On a finished level it goes straight on to `Completed`; an override then finds `isActiveState` false and stops.
    virtual void EnterState();
    virtual void ExitState() { Suspend(); }
    /// Stops listening, with none of the consequences of leaving.
    void Suspend();
    virtual void DoUpdate();

    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void OnInputControlChange(Tarnwick::Settings::InputScheme scheme);
    virtual void OnMovementEvent(Controls::InputLayer, Vec2) {}
    virtual void OnInfoClick() {}
    virtual void OnUseClick() {}
    virtual void OnBackClick() {}

protected:
    using State = IkeaControl::State;

    static Controls::InputControllerManager& input() { return IkeaControl::input(); }
    // On the pad one press is both `click` and `clickUp`, so that it can pick as well as drop.
    static bool click();
    static bool clickUp();
    static bool mouseDown();

    IkeaPart* dragging() const { return stateMachine->dragging; }
    Node& cursorGO() const { return *stateMachine->cursorGO; }
    void ChangeState(State next) const { stateMachine->ChangeState(next); }

    /// True until a frame has passed without a press, so that the press that brought a state in cannot act in it too.
    static bool WaitsForReady(bool& ready);
    bool RayHitsPanel() const;
    /// Whether the pointer is within the collider, or in front of it.
    bool IsOver(Collider& collider) const;
    /// Takes what the panel's selected button gives, and puts the stick's cursor there.
    void TakeFromPanel(Vec3 cursorPosition) const;
    /// Goes on to the state in which that part is carried.
    void Carry(IkeaPart& part) const;

private:
    void OnInputEvent(Controls::InputLayer layer, Controls::ActionCommand command);
};

/// The robot is built, and the puzzle only hands the cursor back.
class IkeaStateCompleted : public IkeaState {
public:
    bool showBack() const override { return false; }
    void EnterState() override;
};

}  // namespace Vesk::MiniGames::Ikea::States
