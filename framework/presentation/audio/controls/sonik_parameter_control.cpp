/*
 * Registers the component's fields and its two operations; SetF merely stores a number, and the
 * emitter hears of it when SetValue passes it on under the chosen parameter name.
 */
#include "framework/presentation/audio/controls/sonik_parameter_control.h"

#include "platform/scene/type.h"

namespace Tarnwick::Audio {

void SonikParameterControl::Describe(Type<SonikParameterControl>& type) {
    type.Field("parameter", &SonikParameterControl::parameter)
        .Field("emitter", &SonikParameterControl::emitter)
        .Field("f", &SonikParameterControl::f)
        .Operation("SetF", [](SonikParameterControl& control, float f) { control.f = f; })
        .Operation("SetValue", &SonikParameterControl::SetValue);
}
PLATFORM_TYPE(SonikParameterControl, Component);

}  // namespace Tarnwick::Audio
