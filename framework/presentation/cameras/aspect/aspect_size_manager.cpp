/*
 * Collects the scene's virtual cameras on the first frame, inactive ones included, and derives
 * each orthographic size from its authored value and the aspect at that moment.
 */
#include "framework/presentation/cameras/aspect/aspect_size_manager.h"

#include "framework/presentation/cameras/aspect/cambrel_ratio_extention.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(AspectSizeManager, Component);
PLATFORM_TYPE(AutoAspectIgnore, Component);

void AspectSizeManager::Describe(Type<AspectSizeManager>& type) {
    type.Field("cams", &AspectSizeManager::cams).Field("originalAspect", &AspectSizeManager::originalAspect);
}

void AutoAspectIgnore::Describe(Type<AutoAspectIgnore>&) {}

float AspectSizeManager::aspect() const {
    // With no main camera the listed cameras are not asked either, and the authored aspect is the
    // result.
    return Camera::main() && !cams.empty() ? cams.front()->aspect() : MainCameraAspect();
}

void AspectSizeManager::OnFirstFrame() {
    for (VirtualCamera* camera : Scenes::FindAll<VirtualCamera>(Search::IncludeInactive)) {
        // A camera with CambrelRatioExtention scales itself by its own curve, so resizing it here
        // would scale it twice.
        if (camera->node().Get<AutoAspectIgnore>() || camera->node().Get<CambrelRatioExtention>()) continue;
        originalSizes.emplace_back(camera, VCamSettings{camera->orthographicSize, camera->fieldOfView});
    }
    Fix();
}

void AspectSizeManager::Fix() {
    constexpr float kGrowthLimit = 450;
    for (const auto& [camera, original] : originalSizes) {
        // Width is size times aspect, so this size keeps the authored width. From 16:9 to 4:3, 300
        // becomes 400, while 400 would become 533 and is held at 450. An authored 500 cannot grow,
        // but still shrinks on wider screens.
        const float sameWidth = original.ortho * originalAspect / aspect();
        camera->orthographicSize = std::min(sameWidth, std::max(original.ortho, kGrowthLimit));
    }
}

}  // namespace Tarnwick::Utils
