#pragma once

#include "framework/scene/navigation/zone_set.h"

namespace Platform {
class SpriteRenderer;
}

namespace Tarnwick::Navigation {

/// A stretch of one kind of ground, for the sound of footsteps.
class AudioZone : public Component {
public:
    PLATFORM_MEMBER_ENUM(Surface, Unknown = -1, HardSurface = 0, Grass, Carpet, Wood, Cave, ChickenPrison);

    static void Describe(Type<AudioZone>& type);

    Surface surface = Surface::HardSurface;
    Ref<SpriteRenderer> zoneRend;  ///< the node's own unless set

    bool InZone(Vec3 position) const;

protected:
    void OnLoaded() override;
};

/// A stage's kinds of ground.
class AudioZones : public ZoneSet<AudioZone> {
public:
    static void Describe(Type<AudioZones>& type);

    /// The number of an `AudioZone::Surface`; that of `Unknown` outside every zone.
    virtual int GetSurface(Vec3 position);
};

}  // namespace Tarnwick::Navigation
