#pragma once

#include "framework/core/declarations.h"

namespace Platform {
class Puppet;
}

namespace Tarnwick::Flimmers {

/// Holds a clip on the frame that an animator's puppet shows. Both must number their frames alike.
class FlimmerAnimatorSlave : public Component {
public:
    static void Describe(Type<FlimmerAnimatorSlave>& type);

    Ref<Puppet> flimmerAnimator;
    Ref<ClipRefs::FlimmerClipRef> clipRef;

protected:
    void OnLateFrame() override;
};

}  // namespace Tarnwick::Flimmers
