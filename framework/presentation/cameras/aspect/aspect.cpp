/*
 * Reads the main camera's aspect afresh at each call, or gives the authored one without a camera.
 */
#include "framework/presentation/cameras/aspect/aspect.h"

#include "platform/render/camera.h"

namespace Tarnwick::Utils {

float MainCameraAspect() {
    const Camera* camera = Camera::main();
    return camera ? camera->aspect() : kAuthoredAspect;
}

}  // namespace Tarnwick::Utils
