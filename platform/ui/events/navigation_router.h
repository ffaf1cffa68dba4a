#pragma once

#include "platform/math/vector.h"

namespace Platform {

class UiEvents;

/// Sends the first player's menu actions to the selected node as `Move`, `Submit` and `Cancel`.
class NavigationRouter {
public:
    void Update(UiEvents& events);

private:
    bool IsStep(Vec2 direction);

    Vec2 heldDirection{0, 0};
    double nextStepTime = 0;
};

}  // namespace Platform
