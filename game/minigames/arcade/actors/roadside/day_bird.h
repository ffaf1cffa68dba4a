#pragma once

#include "game/minigames/arcade/actors/roadside/roadside_animal.h"

namespace Vesk::Levels::Transition8_9 {

/// Chirps as it comes, and turns its head after the target. Hidden until `Restart`.
class DayBird : public WatchingAnimal {
public:
    static void Describe(Type<DayBird>& type);

    Ref<SoundEmitter> chirpAudio;

protected:
    void OnFirstFrame() override { Become(HideWhenReady()); }
    Routine Live() override;

private:
    Routine HideWhenReady();
};

}  // namespace Vesk::Levels::Transition8_9
