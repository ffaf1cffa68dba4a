/*
 * Tells what kind of ground a position lies on by testing it against the bounds of the zones'
 * renderers.
 */
#include "framework/scene/navigation/audio_zones.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::Navigation {

PLATFORM_TYPE(AudioZone, Component);
PLATFORM_TYPE(AudioZones, Component);

void AudioZone::Describe(Type<AudioZone>& type) {
    type.Field("surface", &AudioZone::surface).Field("zoneRend", &AudioZone::zoneRend).ShortForm("surface");
}

void AudioZone::OnLoaded() {
    // InZone reads the bounds through this reference, so the renderer must be set or sit on the
    // zone's own node.
    if (!zoneRend) zoneRend = node().Get<SpriteRenderer>();
}

bool AudioZone::InZone(Vec3 position) const {
    return zoneRend->bounds().Contains(position);
}

void AudioZones::Describe(Type<AudioZones>& type) {
    type.Field("zones", &AudioZones::zones);
}

int AudioZones::GetSurface(Vec3 position) {
    const AudioZone* zone = GetZone(position);
    // No zone gives -1, distinct from HardSurface's 0.
    return static_cast<int>(zone ? zone->surface : AudioZone::Surface::Unknown);
}

}  // namespace Tarnwick::Navigation
