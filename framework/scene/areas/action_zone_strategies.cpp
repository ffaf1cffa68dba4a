/*
 * Turns a push of the stick into the item to select next, in three interchangeable ways built on
 * shared helpers for zones and priorities. Each `Move` gets the current selection and the items on
 * offer and returns an item, often the same one; storing that result is left to the caller. An
 * empty offer gives null, except that the natural strategy keeps a selection that already has a
 * place.
 */
#include "framework/scene/areas/action_zone_strategies.h"

#include <limits>

#include "framework/core/utils/collections.h"
#include "framework/core/utils/text.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/ui/selectors/selector.h"

namespace Tarnwick::PnC::Area {

using Interactions::InteractionItem;

namespace {

/// -1 when it is not there.
template <class List, class T>
int IndexOf(const List& list, T* wanted) {
    const auto found = std::ranges::find(list, wanted);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

ActionZone* FirstZoneOf(const InteractionItem* item) {
    return item && item->hasActionZones() ? item->actionZones.front().get() : nullptr;
}

std::vector<ActionZone*> DistinctZonesOf(const InteractionItems& items) {
    std::vector<ActionZone*> zones;
    for (const InteractionItem* item : items) {
        if (!item) continue;
        for (ActionZone* zone : item->actionZones) {
            if (zone && IndexOf(zones, zone) < 0) zones.push_back(zone);
        }
    }
    return zones;
}

void SortByPriority(InteractionItems& items) {
    // Each item is dereferenced for its priority, so the list must hold no null entries.
    std::ranges::stable_sort(items, std::greater(), [](const auto& item) { return item->priority; });
}

void Deselect(const InteractionItem* item) {
    if (item && item->selector) item->selector->Select(false);
}

InteractionItem* ActionZoneStrategyDirectional::Move(Vec2 movement, Item* selected, const InteractionItems& options) {
    constexpr float kLeastPush = 0.5f;
    if (options.empty()) return nullptr;
    // The stronger axis decides alone, and a tie counts as vertical: (0.7, 0.6) sorts and steps by
    // x, (0.6, 0.6) by y.
    const int axis = std::abs(movement.x) > std::abs(movement.y) ? 0 : 1;
    if (std::abs(movement[axis]) <= kLeastPush) return selected;
    if (options.size() == 1) return options.front();

    auto zones = DistinctZonesOf(options);
    if (zones.empty()) return selected;
    std::ranges::stable_sort(zones, {}, [axis](const ActionZone* zone) { return zone->point()[axis]; });
    // Counted from the item's first zone, so an item whose zones lie side by side holds on to the selection.
    const int stepped = IndexOf(zones, FirstZoneOf(selected)) + (movement[axis] > 0 ? 1 : -1);
    // A selection without a zone has index -1, so a push forward lands on 0 and a push back gives
    // -2, which the clamp also lifts to 0. With three zones, stepping on from index 2 gives 3 and
    // is held at 2.
    ActionZone* zone = zones[std::clamp(stepped, 0, static_cast<int>(zones.size()) - 1)];
    // The zone was gathered from these same options, so an owner is found and the result can be
    // dereferenced. Of several items that share the zone, the earliest wins.
    return *std::ranges::find_if(options, [zone](Item* item) { return item && IndexOf(item->actionZones, zone) >= 0; });
}

InteractionItem* ActionStrategyPriorities::Move(Vec2 movement, Item* selected, const InteractionItems& options) {
    constexpr float kLeastPush = 0.4f;
    if (options.size() <= 1) return options.empty() ? nullptr : options.front().get();

    // Items with the same first zone count as one stop; those without zones share the null key and
    // so also leave a single candidate.
    InteractionItems candidates = Utils::ListExtensions::DistinctBy(options, FirstZoneOf);
    SortByPriority(candidates);
    if (!selected) return candidates.front();

    // This is -1 when the selected item is not among the candidates; a push forward then starts at
    // 0 and a push back at the last one.
    const int index = IndexOf(candidates, selected);
    Item* next = selected;
    // Forward is tested first, so a diagonal push of (0.6, -0.6) moves on to the next lower
    // priority.
    if (std::max(movement.x, movement.y) > kLeastPush) {
        next = candidates[(index + 1) % std::ssize(candidates)];
    } else if (std::min(movement.x, movement.y) < -kLeastPush) {
        next = index > 0 ? candidates[index - 1] : candidates.back();
    }
    if (next != selected) Deselect(selected);
    return next;
}

InteractionItem* ActionZoneStrategyNatural::Move(Vec2 movement, Item* selected, const InteractionItems& options) {
    const bool placed = selected && (selected->selector || FirstZoneOf(selected));
    if (!placed) return options.empty() ? nullptr : options.front().get();

    const Vec2 origin = selected->selectionPosition();
    const Vec3 push(Normalized(movement), 0);
    Item* nearest = selected;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Item* option : options) {
        if (option == selected || !FirstZoneOf(option)) continue;
        const Vec3 way(Vec2(option->selectionPosition()) - origin, 0);
        const float alignment = glm::dot(Normalized(way), push);
        Log::Info("dot to {} {} Direction is {}  Movement is {}", option->name(), alignment,
                  Utils::Extensions::VectorText(Normalized(way)), Utils::Extensions::VectorText(push));
        // With a threshold of 0.5 and a push to the right, an option at (100, 100) from the origin
        // aligns at about 0.71 and stays in; one at (50, 100) aligns at about 0.45 and drops out.
        // If none qualifies, the selection stays.
        if (alignment < threshold || glm::length(way) >= nearestDistance) continue;
        nearest = option;
        nearestDistance = glm::length(way);
    }
    return nearest;
}

}  // namespace Tarnwick::PnC::Area
