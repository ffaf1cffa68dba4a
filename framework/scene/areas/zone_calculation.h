#pragma once

#include <vector>

#include "framework/core/declarations.h"
#include "platform/math/geometry.h"

namespace Tarnwick::PnC::Area::ZoneTools {

/// Where an interaction should be offered in pad play.
struct ComputedZone {
    Bounds bounds;
    std::vector<Vec3> points;  ///< what shaped the bounds; none when there is no zone
    bool all = false;          ///< a hotspot's name begins with "all": any move anywhere sets it off
    int direction = 0;         ///< 1 or -1 for a way out to the right or left

    void AddPointToActionZone(Vec3 origin, float addedX = 0, float addedY = 0);
    /// Adds the point and its mirror image about `origin`.
    void AddPointToActionZoneDouble(Vec3 origin, float addedX, float addedY);
};

/// The ground of the scene's navigation surface, as boxes.
struct WalkableBoxes {
    std::vector<Bounds> floor;
    std::vector<Bounds> tall;
};

/// An outline counts as floor, cut into strips.
WalkableBoxes GetNav();

/// A box round the item's marker and hotspots that reaches down to the floor, so that a character can stand in it.
ComputedZone CalculateActionZone(const Interactions::InteractionItem& item);

/// Just above the first hotspot.
Vec3 GetPositionOfActionZoneImage(const Interactions::InteractionItem& item);

}  // namespace Tarnwick::PnC::Area::ZoneTools
