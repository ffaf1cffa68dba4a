#pragma once

#include <limits>

#include "game/minigames/assembly/robot/states/ikea_state.h"

namespace Vesk::MiniGames::Ikea::States {

/// The stick steps along the panel, and USE takes what is selected.
class IkeaStatePanel : public IkeaState {
public:
    static void Describe(Type<IkeaStatePanel>& type);

    /// The game time of the last step.
    float lastToggle = std::numeric_limits<float>::lowest();

    bool showPanel() const override { return true; }
    bool showBack() const override { return false; }
    bool useCursor() const override { return false; }

    void EnterState() override;
    void OnMovementEvent(Controls::InputLayer layer, Vec2 stick) override;
    void OnUseClick() override;
    void OnInfoClick() override { ChangeState(State::Book); }
    /// For the panel's click event.
    void OnClick();
};

}  // namespace Vesk::MiniGames::Ikea::States
