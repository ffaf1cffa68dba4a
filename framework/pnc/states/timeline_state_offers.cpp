// What a state offers the player: its hotspots, its action zones and its buttons on the HUD.

#include <algorithm>
#include <limits>

#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/action_zones_manager.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/selectors/selector.h"

namespace Tarnwick::PnC::States {
namespace {

using Components::ReferenceHelper;

// Skips null entries and keeps the order of first appearance.
template <class T>
void AddDistinct(std::vector<Ref<T>>& list, const Ref<T>& entry) {
    if (entry && std::ranges::find(list, entry.get()) == list.end()) list.push_back(entry);
}

// Items may share a selector; listing it once means it is switched or reset once per pass.
std::vector<Ref<UI::Selector>> SelectorsOf(const std::vector<Ref<Interactions::InteractionItem>>& items) {
    std::vector<Ref<UI::Selector>> selectors;
    for (const auto& item : items) AddDistinct(selectors, item->selector);
    return selectors;
}

}  // namespace

// The nearest setting wins: the state's own manager, then its machine's, then the first one
// registered. Null when there is none, which callers must test. States that fall back to the same
// manager share its selection.
Area::ActionZonesManager* TimelineState::zoneManager() const {
    if (customZoneManager) return customZoneManager;
    if (stateMachine_ && stateMachine_->customZoneManager) return stateMachine_->customZoneManager;
    const auto* registry = ReferenceHelper::instance();
    return registry && !registry->actionZoneManagers.empty() ? registry->actionZoneManagers.front().get() : nullptr;
}

Area::ActionZoneSelector* TimelineState::zoneSelector() const {
    const auto* zones = zoneManager();
    return zones ? zones->selector.get() : nullptr;
}

// The selection lives in the manager, not in the state, so the result may be an item of another
// state.
TimelineState::InteractionItem* TimelineState::selectedInteraction() const {
    const auto* zones = zoneManager();
    return zones ? zones->selectedInteraction() : nullptr;
}

TimelineState::ActionZone* TimelineState::lastSelectedActionZone() const {
    const auto* zones = zoneManager();
    return zones ? zones->lastSelectedZone() : nullptr;
}

void TimelineState::EnableHotspotsAndActionZones(bool activate) {
    EnableHotspots(activate);
    EnableActionZones(activate);
}

/// Activating leaves alone the hotspots of items whose conditions fail.
void TimelineState::EnableHotspots(bool activate) {
    // Highlights are cleared in both directions, so none outlives a change of what is offered.
    for (const auto& selector : SelectorsOf(interactionsItems_)) selector->Select(false);

    std::vector<Ref<Hotspot>> affected;
    for (const auto& hotspot : freewalkHotspots) AddDistinct(affected, hotspot);
    for (const auto& item : interactionsItems_) {
        for (const auto& hotspot : item->hotspots) {
            // Switching off ignores conditions: an item may have met them when its hotspot was
            // switched on and fail them now, and the hotspot would otherwise stay on. With a
            // hotspot shared by two items, one whose conditions hold is enough to switch it on.
            if (hotspot && (!activate || hotspot->alwaysOn || item->conditionsOk())) AddDistinct(affected, hotspot);
        }
    }

    // The list is updated before the hotspots are switched, and stays empty after switching off.
    activeHotSpots_.clear();
    if (activate) activeHotSpots_ = affected;
    std::ranges::for_each(affected, activate ? &Hotspot::Activate : &Hotspot::Deactivate);
}

void TimelineState::EnableActionZones(bool activate) {
    // With no interactions, a request to activate switches the zones off instead.
    if (!activate || interactions().empty()) {
        if (auto* zones = zoneManager()) zones->DeactivateAll();
    } else if (Controls::ControlsSettings::isGamePadKeyboard()) {
        OfferZones();
    } else {
        // Touch and mouse play has no zones to activate here; the usable items are listed afresh
        // on each call, so changed conditions show only after another one.
        activeInteractionsForMouse.clear();
        for (const auto& item : interactionsItems_) {
            if (item->isTouchMouse() && item->conditionsOk()) activeInteractionsForMouse.push_back(item);
        }
        for (const auto& selector : SelectorsOf(activeInteractionsForMouse)) selector->Select(false);
    }
}

void TimelineState::OfferZones() {
    auto* zones = zoneManager();
    if (!zones) return;
    // Read before `ActivateZones`, so that the choice below rests on the zone remembered from
    // before the new offer.
    const ActionZone* remembered = zones->lastSelectedZone();

    Area::InteractionItems offered;
    for (const auto& item : interactionsItems_) {
        // Items without input events are not offered, as there is nothing the player could press
        // for them.
        if (item->isGamepad() && item->hasInputEvents() && item->conditionsOk()) offered.push_back(item);
    }
    zones->ActivateZones(offered, freewalkControllable);
    if (tryToUseLastSelectedActionZone && remembered) SelectItem(NearestItem(*remembered));
}

void TimelineState::SetUpSelection() {
    auto* zones = zoneManager();
    if (!zones) return;
    // Strategy, threshold and remembered item matter only to pad and keyboard play, so touch and
    // mouse stop here.
    if (Controls::ControlsSettings::isTouchMouse()) {
        if (mouseActionZones) zones->DeactivateAll();
        return;
    }
    zones->SetStrategy(selectionStrategy);
    zones->SetThreshold(selectionThreshold);
    // The strategy and threshold are in place before anything is selected. A null heir leaves the
    // selection alone.
    if (tryToUseLastSelectedInteraction && lastSelectedInteraction_) SelectItem(HeirOf(*lastSelectedInteraction_));
}

/// The item itself while it can be used; else one at its zone; else the nearest.
TimelineState::InteractionItem* TimelineState::HeirOf(InteractionItem& item) const {
    if (item.conditionsOk()) return &item;
    // Without a zone there is no place from which to look for a substitute.
    if (!item.hasActionZones()) return nullptr;

    const ActionZone& zone = *item.actionZones.front();
    // `FindItem` checks conditions, so the failing item cannot be found as its own heir.
    InteractionItem* sameZone = FindItem([&zone](const InteractionItem& other) { return other.IsOfferedAt(&zone); });
    return sameZone ? sameZone : NearestItem(zone);
}

// Compares first zones only. The strict test keeps the earlier item on a tie: distances 4, 2 and 2
// give the second item. Null when no usable item has a zone.
TimelineState::InteractionItem* TimelineState::NearestItem(const ActionZone& zone) const {
    InteractionItem* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& item : interactionsItems_) {
        if (!item->hasActionZones() || !item->conditionsOk()) continue;
        const float distance = glm::distance(item->actionZones.front()->point(), zone.point());
        if (distance < least) {
            least = distance;
            nearest = item;
        }
    }
    return nearest;
}

// Accepts null, so results of `HeirOf` and `NearestItem` can be passed straight in.
void TimelineState::SelectItem(InteractionItem* item) {
    if (auto* selector = zoneSelector(); selector && item) selector->SelectInteraction(item);
}

// Zones are offered first, so the selector picks for the character from the current offer.
void TimelineState::SelectZoneAtCharacter() {
    EnableActionZones(true);
    if (auto* selector = zoneSelector()) selector->UpdateControllableInteraction();
}

// Covers the selectors of all items, whether or not their conditions hold.
void TimelineState::ResetSelectors() {
    for (const auto& selector : SelectorsOf(interactionsItems_)) selector->Reset();
}

void TimelineState::RefreshInventory() {
    if (auto* zones = zoneManager()) zones->RefreshInventory();
}

void TimelineState::ShowCustomHUD() {
    HUD::Hud* hud = ReferenceHelper::currentHud();
    if (!hud) return;
    for (const auto& properties : customHudButtons) {
        auto& button = hud->GetCustomButton(properties.customIndex);
        button.SetProperties(properties);
        // The hint is decided at this moment: an event that happens later shows only after another
        // call. A button without an event gets no hint.
        button.SetShow(true, properties.showHintGameEvent && properties.showHintGameEvent->happened());
    }
    hud->RefreshCustomButtons();
}

// Must run with the same `customHudButtons` as `ShowCustomHUD`, since their indices alone decide
// which buttons are hidden.
void TimelineState::HideCustomHUD() {
    HUD::Hud* hud = ReferenceHelper::currentHud();
    if (!hud) return;
    for (const auto& properties : customHudButtons) hud->GetCustomButton(properties.customIndex).SetShow(false, false);
}

}  // namespace Tarnwick::PnC::States
