/*
 * Picks a map button's look from three story flags and starts its interactions when it is clicked.
 * Flag changes lead to `UpdateState`, which switches all looks off and at most one on. `MapPopup`
 * also calls it before opening, and hears of clicks and newly known places through the two events.
 */
#include "framework/scene/map/map_popup_button.h"

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/interactions/interaction.h"
#include "platform/scene/type.h"

namespace Tarnwick::Map {

PLATFORM_TYPE(MapPopupButton, Component);

namespace {

// A flag that is not set counts as not happened.
bool Happened(const MapPopupButton::GameEvent* flag) {
    return flag && flag->happened();
}

}  // namespace

void MapPopupButton::Describe(Type<MapPopupButton>& type) {
    type.Field("selectedGameEvent", &MapPopupButton::selectedGameEvent)
        .Field("activeGameEvent", &MapPopupButton::activeGameEvent)
        .Field("doneGameEvent", &MapPopupButton::doneGameEvent)
        .Field("interactions", &MapPopupButton::interactions)
        .Field("selectedGO", &MapPopupButton::selectedGO)
        .Field("silhouetteGO", &MapPopupButton::silhouetteGO)
        .Field("normalGO", &MapPopupButton::normalGO)
        .Field("doneGO", &MapPopupButton::doneGO)
        .Field("markerPosition", &MapPopupButton::markerPosition)
        .Operation("ChangeState", &MapPopupButton::ChangeState)
        .Operation("OnClick", &MapPopupButton::OnClick);
}

void MapPopupButton::OnEnable() {
    // Enabling only subscribes; the look itself changes with the next flag change or an explicit
    // `UpdateState`.
    for (GameEvent* flag : {selectedGameEvent, activeGameEvent, doneGameEvent}) {
        if (flag) flag->onValueChange.Add(this, [this](GameEvent*) { UpdateState(); });
    }
}

void MapPopupButton::OnDisable() {
    for (GameEvent* flag : {selectedGameEvent, activeGameEvent, doneGameEvent}) {
        if (flag) flag->onValueChange.RemoveAll(this);
    }
}

bool MapPopupButton::showActive() const {
    return Happened(selectedGameEvent) && Happened(activeGameEvent);
}

bool MapPopupButton::showNormal() const {
    return Happened(activeGameEvent) && !showActive();
}

// Needs the flag to be set: a button without `activeGameEvent` is no silhouette and stays
// clickable.
bool MapPopupButton::showSilhouette() const {
    return activeGameEvent && !Happened(activeGameEvent);
}

// While the selected flag holds, the place does not count as done, even if the done flag has
// happened.
bool MapPopupButton::showDone() const {
    return doneGO && Happened(doneGameEvent) && !Happened(selectedGameEvent);
}

void MapPopupButton::UpdateState() {
    for (Node* look : {selectedGO, silhouetteGO, normalGO, doneGO}) {
        if (look) look->SetActive(false);
    }
    // Done is asked first, so it wins over a normal look: with active and done happened but not
    // selected, `doneGO` shows.
    if (showDone()) {
        ShowLook(doneGO, State::Done);
    } else if (showActive()) {
        ShowLook(selectedGO, State::Selected);
    } else if (showSilhouette()) {
        ShowLook(silhouetteGO, State::Silhouette);
    } else if (showNormal()) {
        ShowLook(normalGO, State::Normal);
    }
}

void MapPopupButton::ShowLook(Node* look, State newState) {
    if (look) look->SetActive(true);
    ChangeState(newState);
}

void MapPopupButton::ChangeState(State newState) {
    // Raised before `state` changes, so listeners still read Silhouette. Moves between the other
    // states raise nothing.
    if (state == State::Silhouette && newState != State::Silhouette) onNewItem(*this);
    state = newState;
}

void MapPopupButton::OnClick() {
    if (!isActive()) return;
    for (const auto& interaction : interactions) {
        if (!interaction->conditionsOk()) continue;
        interaction->Do();
        // Raised once for each interaction that runs; the popup's `Hide` ignores the repeats.
        onClick(*this);
    }
}

}  // namespace Tarnwick::Map
