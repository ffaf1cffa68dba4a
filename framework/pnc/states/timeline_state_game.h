#pragma once

#include "framework/pnc/states/timeline_state.h"

namespace Tarnwick::PnC::States {

/// Runs a mini-game for as long as it is active, and answers the game's outcome with an interaction.
class TimelineStateGame : public TimelineState {
public:
    struct InteractionItemGame {
        static void Describe(Type<InteractionItemGame>& type);

        int outcome = 0;
        Ref<Interaction> interaction;
    };

    static void Describe(Type<TimelineStateGame>& type);

    Ref<Components::MiniGame> game;
    /// The outcome that is a win.
    int playerIndex = 0;
    Ref<Interaction> winInteraction;
    Ref<Interaction> loseInteraction;
    Ref<Interaction> skipInteraction;
    /// Tried before the three above.
    std::vector<InteractionItemGame> outcomes;

    void OnEnter() override;
    void OnExit() override;
    void OnGameOver(int outcome);

private:
    Interaction* AnswerTo(int outcome) const;
};

}  // namespace Tarnwick::PnC::States
