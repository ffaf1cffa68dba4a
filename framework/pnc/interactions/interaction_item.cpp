/*
 * Holds what lets a player set off an interaction, and answers questions about it: which hotspots
 * and zones it lists, whether it is a way out, where its selection mark belongs. On loading, a
 * `spot` fills the gaps in the scene's own settings, so the lists are complete only after
 * `OnLoaded`. Running it is left to the base class.
 */
#include "framework/pnc/interactions/interaction_item.h"

#include <algorithm>

#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/ui/selectors/selector.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Interactions {
namespace {

// All or nothing: a list with even one entry from the scene is kept as it is, and nothing found
// below the spot is added to it.
template <class T>
void FillFrom(const Node& spot, std::vector<Ref<T>>& list) {
    if (!list.empty()) return;
    const auto found = spot.FindAllBelow<T>(Search::IncludeInactive);
    list.assign(found.begin(), found.end());
}

}  // namespace

PLATFORM_TYPE(InteractionItem, Interaction);

void InteractionItem::Describe(Type<InteractionItem>& type) {
    type.Field("spot", &InteractionItem::spot)
        .Field("hotspots", &InteractionItem::hotspots)
        .Field("swipeDirection", &InteractionItem::swipeDirection)
        .Field("mouseEvents", &InteractionItem::mouseEvents)
        .Field("actionZones", &InteractionItem::actionZones)
        .Field("triggerZones", &InteractionItem::triggerZones)
        .Field("movements", &InteractionItem::movements)
        .Field("inputEvents", &InteractionItem::inputEvents)
        .Field("actionCommand", &InteractionItem::actionCommand)
        .Field("leaveCommands", &InteractionItem::leaveCommands)
        .Field("customHudButtonClick", &InteractionItem::customHudButtonClick)
        .Field("selector", &InteractionItem::selector)
        .Field("priority", &InteractionItem::priority)
        .Operation("ExternalDo", &InteractionItem::ExternalDo);
}

void InteractionItem::OnLoaded() {
    // Without a spot no default applies, not even the `USE` command below.
    if (!spot) return;
    FillFrom(*spot, hotspots);
    FillFrom(*spot, actionZones);
    // Checked after the filling, so zones or hotspots named by the scene itself count as well.
    if (hotspots.empty() && actionZones.empty()) {
        throw ContentError("the spot " + spot->name() + " has neither a hotspot nor an action zone");
    }
    if (actionCommand.empty()) actionCommand = {ActionCommand::USE};
    if (!characterMarker) characterMarker = spot->FindBelow<Controllables::CharacterMarker>(Search::IncludeInactive);

    const auto* state = node().FindAbove<States::TimelineState>(Search::IncludeInactive);
    if (!controllable && state) controllable = state->freewalkControllable;
}

// One shared command is enough: with the default leave commands, {USE, LEFT} is a leave
// interaction and {USE} is not.
bool InteractionItem::isLeaveInteraction() const {
    return std::ranges::find_first_of(actionCommand, leaveCommands) != actionCommand.end();
}

bool InteractionItem::Lists(const Area::Hotspot* hotspot) const {
    return std::ranges::find(hotspots, hotspot) != hotspots.end();
}

bool InteractionItem::IsOfferedAt(const Area::ActionZone* zone) const {
    return std::ranges::find(actionZones, zone) != actionZones.end();
}

Vec3 InteractionItem::selectionPosition() const {
    return selector ? selector->node().position() : actionZones.at(0)->point();
}

// A zone that is in both lists comes out twice.
std::vector<Ref<Area::ActionZone>> InteractionItem::allZones() const {
    auto zones = actionZones;
    zones.insert(zones.end(), triggerZones.begin(), triggerZones.end());
    return zones;
}

// Plain `Do` asks for no conditions, so callers from outside come through this check; without a
// timeline state nothing runs.
void InteractionItem::ExternalDo() {
    if (conditionsOk() && mTimelineState && mTimelineState->activeAndEnabled()) Do();
}

}  // namespace Tarnwick::PnC::Interactions
