#pragma once

#include "game/minigames/assembly/robot/states/ikea_state.h"

namespace Vesk::MiniGames::Ikea::States {

/// The hand is empty, and picks what lies under the pointer or the stick's cursor.
class IkeaStateMouseIdle : public IkeaState {
public:
    static void Describe(Type<IkeaStateMouseIdle>& type);

    bool ready = false;

    bool showPanel() const override;
    bool showBack() const override { return false; }
    bool allowBook() const override { return true; }
    /// What may be picked, in the order in which it is tried.
    virtual std::vector<Ref<IkeaPart>> draggables() const;

    void EnterState() override;
    void ExitState() override;
    void DoUpdate() override;
    void OnUseClick() override { TakeFromPanel(position()); }
    void OnBackClick() override { ChangeState(State::Interaction); }
    void OnInfoClick() override { ChangeState(State::Book); }
    /// For the panel's click event.
    void OnClick();

private:
    IkeaPart* FindCandidate(const std::vector<Ref<IkeaPart>>& parts) const;
    void Pick(IkeaPart& part);
};

/// The circuit box is open: only plugs can be picked, and a release outside closes it.
class IkeaStateWiring : public IkeaStateMouseIdle {
public:
    bool showPanel() const override { return false; }
    bool showBack() const override { return true; }
    std::vector<Ref<IkeaPart>> draggables() const override;

    void EnterState() override;
    void DoUpdate() override;
    void OnUseClick() override {}
    void OnBackClick() override;

private:
    bool releasedOutside() const;
};

}  // namespace Vesk::MiniGames::Ikea::States
