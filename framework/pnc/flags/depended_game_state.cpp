/*
 * Folds a list of flag terms into one boolean and applies it to a single target. Creation
 * subscribes to the flag of each term, so a change leads to TryUpdateState, which passes the
 * fold's result to SetEnabled. The first frame runs the same path, so the target gets its state
 * even if no flag has changed yet.
 */
#include "framework/pnc/flags/depended_game_state.h"

#include "framework/pnc/flags/game_event.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::GameEvents {

PLATFORM_TYPE(DependedGameState, Component);

void DependedGameState::Describe(Type<DependedGameState>& type) {
    type.Field("toAffect", &DependedGameState::toAffect)
        .Field("nodeToAffect", &DependedGameState::nodeToAffect)
        .Field("conditions", &DependedGameState::conditions)
        .ShortForm("conditions")
        .Operation("TryUpdateState", &DependedGameState::TryUpdateState);
}

void DependedGameState::OnCreate() {
    // For life, not just while enabled: it must hear when to bring its own node back.
    for (const auto& term : conditions) {
        // A term without a flag is skipped here, but the fold then yields false and keeps the
        // target off.
        if (term.gameEvent) term.gameEvent->onValueChange.Add(this, [this](GameEvent*) { TryUpdateState(); });
    }
}

bool DependedGameState::IsConditionsOk() const {
    return Fold(conditions, Interactions::FoldStart::True, name());
}

void DependedGameState::SetEnabled(bool on) {
    // If both targets are set, the component wins and the node is left alone.
    if (toAffect) {
        toAffect->setEnabled(on);
    } else {
        (nodeToAffect ? *nodeToAffect : node()).SetActive(on);
    }
}

void DependedGameState::Reset() {
    std::vector<Component*> others = node().components();
    std::erase(others, this);
    toAffect = others.empty() ? nullptr : others.front();
    if (toAffect) toAffect->setEnabled(false);
}

}  // namespace Tarnwick::PnC::GameEvents
