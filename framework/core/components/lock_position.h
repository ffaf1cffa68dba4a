#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// Holds its node where it was created, whatever its parent does.
class LockPosition : public Component {
public:
    Vec3 position{0};

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Tarnwick::Utils
