/*
 * Turns the end of a mini-game into a jump of the timeline. While enabled it listens to the game's
 * `onGameOver`; the handler copies the marker for that outcome into the inherited
 * `timelineMarkerOnOk` and then runs the base interaction, so the choice must come before `Do`.
 */
#include "framework/pnc/interactions/interaction_game_outcome.h"

#include "framework/core/mini_game.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Interactions {

PLATFORM_TYPE(InteractionGameOutcome, Interaction);

void InteractionGameOutcome::Describe(Type<InteractionGameOutcome>& type) {
    type.Field("gameOutcome", &InteractionGameOutcome::gameOutcome)
        .Field("playerIndex", &InteractionGameOutcome::playerIndex)
        .Field("timelineMarkerOnWin", &InteractionGameOutcome::timelineMarkerOnWin)
        .Field("timelineMarkerOnFail", &InteractionGameOutcome::timelineMarkerOnFail)
        .Field("timelineMarkerOnSkip", &InteractionGameOutcome::timelineMarkerOnSkip);
}

void InteractionGameOutcome::OnEnable() {
    Interaction::OnEnable();
    gameOutcome->onGameOver.AddOnce(this, &InteractionGameOutcome::OnGameOver);
}

void InteractionGameOutcome::OnDisable() {
    Interaction::OnDisable();
    if (gameOutcome) gameOutcome->onGameOver.Remove(this, &InteractionGameOutcome::OnGameOver);
}

void InteractionGameOutcome::OnGameOver(int winner) {
    if (winner == Components::MiniGame::SKIP) {
        timelineMarkerOnOk = timelineMarkerOnSkip;
    } else {
        // With the default `playerIndex` of 1, a winner of 1 takes the win marker and a winner of
        // 2 the fail marker.
        timelineMarkerOnOk = winner == playerIndex ? timelineMarkerOnWin : timelineMarkerOnFail;
    }
    Do();
}

}  // namespace Tarnwick::PnC::Interactions
