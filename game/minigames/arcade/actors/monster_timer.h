#pragma once

#include "framework/core/declarations.h"

namespace Platform {
class Slider;
}

namespace Vesk::Levels::Cave {

/// A countdown on game time, shown by a slider, which raises a story flag when it is up.
class MonsterTimer : public Component {
public:
    static void Describe(Type<MonsterTimer>& type);

    Ref<Slider> slider;
    float time = 5;  ///< seconds
    Ref<Tarnwick::PnC::GameEvents::GameEvent> gameEventToRaise;

    bool isOn = false;

    float elapsed() const { return static_cast<float>(Time::now() - startTime); }
    /// Does nothing while it is counting.
    void StartCount();

protected:
    void OnFrame() override;

private:
    double startTime = 0;
};

}  // namespace Vesk::Levels::Cave
