#include "framework/pnc/states/timeline_state_game.h"

#include "framework/core/mini_game.h"
#include "framework/pnc/interactions/interaction.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::States {

PLATFORM_TYPE(TimelineStateGame, TimelineState);

void TimelineStateGame::InteractionItemGame::Describe(Type<InteractionItemGame>& type) {
    type.Field("outcome", &InteractionItemGame::outcome).Field("interaction", &InteractionItemGame::interaction);
}

void TimelineStateGame::Describe(Type<TimelineStateGame>& type) {
    type.Field("game", &TimelineStateGame::game)
        .Field("playerIndex", &TimelineStateGame::playerIndex)
        .Field("winInteraction", &TimelineStateGame::winInteraction)
        .Field("loseInteraction", &TimelineStateGame::loseInteraction)
        .Field("skipInteraction", &TimelineStateGame::skipInteraction)
        .Field("outcomes", &TimelineStateGame::outcomes);
}

void TimelineStateGame::OnEnter() {
    TimelineState::OnEnter();
    game->onGameOver.AddOnce(this, &TimelineStateGame::OnGameOver);
    game->StartGame();
    game->onHudReset.AddOnce(this, &TimelineStateGame::HideCustomHUD);
}

void TimelineStateGame::OnExit() {
    TimelineState::OnExit();
    game->onGameOver.Remove(this, &TimelineStateGame::OnGameOver);
    game->CloseGame();
    if (game->resetOnClose()) game->ResetGame();
    game->onHudReset.Remove(this, &TimelineStateGame::HideCustomHUD);
}

void TimelineStateGame::OnGameOver(int outcome) {
    if (Interaction* answer = AnswerTo(outcome)) answer->Do();
}

TimelineState::Interaction* TimelineStateGame::AnswerTo(int outcome) const {
    for (const InteractionItemGame& entry : outcomes) {
        if (entry.outcome == outcome && entry.interaction && entry.interaction->conditionsOk())
            return entry.interaction;
    }
    if (outcome == Components::MiniGame::SKIP) return skipInteraction;
    return outcome == playerIndex ? winInteraction : loseInteraction;
}

}  // namespace Tarnwick::PnC::States
