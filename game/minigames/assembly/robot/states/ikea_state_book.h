#pragma once

#include "game/minigames/assembly/robot/states/ikea_state.h"

namespace Vesk::MiniGames::Ikea::States {

/// The instruction book is open, and has the input until it closes.
class IkeaStateBook : public IkeaState {
public:
    void EnterState() override;
    void ExitState() override;
    void UnregisterEvents() override;
    void OnInputControlChange(Tarnwick::Settings::InputScheme) override {}

private:
    IkeaBookController& book() const;
    void OnBookClosed();
};

}  // namespace Vesk::MiniGames::Ikea::States
