/*
 * Registers a marker's fields and lets one marker take over another's parent, place, scale, facing
 * and `use`, but not `fitToField`.
 */
#include "framework/scene/controllables/character_marker.h"

#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(CharacterMarker, Component);

void CharacterMarker::Describe(Type<CharacterMarker>& type) {
    type.Field("right", &CharacterMarker::right)
        .Field("use", &CharacterMarker::use)
        .Field("fitToField", &CharacterMarker::fitToField);
}

void CharacterMarker::CopyMarker(const CharacterMarker& marker) {
    // The parent comes first, because the local scale set below is relative to it.
    node().SetParent(marker.node().parent());
    node().setPosition(marker.position());
    node().setLocalScale(marker.scale());
    right = marker.right;
    use = marker.use;
}

}  // namespace Tarnwick::PnC::Controllables
