#include "framework/pnc/states/timeline_state_game.h"

#include <algorithm>
#include <limits>

#include "framework/core/mini_game.h"
#include "framework/core/save/game_data.h"
#include "framework/pnc/interactions/interaction.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/timeline/time_machine_track.h"
#include "framework/pnc/timeline/timeline_controller.h"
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

namespace {

using Action = Timeline::TimeMachineBehaviour::TimeMachineAction;

/// Whether a segment waits in place: it pauses, or loops back to its own start, until something else moves it on.
bool Waits(const Timeline::TimeMachineTrack& track, const Timeline::TimeMachineClip& segment) {
    const auto clips = track.clips();
    double end = std::numeric_limits<double>::infinity();
    for (const Timeline::TimeMachineClip* clip : clips) {
        if (clip->settings.action == Action::Marker && clip->start > segment.start) end = std::min(end, clip->start);
    }
    return std::ranges::any_of(clips, [&](const Timeline::TimeMachineClip* clip) {
        if (clip->start < segment.start || clip->start >= end) return false;
        const auto& settings = clip->settings;
        const std::string& target = settings.markerToJumpTo.empty() ? settings.markerLabel : settings.markerToJumpTo;
        return settings.action == Action::Pause ||
               (settings.action == Action::JumpToMarker && target == segment.settings.markerLabel);
    });
}

/// Whether the scene that the timeline has just jumped to only plays, and so can be played again from its start on
/// Continue: not an idle, which saves of itself, nor a segment in which the game or another choice waits.
bool OnlyPlays(const Timeline::TimelineController& timeline) {
    const auto* clip = dynamic_cast<const Timeline::TimeMachineClip*>(timeline.GetClip(timeline.currentMarker));
    if (!clip || clip->settings.idle || !timeline.timeMachineTrack) return false;
    // A closing scene keeps the progress as the next level will find it, so Continue goes on there.
    if (Waits(*timeline.timeMachineTrack, *clip) || timeline.timeMachineTrack->LevelEndAfter(timeline.currentMarker))
        return false;
    const TimelineState* state = clip->settings.state.get();
    if (!state && clip->settings.stateMachine) state = clip->settings.stateMachine->defaultState.get();
    if (!state || dynamic_cast<const TimelineStateGame*>(state)) return false;
    return state->blockAllInteractions ||
           state->node().FindAllBelow<Interactions::Interaction>(Search::IncludeInactive).empty();
}

}  // namespace

void TimelineStateGame::OnGameOver(int outcome) {
    Interaction* answer = AnswerTo(outcome);
    if (!answer) return;
    // A win or a skip is kept as soon as the scene that answers it has begun: a quit during that scene must not hand
    // the puzzle back, and Continue plays the scene again.
    const bool solved = outcome == playerIndex || outcome == Components::MiniGame::SKIP;
    Log::Info("IIActivate {}", answer->node().path('.'));
    answer->Do([solved, timeline = answer->timelineController] {
        Save::GameData* saves = Save::GameData::instance();
        if (solved && saves && timeline && OnlyPlays(*timeline)) saves->KeepSolve();
    });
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
