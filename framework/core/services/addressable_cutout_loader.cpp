/*
 * Instantiates a named prefab one frame after the loader's first frame and destroys it together
 * with the loader.
 */
#include "framework/core/services/addressable_cutout_loader.h"

#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::Addressabler {

void AddressableCutoutLoader::Describe(Type<AddressableCutoutLoader>& type) {
    type.Field("cutoutReference", &AddressableCutoutLoader::cutoutReference).ShortForm("cutoutReference");
}
PLATFORM_TYPE(AddressableCutoutLoader, Component);

Routine AddressableCutoutLoader::Load() {
    // Puts the instantiation off to a later frame, outside the first-frame call that starts this
    // routine.
    co_await NextFrame();
    try {
        handle = &Scenes::Instantiate(std::string_view(cutoutReference));
    } catch (const ContentError&) {
        co_return;  // A cutout is an extra: the scene plays as well without it.
    }
    Log::Info("Loaded addressable cutout {}", name());
}

void AddressableCutoutLoader::OnDestroy() {
    // The handle is null if the load failed or has not happened yet.
    if (handle) handle->Destroy();
}

}  // namespace Tarnwick::Addressabler
