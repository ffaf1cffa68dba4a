#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// The input mapping's place in the scene: it outlives scene loads and puts the `UserDataStore` on its node in charge.
class MappingHost : public Component {
protected:
    void OnCreate() override;
};

}  // namespace Platform
