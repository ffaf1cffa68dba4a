#pragma once

#include "game/minigames/assembly/robot/states/ikea_state.h"

namespace Vesk::MiniGames::Ikea::States {

/// A part is being carried. Whatever ends the state drops it, so even Back sets it on a slot that takes it.
class IkeaStateDrag : public IkeaState {
public:
    bool ready = false;
    /// From the pointer and from each of the part's collision points, as of the last frame.
    std::vector<Ray> rays;

    void EnterState() override;
    void ExitState() override;
    void DoUpdate() override;
    void OnBackClick() override { ChangeState(State::Interaction); }
    void OnInfoClick() override { ChangeState(State::Book); }

private:
    IkeaPart* FindTarget() const;
    /// What the part would be let go on: the place under it, or one that takes it just beside.
    IkeaPart* TargetFor(IkeaPart& part) const;
    void Drop(IkeaPart& part) const;
};

}  // namespace Vesk::MiniGames::Ikea::States
