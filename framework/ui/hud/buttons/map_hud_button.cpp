/*
 * Shows an animated map button once shouldShowMap has happened and the active states allow the
 * map. Changes of that flag call UpdateIcon, which acts only when visibility changes, and a new
 * item on the popup plays its own sequence. Both go through PlayThenIdle, which keeps a single
 * routine in animation and settles into the idle loop.
 */
#include "framework/ui/hud/buttons/map_hud_button.h"

#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/scene/map/map_popup.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

using ClipRefs::WrapMode;

PLATFORM_TYPE(MapHudButton, HudButton);

void MapHudButton::Describe(Type<MapHudButton>& type) {
    type.Field("buttonZud", &MapHudButton::buttonZud)
        .Field("shouldShowMap", &MapHudButton::shouldShowMap)
        .Field("mapPopup", &MapHudButton::mapPopup)
        .Field("showSequence", &MapHudButton::showSequence)
        .Field("idleSequence", &MapHudButton::idleSequence)
        .Field("newItemSequence", &MapHudButton::newItemSequence)
        .Operation("FlipMap", &MapHudButton::FlipMap);
}

std::vector<std::string> MapHudButton::markerNames() const {
    return buttonZud->SequenceNames();
}

bool MapHudButton::showButton() const {
    // The base test is left out, so the HUD's allowHudButtons has no say here.
    return shouldShowMap && shouldShowMap->happened() && Play::EveryState(&PnC::States::TimelineState::allowMap);
}

void MapHudButton::RegisterEvents() {
    HudButton::RegisterEvents();
    // Both handlers capture this, so UnregisterEvents has to remove them before the button goes
    // away.
    if (shouldShowMap) shouldShowMap->onValueChange.Add(this, [this](PnC::GameEvents::GameEvent*) { UpdateIcon(); });
    if (mapPopup) mapPopup->onNewItem.Add(this, [this](Map::MapPopupButton&) { OnNewItem(); });
}

void MapHudButton::UnregisterEvents() {
    HudButton::UnregisterEvents();
    if (shouldShowMap) shouldShowMap->onValueChange.RemoveAll(this);
    if (mapPopup) mapPopup->onNewItem.RemoveAll(this);
    StopAllRoutines();
}

void MapHudButton::UpdateIcon() {
    // Without this return, a repeated call would restart the show sequence of a button already in
    // view.
    if (showButton() == showing) return;
    showing = !showing;
    ShowPicture(showing);
    if (showing) {
        buttonZud->Show();
        PlayThenIdle(showSequence);
    } else {
        animation.Stop();
        buttonZud->Hide();
    }
}

void MapHudButton::OnNewItem() {
    PlayThenIdle(newItemSequence);
}

void MapHudButton::FlipMap() {
    if (mapPopup) mapPopup->FlipShow();
}

void MapHudButton::PlayThenIdle(const std::string& sequence) {
    // Stops the earlier routine first; otherwise it would set the idle loop over the newer
    // sequence when its own ended.
    animation.Stop();
    animation = Start(Animate(sequence));
}

// Takes the name by value because the coroutine reads it after its caller may have returned, when
// a reference could dangle.
Routine MapHudButton::Animate(std::string sequence) {
    buttonZud->SetWrapMode(WrapMode::Once);
    co_await buttonZud->PlaySeqDo(sequence);
    buttonZud->SetSequence(idleSequence, true, WrapMode::Loop);
}

}  // namespace Tarnwick::HUD
