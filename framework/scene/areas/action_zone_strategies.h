#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick::PnC::Interactions {
class InteractionItem;
}

namespace Tarnwick::PnC::Area {

class ActionZone;

using InteractionItems = std::vector<Ref<Interactions::InteractionItem>>;

/// Null for no item, and for one without zones.
ActionZone* FirstZoneOf(const Interactions::InteractionItem* item);
/// Each zone once, in the items' order.
std::vector<ActionZone*> DistinctZonesOf(const InteractionItems& items);
/// Highest first; equals keep their order.
void SortByPriority(InteractionItems& items);
/// Takes the highlight off the item's UI selector, when there is such an item and it has one.
void Deselect(const Interactions::InteractionItem* item);

/// Decides which item a push of the stick selects.
class IActionZoneStrategy {
public:
    using Item = Interactions::InteractionItem;

    virtual ~IActionZoneStrategy() = default;

    virtual Item* Move(Vec2 movement, Item* selected, const InteractionItems& options) = 0;
    virtual void SetThreshold(float /*threshold*/) {}
};

/// Steps through the zones from left to right, or from bottom to top, and stops at the ends.
class ActionZoneStrategyDirectional : public IActionZoneStrategy {
public:
    Item* Move(Vec2 movement, Item* selected, const InteractionItems& options) override;
};

/// Steps through the items by priority, round and round.
class ActionStrategyPriorities : public IActionZoneStrategy {
public:
    Item* Move(Vec2 movement, Item* selected, const InteractionItems& options) override;
};

/// Jumps to the nearest item in the direction of the push.
class ActionZoneStrategyNatural : public IActionZoneStrategy {
public:
    static constexpr float defaultThreshold = 0.5f;

    Item* Move(Vec2 movement, Item* selected, const InteractionItems& options) override;
    /// The cosine of the widest angle that counts as that direction; a negative value restores the default.
    void SetThreshold(float value) override { threshold = value < 0 ? defaultThreshold : value; }

private:
    float threshold = defaultThreshold;
};

}  // namespace Tarnwick::PnC::Area
