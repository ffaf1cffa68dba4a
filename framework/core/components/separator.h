#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// Turns its node into a dividing line in listings of the scene.
class Separator : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::Utils
