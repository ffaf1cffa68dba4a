#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick::Audio {

/// Activates nodes once the level's banks have loaded.
class SonikInitializeHelper : public Component {
public:
    static void Describe(Type<SonikInitializeHelper>& type);

    std::vector<Ref<Node>> gos;

protected:
    void OnFirstFrame() override { Start(ActivateWhenLoaded()); }

private:
    Routine ActivateWhenLoaded();
};

}  // namespace Tarnwick::Audio
