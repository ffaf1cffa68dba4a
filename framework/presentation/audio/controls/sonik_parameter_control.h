#pragma once

#include "framework/core/prelude.h"
#include "platform/audio/sound_emitter.h"

namespace Tarnwick::Audio {

/// Hands one number to a parameter of an emitter when it is asked to.
class SonikParameterControl : public Component {
public:
    static void Describe(Type<SonikParameterControl>& type);

    std::string parameter;
    Ref<SoundEmitter> emitter;
    float f = 0;

    void SetValue() { emitter->SetParameter(parameter, f); }
};

}  // namespace Tarnwick::Audio
