#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::Levels::Transition8_9 {

/// An animal by the road: one clip, and a routine that the scene starts over each time the animal comes round.
class RoadsideAnimal : public Component {
public:
    static void Describe(Type<RoadsideAnimal>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    Ref<Node> followTransform;

    std::vector<std::string> markerNames() const;
    void Restart() { Become(Live()); }

protected:
    virtual Routine Live() = 0;
    /// Stops the running routine for this one.
    void Become(Routine routine);
    void PlayOnce(const std::string& sequence);
    void PlayLoop(const std::string& sequence);
    /// The emitter may be null.
    static void Play(SoundEmitter* emitter);

    RoutineHandle updater;
};

/// An animal that turns to watch `followTransform` go by.
class WatchingAnimal : public RoadsideAnimal {
public:
    static void Describe(Type<WatchingAnimal>& type);

    std::string inClip;
    std::string leftIdleClip;
    std::string rightIdleClip;
    std::string lookRightTriggerClip;
    std::string lookLeftTriggerClip;
    /// False to turn only once.
    bool allowRightToLeft = true;
    /// The side it faces.
    bool isLeft = true;

    bool targetLeft() const;
    void PlayIdle();

protected:
    /// Idles, and turns whenever the target changes sides, holding each look for `pause` seconds.
    Routine Watch(float pause);
};

}  // namespace Vesk::Levels::Transition8_9
