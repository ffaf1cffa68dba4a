#include "framework/pnc/states/timeline_state_game.h"

#include <algorithm>
#include <limits>
#include <vector>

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

/// Where a segment ends: at the next marker.
double EndOf(const Timeline::TimeMachineTrack& track, const Timeline::TimeMachineClip& segment) {
    double end = std::numeric_limits<double>::infinity();
    for (const Timeline::TimeMachineClip* clip : track.clips()) {
        if (clip->settings.action == Action::Marker && clip->start > segment.start) end = std::min(end, clip->start);
    }
    return end;
}

/// The jumps and pauses within a segment.
std::vector<const Timeline::TimeMachineClip*> StepsOf(const Timeline::TimeMachineTrack& track,
                                                      const Timeline::TimeMachineClip& segment) {
    const double end = EndOf(track, segment);
    std::vector<const Timeline::TimeMachineClip*> steps;
    for (const Timeline::TimeMachineClip* clip : track.clips()) {
        if (clip->settings.action != Action::Marker && clip->start >= segment.start && clip->start < end) {
            steps.push_back(clip);
        }
    }
    return steps;
}

std::string TargetOf(const Timeline::TimeMachineBehaviour& jump) {
    return jump.markerToJumpTo.empty() ? jump.markerLabel : jump.markerToJumpTo;
}

/// Whether a segment waits in place: it pauses, or loops back to its own start, until something else moves it on.
bool Waits(const Timeline::TimeMachineTrack& track, const Timeline::TimeMachineClip& segment) {
    return std::ranges::any_of(StepsOf(track, segment), [&](const Timeline::TimeMachineClip* clip) {
        const auto& settings = clip->settings;
        return settings.action == Action::Pause ||
               (settings.action == Action::JumpToMarker && TargetOf(settings) == segment.settings.markerLabel);
    });
}

/// Where a segment goes on to by itself at its end, or nothing where it branches, waits or has no jump.
std::string NextOf(const Timeline::TimeMachineTrack& track, const Timeline::TimeMachineClip& segment) {
    const auto steps = StepsOf(track, segment);
    if (steps.size() != 1 || steps.front()->settings.action != Action::JumpToMarker) return {};
    const auto& jump = steps.front()->settings;
    return jump.condition == Timeline::TimeMachineBehaviour::Condition::Always ? TargetOf(jump) : std::string();
}

const TimelineState* StateOf(const Timeline::TimeMachineClip& segment) {
    const TimelineState* state = segment.settings.state.get();
    if (!state && segment.settings.stateMachine) state = segment.settings.stateMachine->defaultState.get();
    return state;
}

/// The scene that can be played again from its start on Continue, for the one that the timeline has just jumped to:
/// that one, where it leads when it only cheers in the game's own state, which would start the game again, or the
/// closing scene that the game runs by itself after a segment that waits for it. Empty
/// where there is none: an idle, which saves of itself, a segment in which a game or another choice waits, and a
/// chapter's closing scene, which keeps the progress as the next chapter will find it.
std::string SceneToKeep(const Timeline::TimelineController& timeline, const Components::MiniGame& game) {
    const Timeline::TimeMachineTrack* track = timeline.timeMachineTrack;
    std::string label = timeline.currentMarker;
    const auto* clip = dynamic_cast<const Timeline::TimeMachineClip*>(timeline.GetClip(label));
    if (clip && track && dynamic_cast<const TimelineStateGame*>(StateOf(*clip)) && !Waits(*track, *clip)) {
        label = NextOf(*track, *clip);
        clip = label.empty() ? nullptr : dynamic_cast<const Timeline::TimeMachineClip*>(timeline.GetClip(label));
    }
    // A game that waits out its answer and then runs its closing scene itself is kept at that scene.
    if (clip && track && Waits(*track, *clip) && !game.closingScene().empty()) {
        label = game.closingScene();
        clip = dynamic_cast<const Timeline::TimeMachineClip*>(timeline.GetClip(label));
    }
    if (!clip || !track || clip->settings.idle || Waits(*track, *clip) || track->LevelEndAfter(label)) return {};
    const TimelineState* state = StateOf(*clip);
    if (!state || dynamic_cast<const TimelineStateGame*>(state)) return {};
    const bool onlyPlays = state->blockAllInteractions ||
                           state->node().FindAllBelow<Interactions::Interaction>(Search::IncludeInactive).empty();
    return onlyPlays ? label : std::string();
}

}  // namespace

void TimelineStateGame::OnGameOver(int outcome) {
    Interaction* answer = AnswerTo(outcome);
    if (!answer) return;
    // A win or a skip is kept as soon as the scene that answers it has begun: a quit during that scene must not hand
    // the puzzle back, and Continue plays the scene again.
    const bool solved = outcome == playerIndex || outcome == Components::MiniGame::SKIP;
    Log::Info("IIActivate {}", answer->node().path('.'));
    answer->Do([solved, timeline = answer->timelineController, won = game] {
        Save::GameData* saves = Save::GameData::instance();
        const std::string scene = solved && saves && timeline && won ? SceneToKeep(*timeline, *won) : std::string();
        if (!scene.empty()) saves->KeepSolve(timeline->key(), scene);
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
