#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Platform {
class Director;
}

namespace Tarnwick::Timeline::Soniks {

class SonikEventTrack;

/// An author's aid: plays a moment of every cut-scene sound in the level, and logs those that no bank has.
class SonikChecker : public Component {
public:
    static void Describe(Type<SonikChecker>& type);

    std::vector<Ref<Director>> Timelines;
    std::vector<Ref<SonikEventTrack>> tracks;

    void PlayAllSonikClips() { Start(PlayAllSonikClip()); }

private:
    void CollectTracks();
    Routine PlayAllSonikClip();
};

}  // namespace Tarnwick::Timeline::Soniks
