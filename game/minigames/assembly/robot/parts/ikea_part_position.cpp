/*
 * Registers the pose marker's scene fields and decides whether the marker applies to a part, which
 * takes both a listed id and the right parts hanging below it.
 */
#include "game/minigames/assembly/robot/parts/ikea_part_position.h"

#include <algorithm>

#include "game/minigames/assembly/robot/parts/ikea_part.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {

PLATFORM_TYPE(IkeaPartPosition, Component);

void IkeaPartPosition::Describe(Type<IkeaPartPosition>& type) {
    type.Field("ikeaParts", &IkeaPartPosition::ikeaParts)
        .Field("mustBeInHierarchy", &IkeaPartPosition::mustBeInHierarchy)
        .Field("updatePosition", &IkeaPartPosition::updatePosition)
        .Field("updateScale", &IkeaPartPosition::updateScale)
        .Field("updateRotation", &IkeaPartPosition::updateRotation)
        .Field("setLayer", &IkeaPartPosition::setLayer)
        .Field("immediate", &IkeaPartPosition::immediate)
        .Field("layer", &IkeaPartPosition::layer)
        .Field("shadowOffset", &IkeaPartPosition::shadowOffset)
        .ShortForm("ikeaParts");
}

// An empty ikeaParts matches no part, while an empty mustBeInHierarchy adds no condition, because
// all_of is true for an empty range. A repeated id does no harm, since the count only has to be
// above zero.
bool IkeaPartPosition::HasPart(const IkeaPart& part) const {
    const auto hangsOnPart = [&](const IkeaPart* needed) { return needed->InParentHierarchy(&part); };
    return std::ranges::count(ikeaParts, part.partId) > 0 && std::ranges::all_of(mustBeInHierarchy, hangsOnPart);
}

}  // namespace Vesk::MiniGames::Ikea::Parts
