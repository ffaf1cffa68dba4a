#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// The strength of a gust, for whoever wants to know. It moves nothing by itself.
class WindZone : public Component {
public:
    static void Describe(Type<WindZone>& type);

    float pulseMagnitude = 0;
};

}  // namespace Platform
