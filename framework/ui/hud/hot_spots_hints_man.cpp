/*
 * Puts a hidden marker on each hotspot that may be hinted when the scene starts, then shows or
 * hides the markers as a group. ShowHotspots asks the hotspots in use to show their hints, and the
 * handlers subscribed to the hotspots' events find the marker in a map and switch it. Hiding
 * respects a minimum time on screen: HideHotspots either hides at once or leaves a due flag that
 * OnFrame settles later.
 */
#include "framework/ui/hud/hot_spots_hints_man.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/ui/hud/hud.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

using PnC::Area::Hotspot;
using PnC::States::StateMachine;

namespace {

constexpr float kMarkerScale = 15;

}  // namespace

PLATFORM_TYPE(HotSpotsHintsMan, Component);

void HotSpotsHintsMan::Describe(Type<HotSpotsHintsMan>& type) {
    type.Field("hintCutout", &HotSpotsHintsMan::hintCutout)
        .Field("defaultLayer", &HotSpotsHintsMan::defaultLayer)
        .Field("hud", &HotSpotsHintsMan::hud)
        .Field("tapSeconds", &HotSpotsHintsMan::tapSeconds)
        .Operation("ShowHotspots", &HotSpotsHintsMan::ShowHotspots)
        .Operation("HideHotspots", &HotSpotsHintsMan::HideHotspots);
}

bool HotSpotsHintsMan::showButton() const {
    // While the markers show, the button stays, even if the letterbox comes up or the active state
    // runs out of hotspots.
    if (isShowing_) return true;
    if (!ControlsSettings::isTouch() || !hud->allowHudButtons()) return false;
    return std::ranges::any_of(stateMachines, [](const StateMachine* machine) {
        return machine && machine->activeState() && !machine->activeState()->activeHotSpots().empty();
    });
}

// Which hotspots are in use is decided at the moment of the call. One that comes into use later
// stays unmarked until the next call.
void HotSpotsHintsMan::ShowHotspots() {
    for (Hotspot* hotspot : hotspots) {
        if (hotspot && hotspot->node().activeInHierarchy() && IsInUse(*hotspot)) hotspot->ShowHint();
    }
    isShowing_ = true;
    // A hide still due from an earlier tap would otherwise end this showing after tapSeconds, even
    // with the button held.
    hideDue = false;
    shownAt = Time::now();
}

// With tapSeconds at 1.5 and the markers shown at 10.0, a release at 10.2 only sets hideDue, and
// OnFrame hides them at 11.5 or just after. A release at 12.0 hides them at once.
void HotSpotsHintsMan::HideHotspots() {
    if (isShowing_ && Time::now() - shownAt < tapSeconds) {
        hideDue = true;
        return;
    }
    HideNow();
}

void HotSpotsHintsMan::OnFrame() {
    if (hideDue && Time::now() - shownAt >= tapSeconds) HideNow();
}

void HotSpotsHintsMan::HideNow() {
    hideDue = false;
    // Goes through all marked hotspots and not just those in use, because the active state may
    // have changed since they were shown.
    for (Hotspot* hotspot : hotspots) {
        if (hotspot) hotspot->HideHint();
    }
    isShowing_ = false;
}

void HotSpotsHintsMan::OnFirstFrame() {
    const auto machines = Scenes::FindAll<StateMachine>();
    stateMachines.assign(machines.begin(), machines.end());
    // Inactive hotspots get a marker too, since they may be activated later. ShowHotspots and
    // OnShowHint check for activity when it matters.
    for (Hotspot* hotspot : Scenes::FindAll<Hotspot>(Search::IncludeInactive)) {
        if (!hotspot->freewalk && !hotspot->disableHotspotHint()) AddMarker(*hotspot);
    }
    RevealMarkerLayer();
}

void HotSpotsHintsMan::AddMarker(Hotspot& hotspot) {
    Node& marker = hintCutout->Clone(&node());
    marker.setName(hotspot.name() + "_hint");
    marker.setLocalScale(Vec3(kMarkerScale));
    marker.setLocalEulerAngles(Vec3(0));
    marker.setPosition(hotspot.node().position());

    hotspots.emplace_back(&hotspot);
    // The map entry must exist before the handlers can run: they use at(), which throws for an
    // unknown hotspot, and OnHideHint is called directly below to start the marker hidden.
    hints[&hotspot] = marker.Get<SpriteRenderer>();
    hotspot.onShowHint.Add(this, &HotSpotsHintsMan::OnShowHint);
    hotspot.onHideHint.Add(this, &HotSpotsHintsMan::OnHideHint);
    OnHideHint(hotspot);
}

void HotSpotsHintsMan::RevealMarkerLayer() const {
    for (Camera* camera : Scenes::FindAll<Camera>(Search::IncludeInactive)) {
        // defaultLayer is a bit mask, while the marker's layer is an index and has to be shifted.
        // With defaultLayer 1 and the marker on layer 5, a camera mask of 5 becomes 5 | 32 = 37,
        // and a mask of 4 stays as it is.
        if ((camera->cullingMask & defaultLayer) != 0) camera->cullingMask |= 1U << hintCutout->layer();
        Log::Info("{}", camera->cullingMask);
    }
}

bool HotSpotsHintsMan::IsInUse(const Hotspot& hotspot) const {
    for (const StateMachine* machine : stateMachines) {
        if (!machine || !machine->activeState()) continue;
        for (const auto& item : machine->activeState()->interactionsItems()) {
            // An item's further hotspots only widen the first, and get no marker of their own.
            if (item && !item->hotspots.empty() && item->hotspots.front() == &hotspot) return true;
        }
    }
    return false;
}

void HotSpotsHintsMan::OnShowHint(Hotspot& hotspot) {
    if (!hotspot.node().activeInHierarchy()) return;
    SpriteRenderer& marker = *hints.at(&hotspot);
    // The position is taken again at each showing, as the hotspot may have moved since its marker
    // was made.
    marker.node().setPosition(hotspot.node().position());
    marker.setEnabled(true);
    marker.node().SetActive(true);
}

void HotSpotsHintsMan::OnHideHint(Hotspot& hotspot) {
    SpriteRenderer& marker = *hints.at(&hotspot);
    marker.setEnabled(false);
    marker.node().SetActive(false);
}

}  // namespace Tarnwick::HUD
