/*
 * Gives an interaction item a pad zone and puts it where the item's hotspots call for one. Both
 * setters take the same path: `TakeZone` empties the item's list and yields a zone,
 * `CalculateActionZone` works out a box, `Place` applies it, and the zone goes into the list once
 * that has succeeded. Zones live under group nodes below one root and are found again by name.
 * Those names come from the hotspots in sorted order, which is how items with equal hotspot lists
 * arrive at one shared zone.
 */
#include "framework/scene/areas/zone_tools.h"

#include <stdexcept>

#include "framework/core/utils/collections.h"
#include "framework/core/utils/hierarchy.h"
#include "framework/core/utils/text.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/scene/areas/zone_calculation.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"

namespace Tarnwick::PnC::Area::ZoneTools {

using Interactions::InteractionItem;
using Zones = std::vector<Ref<ActionZone>>;

namespace {

/// The template's region is 8 units square, so with this the zone's own scale is its size.
constexpr float kRegionScale = 0.125f;

// A null entry sorts under the empty name instead of being dereferenced. The sort is stable, so
// hotspots of equal name keep their given order.
void SortByName(std::vector<Ref<Hotspot>>& hotspots) {
    std::ranges::stable_sort(hotspots, {}, [](const auto& hotspot) { return hotspot ? hotspot->name() : ""; });
}

// Sorts a copy, so the item's own list is left as it is.
std::vector<Ref<Hotspot>> SortedHotspots(const InteractionItem& item) {
    auto hotspots = item.hotspots;
    SortByName(hotspots);
    return hotspots;
}

// An inactive root of the right name is passed over, and a new one is made if no active root
// matches.
Node& ZonesRoot() {
    for (Node* root : Scenes::active().roots()) {
        if (root->active() && root->name() == InteractionItem::ACTION_ZONES) return *root;
    }
    return Scenes::CreateNode(std::string(InteractionItem::ACTION_ZONES));
}

/// Zones are grouped as their hotspots are.
Node& GroupFor(const Hotspot& hotspot) {
    // A hotspot below a node "Door" gets the group "Door". One directly below "HOTSPOTS", or
    // without a parent, gets "General".
    const Node* parent = hotspot.node().parent();
    const std::string name = parent && parent->name() != "HOTSPOTS" ? parent->name() : "General";
    Node& root = ZonesRoot();
    Node* group = root.FindChild(name);
    return group ? *group : Scenes::CreateNode(name, &root);
}

/// Zones hide themselves once the game runs, so inactive ones count too.
ActionZone* FindZone(const Node* parent, const std::string& name) {
    const Node* child = parent ? parent->FindChild(name) : nullptr;
    return child ? child->Get<ActionZone>() : nullptr;
}

ActionZone& CreateZoneBelow(Node* parent, const std::string& name) {
    Node& zone = CreateActionZone(name);
    zone.SetParent(parent);
    return *zone.Get<ActionZone>();
}

/// None when the item has its hotspots to itself.
std::optional<std::string> SharedZoneName(InteractionItem& item) {
    // This call also sorts the hotspot lists of the scene's items. The result includes the item
    // itself, so a count of one means that nobody shares.
    const auto sharers = GetAllInteractionItemsWithSameHotspots(item);
    if (sharers.size() < 2) return std::nullopt;
    // Two items that both list "door" and "bell" get "bell__multiInteractions", whichever of them
    // is handled first.
    const std::string name = SortedHotspots(item).front()->name() + "__multiInteractions";
    const auto describe = [](const InteractionItem* sharer) { return ToString(*sharer); };
    Log::Info("{} Multi {} with {}", name, ToString(item), Utils::Extensions::ToCommaString(sharers, describe, false));
    return name;
}

// Needs at least one hotspot, which `Announce` has checked for both setters.
ActionZone& FirstZoneFor(InteractionItem& item) {
    const Hotspot& hotspot = *SortedHotspots(item).front();
    // The item's own name is part of it, so two items whose lists merely begin with the same
    // hotspot do not end up with one zone.
    const std::string ownName = hotspot.name() + "__" + Utils::ComponentExtension::FullName(item, '.', 2);
    const std::string name = SharedZoneName(item).value_or(ownName);
    Node& group = GroupFor(hotspot);
    ActionZone* found = FindZone(&group, name);
    // For a shared name, the zone may already be there because another sharer was handled earlier.
    return found ? *found : CreateZoneBelow(&group, name);
}

// Needs a first entry that is not null: its parent and name decide where the new zone goes. A
// shared item keeps one zone under the shared name, while an unshared one gets a fresh copy with
// the old name.
ActionZone& ReplaceZones(InteractionItem& item, const Zones& old) {
    Node& first = old.front()->node();
    ActionZone* kept = nullptr;
    if (const auto sharedName = SharedZoneName(item)) {
        // The first old zone takes the shared name only if no sibling zone has it yet. Otherwise
        // that sibling is kept and the old one goes in the loop below.
        if (!FindZone(first.parent(), *sharedName)) first.setName(*sharedName);
        kept = first.name() == *sharedName ? old.front().get() : FindZone(first.parent(), *sharedName);
    } else {
        kept = &CreateZoneBelow(first.parent(), first.name());
    }
    // Runs after the choice above, because `first` is still read there and may itself be destroyed
    // here.
    for (ActionZone* zone : old) {
        if (zone && zone != kept) zone->node().DestroyNow();
    }
    return *kept;
}

/// Leaves the list empty.
ActionZone& TakeZone(InteractionItem& item, Zones& zones) {
    const Zones old = std::exchange(zones, {});
    // A null first entry counts as having no old zone, since `ReplaceZones` reads that entry's
    // node.
    return old.empty() || !old.front() ? FirstZoneFor(item) : ReplaceZones(item, old);
}

// Existing input events or movement rules win over everything here. After that "all" beats a
// direction, and a direction beats the plain use command: a direction of -1 gives `GoLeft` alone.
void GiveDefaultInput(InteractionItem& item, const ComputedZone& computed) {
    using enum ActionZone::Movement;
    if (item.hasInputEvents() || !item.movements.empty()) return;
    if (computed.all) {
        item.movements = {GoDown, GoUp, GoLeft, GoRight};
    } else if (computed.direction != 0) {
        item.movements = {computed.direction > 0 ? GoRight : GoLeft};
    } else {
        item.actionCommand.push_back(Controls::ActionCommand::USE);
    }
}

/// False when the computation gave no place.
bool Place(ActionZone& zone, const InteractionItem& item, const ComputedZone& computed) {
    // Nothing on the zone has been touched yet at this point, and the caller then leaves it out of
    // the item's list.
    if (computed.points.empty()) {
        Log::Info("AZone is not position depended");
        return false;
    }
    zone.node().setPosition(computed.bounds.center);
    // A box 40 units wide gives a scale of 40, and the region inside is 8 * 0.125 * 40 = 40 units
    // wide, provided that the parents are unscaled.
    zone.node().setLocalScale(computed.bounds.size);
    zone.alwaysActive = computed.all;

    Node& button = zone.buttonImageRenderer->node();
    // The button is placed and sized in world terms after the zone has been moved and stretched,
    // so that the size of the box does not distort the icon.
    button.setPosition(GetPositionOfActionZoneImage(item));
    ActionZone::SetGlobalScale(button, Vec3(ActionZone::ICON_SIZE));
    button.SetActive(item.hasInputEvents());
    // The zone shows through the same camera as its hotspot.
    const int layer = item.hotspots.front()->node().layer();
    zone.node().setLayer(layer);
    button.setLayer(layer);
    return true;
}

/// False when there are no hotspots to go by.
bool Announce(std::string_view kind, const InteractionItem& item) {
    Log::Info("Configure {} of {}{}", kind, item.node().path('.'),
              item.hotspots.empty() ? " skipped - no hotspots" : "");
    return !item.hotspots.empty();
}

}  // namespace

void DeriveMissingZones() {
    const auto isGround = [](const auto& hotspot) { return hotspot->freewalk; };
    for (InteractionItem* item : Scenes::FindAll<InteractionItem>(Search::IncludeInactive)) {
        if (item->hasActionZones() || item->hotspots.empty() || !item->isGamepad()) continue;
        // `none_of` is true of an empty list too, which is why items without hotspots are turned
        // away above.
        if (std::ranges::none_of(item->hotspots, isGround)) SetActionZone(*item);
    }
}

void SetActionZone(InteractionItem& item, bool overrideAz) {
    // Only a count of exactly one is left alone. An item with two or more zones has them replaced
    // by a single one even without `overrideAz`.
    if (!Announce("actionZone", item) || (item.actionZones.size() == 1 && !overrideAz)) return;
    // Must come before the calculation: on its way it sorts the item's hotspots in place, and the
    // first of them later supplies the layer.
    ActionZone& zone = TakeZone(item, item.actionZones);
    const ComputedZone computed = CalculateActionZone(item);
    // Must come before `Place`, which asks `hasInputEvents` again to decide whether the button
    // shows.
    GiveDefaultInput(item, computed);
    if (Place(zone, item, computed)) item.actionZones.emplace_back(&zone);
}

void ResetActionZone(InteractionItem& item) {
    SetActionZone(item, true);
}

// The item's commands and movement rules stay as they are, unlike in `SetActionZone`. The list is
// known to be empty by the time `TakeZone` runs, so there is never an old zone to replace.
void SetTriggerZone(InteractionItem& item) {
    if (!Announce("triggerZone", item) || !item.triggerZones.empty()) return;
    ActionZone& zone = TakeZone(item, item.triggerZones);
    const ComputedZone computed = CalculateActionZone(item);
    if (!Place(zone, item, computed)) return;
    item.triggerZones.emplace_back(&zone);
    Log::Info("AZone {}-Center: {}, Extents: {} {}", zone.node().path('.'),
              Utils::Extensions::VectorText(computed.bounds.center),
              Utils::Extensions::VectorText(computed.bounds.extents()),
              item.inputEvents.empty() ? "" : Controls::ToString(item.inputEvents.front()));
}

std::vector<InteractionItem*> GetAllInteractionItemsWithSameHotspots(InteractionItem& item) {
    // Without this, all items with empty lists would compare equal and count as sharers.
    if (item.hotspots.empty()) return {&item};
    // Lists are put in order of name where they stand, so that every item's first hotspot, by which its zone is
    // named and placed, is the same one whatever order its scene gave them in.
    SortByName(item.hotspots);
    auto items = Scenes::FindAll<InteractionItem>(Search::IncludeInactive);
    // Lists are compared entry by entry after sorting, so "bell, door" matches "door, bell", but a
    // list with one more hotspot does not match.
    std::erase_if(items, [&](InteractionItem* other) {
        if (other != &item) SortByName(other->hotspots);
        return other->hotspots != item.hotspots;
    });
    return items;
}

Node& CreateActionZone(const std::string& actionZoneName) {
    const auto* model = Scenes::Find<ActionZone>(Search::IncludeInactive);
    if (!model) throw std::invalid_argument("actionZoneName: the scene has no action zone to copy");
    Node& copy = model->node().Clone();
    copy.setName(actionZoneName);
    const auto reset = [](Node& part, float scale) {
        part.setLocalPosition(Vec3(0));
        part.setLocalScale(Vec3(scale));
    };
    const ActionZone& zone = *copy.Get<ActionZone>();
    // The model may already have been placed and stretched for another item, so the copy goes back
    // to a neutral state in which its region measures 8 * 0.125 = 1 unit.
    reset(copy, 1);
    reset(zone.zoneRend->node(), kRegionScale);
    reset(zone.buttonImageRenderer->node(), ActionZone::ICON_SIZE);
    // The model may be an inactive zone, and its copy would then be inactive as well.
    copy.SetActive(true);
    return copy;
}

std::string ToString(const InteractionItem& item) {
    const auto eventText = [](const Controls::InputEvent& event) { return Controls::ToString(event); };
    return fmt::format("II-<color=blue>{}</color>>> <color=grey>IE{} MV{}</color>", item.node().path('.'),
                       Utils::Extensions::ToCommaString(item.inputEvents, eventText, true),
                       Utils::Extensions::ToCommaString(item.movements, EnumName<ActionZone::Movement>, true));
}

}  // namespace Tarnwick::PnC::Area::ZoneTools
