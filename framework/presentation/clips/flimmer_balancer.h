#pragma once

#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/loading/performance_man.h"

namespace Tarnwick::Flimmers {

/// Freezes the scene's low-priority clips while the camera pans. Clips made after its first frame are left alone.
class FlimmerBalancer : public Component {
protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnStateChange(Performancer::PerformanceMan::State state);

    std::vector<Ref<ClipRefs::FlimmerClipRef>> lowPriorityClips;
};

}  // namespace Tarnwick::Flimmers
