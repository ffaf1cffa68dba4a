/*
 * Boots the game in one routine started on the first frame: audio banks first, then the menu
 * scene, then the cover is lifted. Each stage is awaited before the next begins, and the loading
 * priority is high from the start until the cover has been told to hide.
 */
#include "framework/core/loading/auto_loader.h"

#include "framework/core/loading/loader.h"
#include "framework/core/singleton.h"
#include "framework/presentation/audio/audio_manager.h"
#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Tarnwick::Loader {

PLATFORM_TYPE(AutoLoader, Component);

void AutoLoader::Describe(Type<AutoLoader>& type) {
    type.Field("loadScene", &AutoLoader::loadScene);
}

AutoLoader* AutoLoader::S() {
    return Utils::Registered<AutoLoader>::OrFind();
}

void AutoLoader::OnFirstFrame() {
    Start(Boot());
}

Routine AutoLoader::Boot() {
    Application::current().loadPriority = Application::LoadPriority::High;
    co_await NextFrame();

    Log::Info("Loading Audio Banks");
    audioManager = Scenes::Find<Audio::AudioManager>();
    // Without an audio manager the boot skips the banks and still reaches the menu.
    if (audioManager) {
        co_await audioManager->LoadCommonBanks();
        co_await audioManager->LoadLevelBanks(Settings::Level::MainMenu);
    }

    Log::Info("Loading Main Menu");
    // Additive loading leaves the scenes already open in place beside the menu.
    const auto menu = Scenes::Load(loadScene, LoadMode::Additive);
    co_await Until([&menu] { return menu->done(); });
    co_await NextFrame();
    Log::Info("Activating Main Menu");
    co_await NextFrame();

    // A cover that is already fading is closing for a level, and must get to its end.
    if (Loader* cover = Loader::S(); cover && !cover->animating) cover->Hide();
    Application::current().loadPriority = Application::LoadPriority::Normal;
}

}  // namespace Tarnwick::Loader
