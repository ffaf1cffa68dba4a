#pragma once

#include "game/minigames/arcade/actors/roadside/roadside_animal.h"

namespace Vesk::Levels::Transition8_9 {

/// Watches the target pass, and can be bowled over, though only away from it. Hidden until `Restart`.
class Creature : public WatchingAnimal {
public:
    static void Describe(Type<Creature>& type);

    std::string distanceTriggerClip;
    std::string leftFallClip;
    std::string rightFallClip;
    std::string riseClip;  ///< empty to stay down
    /// Loops `inClip` until the target is within `triggerDistance`.
    bool onCloseTrigger = false;
    float triggerDistance = 0;
    Ref<SoundEmitter> fallAudio;
    Ref<SoundEmitter> riseAudio;

    bool isOut = false;

    void FallLeft();
    void FallRight();

protected:
    void OnFirstFrame() override;
    Routine Live() override;

private:
    float targetDistance() const;
    void Fall(const std::string& sequence);
    Routine Rise();
};

}  // namespace Vesk::Levels::Transition8_9
