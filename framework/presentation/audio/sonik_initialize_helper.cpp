/*
 * Polls from the first frame until the registered audio manager reports its banks loaded, then
 * activates the listed nodes.
 */
#include "framework/presentation/audio/sonik_initialize_helper.h"

#include "framework/core/reference_helper.h"
#include "framework/presentation/audio/audio_manager.h"
#include "platform/scene/type.h"

namespace Tarnwick::Audio {

void SonikInitializeHelper::Describe(Type<SonikInitializeHelper>& type) {
    type.Field("gos", &SonikInitializeHelper::gos).ShortForm("gos");
}
PLATFORM_TYPE(SonikInitializeHelper, Component);

Routine SonikInitializeHelper::ActivateWhenLoaded() {
    co_await Until([] {
        const auto* registry = Components::ReferenceHelper::instance();
        // The registry or its manager may not exist yet; either gap just means another wait.
        return registry && registry->audioManager() && registry->audioManager()->banksLoaded();
    });
    for (Node* go : gos) {
        if (go) go->SetActive(true);
    }
}

}  // namespace Tarnwick::Audio
