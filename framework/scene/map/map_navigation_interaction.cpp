/*
 * Plays the arrival at a place chosen on the map. `Do` cuts the camera, puts the character on a
 * start marker, starts the transition segment and then walks the character to the interaction's
 * marker, finishing on arrival. `OnCreate` supplies a start marker when none is set.
 */
#include "framework/scene/map/map_navigation_interaction.h"

#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/cameras/mixing_camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::Map {

using PnC::Controllables::CharacterMarker;
using PnC::Controllables::ControllableCommand;

PLATFORM_TYPE(MapNavigationInteraction, PnC::Interactions::Interaction);

void MapNavigationInteraction::Describe(Type<MapNavigationInteraction>& type) {
    type.Field("startingCharacterMarker", &MapNavigationInteraction::startingCharacterMarker)
        .Field("startingMarkerOffset", &MapNavigationInteraction::startingMarkerOffset)
        .Field("mixingCamera", &MapNavigationInteraction::mixingCamera)
        .Field("virtualCamera", &MapNavigationInteraction::virtualCamera)
        .Field("mapTransitionMarker", &MapNavigationInteraction::mapTransitionMarker);
}

void MapNavigationInteraction::OnCreate() {
    if (startingCharacterMarker || !characterMarker || !controllable) return;
    // The marker is on this very node, so copying moves the interaction too, to the side of its own marker.
    auto& tempMarker = node().Add<CharacterMarker>();
    tempMarker.CopyMarker(*characterMarker);
    // The offset must be added after `CopyMarker`, which places the node at the marker; added
    // earlier, it would be overwritten.
    node().setPosition(node().position() + startingMarkerOffset);
    startingCharacterMarker = &tempMarker;
}

void MapNavigationInteraction::Do(std::function<void()> onDone) {
    if (Refuses(onDone)) return;
    if (!pendingCharacterMarker) pendingCharacterMarker = characterMarker;
    Log::Info("{} Do map navigation interaction {}", static_cast<float>(Time::now()), node().path('.'));

    if (mixingCamera) mixingCamera->CutTo(virtualCamera);
    // The jump comes before the walk, so the character enters from the start marker and not from
    // wherever it last stood.
    if (controllable) {
        controllable->RunCommand(
            ControllableCommand(ControllableCommand::CommandName::JumpToMarker, startingCharacterMarker));
    }
    if (!mapTransitionMarker.empty()) GotoMarker(mapTransitionMarker);
    // With nobody to walk or nowhere to walk to, the interaction finishes at once instead of
    // waiting for an arrival.
    if (!controllable || !characterMarker) return FinalizeInteraction(onDone);

    SetEvents();  // Now, so that the place is ready on arrival; finishing applies them once more.
    controllable->WalkTo(characterMarker, [self = Ref(this), onDone] {
        // The callback runs later, so the interaction is checked before it is used.
        if (self) self->FinalizeInteraction(onDone);
    });
}

}  // namespace Tarnwick::Map
