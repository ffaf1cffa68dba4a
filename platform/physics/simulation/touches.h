#pragma once

#include <vector>

#include "platform/physics/contact.h"

namespace Platform {

/// Two colliders that met in a step.
struct Touch {
    Ref<ColliderBase> first;
    Ref<ColliderBase> second;
    bool overlap = false;   ///< one is a trigger
    Vec2 relativeVelocity;  ///< of the second, seen from the first

    bool IsSamePair(const Touch& other) const;
};

/// Compares each step's touches with the last's, and tells the listeners what ended, began and stayed.
class Touches {
public:
    /// A pair may be listed more than once.
    void Report(const std::vector<Touch>& found);

private:
    std::vector<Touch> known;
};

}  // namespace Platform
