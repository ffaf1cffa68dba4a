#pragma once

#include "game/minigames/assembly/robot/states/ikea_state.h"

namespace Vesk::MiniGames::Ikea::States {

/// Waits until the renderers have played what the last move started, then resumes the state that fits.
class IkeaStateInteraction : public IkeaState {
public:
    static void Describe(Type<IkeaStateInteraction>& type);

    State defaultNextState = State::Panel;

    std::vector<Ref<IkeaPart>> interactingParts;
    State nextState = State::Panel;

    bool showBack() const override { return false; }

    void EnterState() override;
    void ExitState() override;
    void DoUpdate() override;
};

}  // namespace Vesk::MiniGames::Ikea::States
