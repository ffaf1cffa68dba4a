#pragma once

#include <vector>

#include "framework/input/action_command.h"
#include "framework/input/gamepad/selectable.h"
#include "framework/input/gamepad/stick_repeat.h"
#include "framework/input/input_layer.h"

namespace Tarnwick::Components {
class MiniGame;
}

namespace Tarnwick::Controls {

class GOSelect;

/// The base of pad controls for puzzles made of buttons or pieces: the stick moves a highlight to the nearest item in
/// the pushed direction, and USE and BACK go to the hooks of the current state. Subclasses fill `selectables` in
/// `Init`.
class GamepadToggleMoveControls : public Component {
public:
    PLATFORM_MEMBER_ENUM(State, Disabled, Select, TakeAction);

    static void Describe(Type<GamepadToggleMoveControls>& type);

    InputLayer layer = InputLayer::MiniGame;
    Ref<Components::MiniGame> minigame;
    std::vector<Ref<ISelectable>> selectables;
    Ref<GOSelect> goSelect;
    float directionThreshold = 0.5f;  ///< The least cosine between the push and the way to an item.

    Ref<ISelectable> selected;
    State state = State::Disabled;

    static float DotProductV2(Vec3 a, Vec3 b);
    static float DistanceNotIncludingZ(Vec3 a, Vec3 b);
    /// The item that a push in `direction` would select when `from` is selected, or none.
    Ref<ISelectable> Neighbour(ISelectable& from, Vec3 direction) const;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    virtual void Init() {}
    virtual void OnClose();
    virtual void OnStartGame();
    virtual void OnGamepadMove(InputLayer eventLayer, Vec2 stick);
    virtual void OnSelectStateMove(Vec2 stick);
    virtual void OnGamepadInput(InputLayer eventLayer, ActionCommand command);
    virtual void MoveSelection(Vec3 direction);
    virtual void OnTakeActionStateUse() {}
    virtual void OnTakeActionStateMove(Vec2 /*stick*/) {}
    virtual void OnSelectStateUse() {}
    virtual void OnTakeActionStateBack() {}
    virtual void OnSelectStateBack() {}
    virtual void UpdateSelection();

    StickRepeat toggleTime;

private:
    bool Listens(InputLayer eventLayer) const;
    void DeselectAll();
    void PlaceHighlight();
};

}  // namespace Tarnwick::Controls
