#pragma once

#include "game/minigames/arcade/actors/roadside/roadside_animal.h"

namespace Vesk::Levels::Transition8_9 {

/// Flutters until it is run through, and then stays gone until `Restart`.
class Butterfly : public RoadsideAnimal {
public:
    static void Describe(Type<Butterfly>& type);

    std::string idleClip;
    std::vector<std::string> explodeClips;  ///< one is picked by chance
    Ref<SoundEmitter> explodeAudio;
    std::string achievementName;

    bool isOut = false;

    /// The choices for `achievementName`, the first being none.
    static std::vector<std::string> achievementsNames();

    void PlayIdle() { PlayLoop(idleClip); }
    void Explode();

protected:
    void OnFirstFrame() override;
    Routine Live() override;
};

}  // namespace Vesk::Levels::Transition8_9
