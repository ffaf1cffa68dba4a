#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// Takes its node away after a while, shrinking it first if asked to.
class LateDestroy : public Component {
public:
    static void Describe(Type<LateDestroy>& type);

    bool disableInsteadOfDestroy = false;
    float destoryAfter = 0;  // seconds
    /// For how many of those seconds, at the end, it shrinks; negative for not at all.
    float minimizeTime = -1;
    Vec3 targetSize{0};

    void DisableSceneNode() { node().SetActive(false); }

protected:
    void OnFirstFrame() override;

private:
    Routine DisableLater();
    Routine Minimize();
};

}  // namespace Tarnwick::Utils
