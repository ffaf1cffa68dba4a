#pragma once

#include <string>

#include "framework/pnc/interactions/interaction.h"

namespace Platform {
class MixingCamera;
class VirtualCamera;
}  // namespace Platform

namespace Tarnwick::Map {

/// Travel by the map: cuts to the place's camera and walks the character in from a start marker.
class MapNavigationInteraction : public PnC::Interactions::Interaction {
public:
    static void Describe(Type<MapNavigationInteraction>& type);

    /// Unless set, one is made at `startingMarkerOffset` from the interaction's own marker.
    Ref<PnC::Controllables::CharacterMarker> startingCharacterMarker;
    Vec3 startingMarkerOffset{0};
    Ref<MixingCamera> mixingCamera;
    Ref<VirtualCamera> virtualCamera;
    std::string mapTransitionMarker;  ///< the segment that plays during the walk

    using Interaction::Do;
    void Do(std::function<void()> onDone) override;

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::Map
