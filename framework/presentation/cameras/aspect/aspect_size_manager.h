#pragma once

#include <utility>
#include <vector>

#include "framework/presentation/cameras/aspect/aspect.h"

namespace Platform {
class VirtualCamera;
}

namespace Tarnwick::Utils {

/// Resizes a level's virtual cameras, once: wide screens keep the authored width, and narrow ones gain height up to a
/// limit.
class AspectSizeManager : public Component {
public:
    struct VCamSettings {
        float ortho = 0;
        float lens = 0;
    };

    static void Describe(Type<AspectSizeManager>& type);

    std::vector<Ref<Camera>> cams;  ///< the first gives the aspect; without any, the main camera does
    float originalAspect = kAuthoredAspect;

    float aspect() const;

protected:
    void OnFirstFrame() override;

private:
    void Fix();

    std::vector<std::pair<Ref<VirtualCamera>, VCamSettings>> originalSizes;
};

/// Keeps `AspectSizeManager` off the virtual camera on its node.
class AutoAspectIgnore : public Component {
public:
    static void Describe(Type<AutoAspectIgnore>& type);
};

}  // namespace Tarnwick::Utils
