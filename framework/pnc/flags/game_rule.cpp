/*
 * Applies a list of clip and flag changes when a fold of flag conditions holds. While enabled, a
 * rule listens to the flags in its own conditions, and each change leads through Evaluate to
 * DoAction. The flags it sets notify their own listeners, so one rule can lead to another.
 */
#include "framework/pnc/flags/game_rule.h"

#include "framework/core/save/game_data.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/presentation/tracks/clip_ref_timeline_track.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::GameEvents {
namespace {

void Apply(const GameRule::Item& item) {
    ClipRefs::FlimmerClipRef& clip = *item.clipRef;
    // The disabled name is handled first because it is a marker, not a sequence to play; `loop`
    // has no effect with it.
    if (item.sequence == Timeline::ClipRefs::ClipRefTimelineTrack::DISABLED_SEQUENCE) {
        if (clip.isPlaying()) clip.Pause();
        clip.Hide();
        return;
    }
    clip.Show();
    if (Node* puppet = clip.movieClipGo()) puppet->SetActive(true);
    clip.SetWrapMode(item.loop ? ClipRefs::WrapMode::Loop : ClipRefs::WrapMode::Once);
    clip.SetSequence(item.sequence, true);
}

}  // namespace

PLATFORM_TYPE(GameRule, Component);

void GameRule::Item::Describe(Type<Item>& type) {
    type.Field("clipRef", &Item::clipRef).Field("sequence", &Item::sequence).Field("loop", &Item::loop);
}

std::vector<std::string> GameRule::Item::SequenceNames() const {
    return clipRef->actualSequences;
}

void GameRule::Describe(Type<GameRule>& type) {
    type.Field("conditions", &GameRule::conditions)
        .Field("items", &GameRule::items)
        .Field("gameEventsToAdd", &GameRule::gameEventsToAdd)
        .Field("gameEventsToRemove", &GameRule::gameEventsToRemove)
        .Field("debug", &GameRule::debug)
        .Operation("DoAction", &GameRule::DoAction);
}

std::vector<GameEvent*> GameRule::allUsedEvents() const {
    std::vector<GameEvent*> flags;
    for (const auto& term : conditions) {
        // A flag used in two terms appears twice in the result.
        if (term.gameEvent) flags.push_back(term.gameEvent);
    }
    return flags;
}

bool GameRule::isOk() const {
    if (debug) Log::Info("isOK? {}", name());
    return Fold(conditions, Interactions::FoldStart::True, name());
}

void GameRule::OnEnable() {
    for (GameEvent* flag : allUsedEvents()) flag->onValueChange.AddOnce(this, &GameRule::Evaluate);
    // Flags may have changed while the rule was not listening, so it catches up at once.
    Evaluate();
}

void GameRule::OnDisable() {
    for (GameEvent* flag : allUsedEvents()) flag->onValueChange.Remove(this, &GameRule::Evaluate);
}

void GameRule::Evaluate(GameEvent*) {
    if (const auto* saves = Save::GameData::instance(); saves && saves->loading) return;
    // The rule acts on each change that finds the conditions true, not just when they become true,
    // so its items can be applied repeatedly.
    if (isOk()) DoAction();
}

void GameRule::DoAction() {
    Log::Info("Doing Rule : {}", name());
    for (const Item& item : items) Apply(item);
    for (const auto& flag : gameEventsToAdd) flag->SetOn();
    // Removal comes last, so a plain flag in both lists ends off.
    for (const auto& flag : gameEventsToRemove) flag->SetOff();
}

}  // namespace Tarnwick::PnC::GameEvents
