/*
 * Collects the level's zones and forwards requests to one selector, which holds the selection
 * itself. As the object is created it may derive missing zones; from the first frame a routine
 * waits for the HUD, then fills `allZones` and adopts the HUD's selector if none was set. Calls
 * that need the selector fall through quietly while it is null, and queries then answer null.
 */
#include "framework/scene/areas/action_zones_manager.h"

#include "framework/core/reference_helper.h"
#include "framework/scene/areas/action_zone.h"
#include "framework/scene/areas/zone_tools.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/hud/hud.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Area {

using Components::ReferenceHelper;

PLATFORM_TYPE(ActionZonesManager, Component);

void ActionZonesManager::Describe(Type<ActionZonesManager>& type) {
    type.Field("selector", &ActionZonesManager::selector)
        .Field("ignore", &ActionZonesManager::ignore)
        .Field("deriveZones", &ActionZonesManager::deriveZones)
        .Operation("SetIgnore", &ActionZonesManager::SetIgnore);
}

void ActionZonesManager::OnCreate() {
    // This has to come before the routine started in `OnFirstFrame` gathers the zones, or the
    // derived ones would be absent from `allZones`.
    if (deriveZones) ZoneTools::DeriveMissingZones();
}

void ActionZonesManager::OnFirstFrame() {
    Start(WaitForHud());
}

Routine ActionZonesManager::WaitForHud() {
    co_await Until(&ReferenceHelper::currentHud);
    const auto zones = GetAllZones();
    allZones.assign(zones.begin(), zones.end());
    // A selector named by the scene is kept, and calls can reach it even before the HUD appears.
    if (!selector) selector = ReferenceHelper::currentHud()->actionZoneSelector();
}

std::vector<ActionZone*> ActionZonesManager::GetAllZones() const {
    return node().FindAllBelow<ActionZone>(Search::IncludeInactive);
}

ActionZone* ActionZonesManager::selectedZone() const {
    return selector ? selector->selectedZone() : nullptr;
}

ActionZone* ActionZonesManager::lastSelectedZone() const {
    return selector ? selector->lastSelectedZone.get() : nullptr;
}

Interactions::InteractionItem* ActionZonesManager::selectedInteraction() const {
    return selector ? selector->selectedInteraction() : nullptr;
}

void ActionZonesManager::ActivateZones(const InteractionItems& interactionsItems,
                                       Controllables::Controllable* controllable) {
    if (!selector) return;
    // The character is set first, because the update that follows picks the selection and may need
    // to know where the character stands.
    selector->controllable = controllable;
    selector->UpdateInteractionsGamepad(interactionsItems);
}

void ActionZonesManager::DeactivateAll() {
    // This covers the list taken when the HUD appeared, so zones added to the level later are not
    // switched off here. The references may have become null since then, hence the check.
    for (ActionZone* zone : allZones) {
        if (zone) zone->Activate(false);
    }
    if (selector) selector->Clear();
}

void ActionZonesManager::Refresh() {
    if (selector) selector->Refresh();
}

void ActionZonesManager::RefreshInventory() {
    if (selector) selector->RefreshInventory();
}

void ActionZonesManager::Move(Controls::InputLayer inputLayer, float x, float y,
                              const Controllables::Controllable* controllable) {
    if (selector && !ignore) selector->Move(inputLayer, x, y, controllable);
}

void ActionZonesManager::ClearMove() {
    if (selector && !ignore) selector->ClearMove();
}

void ActionZonesManager::SetStrategy(ActionZoneSelector::ToggleStrategy strategy) {
    if (selector) selector->strategy = strategy;
}

void ActionZonesManager::SetThreshold(float threshold) {
    if (selector) selector->SetThreshold(threshold);
}

void ActionZonesManager::SetIgnore(bool value) {
    // Zones are cleared only on the change from false to true; setting true again leaves them
    // alone. Turning it off brings nothing back: the zones stay dark until `ActivateZones` is
    // called again.
    if (value && !ignore) DeactivateAll();
    ignore = value;
}

}  // namespace Tarnwick::PnC::Area
