#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::SimpleBGScroller {

/// Slides its node, and jumps it back when it has gone too far to the left.
class SimpleBGScroller : public Component {
public:
    static void Describe(Type<SimpleBGScroller>& type);

    Vec3 speed;  // units a second
    float minX = 0;
    float addX = 0;

protected:
    void OnFrame() override;
};

}  // namespace Tarnwick::SimpleBGScroller
