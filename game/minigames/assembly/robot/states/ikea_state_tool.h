#pragma once

#include "game/minigames/assembly/robot/states/ikea_state.h"

namespace Vesk::MiniGames::Ikea::States {

/// A tool is in hand. It stays there from one job to the next, until it is put back.
class IkeaStateTool : public IkeaState {
public:
    static void Describe(Type<IkeaStateTool>& type);

    /// From the pointer to the tool's tip.
    Vec3 mobileOffset{0};

    bool ready = false;

    Vec3 position() const override { return IkeaState::position() + mobileOffset; }
    std::vector<Ref<IkeaPart>> slots() const override { return stateMachine->parts(); }

    void EnterState() override;
    void DoUpdate() override;
    void OnBackClick() override;
    void OnInfoClick() override;

private:
    Parts::Tool* tool() const;
    /// Highlights what the tool is over, and answers with the part that was chosen in this frame.
    IkeaPart* Hover() const;
    bool Suits(const IkeaPart& part) const;
    void UseOn(IkeaPart& part) const;
};

}  // namespace Vesk::MiniGames::Ikea::States
