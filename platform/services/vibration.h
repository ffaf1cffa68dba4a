#pragma once

#include "platform/services/replaceable.h"

namespace Platform {

/// The motor in a phone. A desktop has none, and only logs the request.
class Vibration : public Replaceable<Vibration> {
public:
    /// One short pulse.
    virtual void Pulse();
};

}  // namespace Platform
