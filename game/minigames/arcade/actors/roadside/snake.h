#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::Levels::Transition8_9 {

/// Ducks out of the way when it is told to.
class Snake : public Component {
public:
    static void Describe(Type<Snake>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    Ref<SoundEmitter> diveAudio;
    std::string dive;

    std::vector<std::string> markerNames() const;
    void Dive();
};

}  // namespace Vesk::Levels::Transition8_9
