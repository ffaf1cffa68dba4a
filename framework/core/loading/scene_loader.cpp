/*
 * Moves the game from one level to another behind the loading cover. A request is checked and
 * recorded in the fields, the cover closes, and its callback starts the routine that passes
 * through a transition scene, swaps the audio banks, activates the new scene and restores or
 * clears the save. The isLoading flag guards the whole course, and the routine reads level,
 * loadScene, saveData and autoload from the component, so these must not change on the way.
 */
#include "framework/core/loading/scene_loader.h"

#include "framework/core/loading/loader.h"
#include "framework/core/loading/performance_man.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/services/analytics/analytics_manager.h"
#include "framework/core/settings/game_settings.h"
#include "framework/presentation/audio/sonik_audio_manager.h"
#include "framework/presentation/effects/post_process_man.h"
#include "platform/core/application.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {
namespace {

using Components::ReferenceHelper;
using Performancer::PerformanceMan;
using Save::GameData;
using Settings::GameSettings;

constexpr int kTransitionScene = 1;

void SetProfile(PerformanceMan::State state) {
    if (auto* profiles = PerformanceMan::S()) profiles->SetPerformance(state);
}

void PausePostProcessing(bool pause) {
    if (auto* effects = SceneLoader::postProcessMan()) effects->PausePP(pause);
}

bool RegistryIsStarting() {
    // False when there is no registry at all, so a scene without one is not waited for forever.
    return ReferenceHelper::instance() && !ReferenceHelper::isInitialized();
}

// Kept by the engine and not by a loader instance, so listeners need no SceneLoader to subscribe.
struct Events {
    Event<Settings::Level> onLoadFailed;
};

}  // namespace

PLATFORM_TYPE(SceneLoader, Component);

Loader::Loader* SceneLoader::loader() {
    return Loader::Loader::S();
}

PostProcessing::PostProcessMan* SceneLoader::postProcessMan() {
    const auto* registry = ReferenceHelper::instance();
    return registry ? registry->postProcessMan.get() : nullptr;
}

bool SceneLoader::CanLoad(Level level) {
    const auto* settings = GameSettings::instance();
    const auto* entry = settings ? settings->GetSceneRef(level) : nullptr;
    if (entry && Scenes::Exists(entry->scene)) return true;
    Log::Error("There is no scene for the level {}", EnumName(level));
    return false;
}

Event<Settings::Level>& SceneLoader::onLoadFailed() {
    return Engine::Get<Events>().onLoadFailed;
}

void SceneLoader::Load(Level next, bool fromAutosave) {
    // Checked before anything is written, so a refused request neither unlocks a level nor
    // disturbs the load under way. It also proves that the settings and the scene entry used below
    // exist.
    if (isLoading || !CanLoad(next)) return;
    GameSettings::UnlockLevel(next);
    level = next;
    autoload = fromAutosave;
    Analytics::AnalyticsManager::ReportEvent(Analytics::VeskEventType::finishLevel, "");
    Load(GameSettings::instance()->GetSceneRef(level)->scene);
}

// A direct call leaves level as it was, and the banks and the save step go by level, not by the
// scene's name.
void SceneLoader::Load(const std::string& scene) {
    if (isLoading) return;
    isLoading = true;
    Prefs::Flush();
    loadScene = scene;
    if (auto* cover = loader()) {
        cover->Show(loadedLevel, level, [self = Ref(this)] { self->AfterLoader(); });
    } else {
        // Without a cover the loading begins at once.
        AfterLoader();
    }
}

void SceneLoader::LoadLevelJson(const std::string& json) {
    if (!Application::current().isPlaying) {
        Log::Error("Can't load in edit mode");
        return;
    }
    if (isLoading) return;
    Log::Info("LoadLevelJson: {}", json);
    const Level next = GameData::ExtractLevel(json);
    if (next == Level::None || !CanLoad(next)) return;
    // Stored only after the checks that Load repeats, so a refused request leaves no snapshot
    // behind for a later level.
    saveData = json;
    Load(next, false);
}

void SceneLoader::AfterLoader() {
    Start(LoadBehindCover());
}

Routine SceneLoader::LoadBehindCover() {
    // AfterLoader is public and can be reached without Load, so the flag is set here too.
    isLoading = true;
    PausePostProcessing(true);
    SetProfile(PerformanceMan::State::Loading);

    // The empty scene in between lets the old level's memory go before the new one's is taken.
    const auto transition = Scenes::Load(kTransitionScene);
    co_await Until([&transition] { return transition->done(); });
    co_await NextFrame();
    co_await SwapBanks();

    // The scene is held once it is ready and goes live only at the Activate call below.
    const auto next = Scenes::Load(loadScene, LoadMode::Single, Scenes::Activation::Held);
    co_await Until([&next] { return next->ready(); });
    co_await NextFrame();
    next->Activate();
    co_await Until([&next] { return next->done(); });
    if (level != Level::MainMenu) co_await While(&RegistryIsStarting);
    co_await NextFrame();
    // Done before the cover lifts, so the player does not see the level change to its saved state.
    RestoreOrClearSave();
    co_await NextFrame();

    if (auto* cover = loader()) cover->Hide();
    SetProfile(PerformanceMan::State::Normal);
    // Not updated earlier, because SwapBanks needs the old level to know which banks to unload.
    loadedLevel = level;
    PausePostProcessing(false);
    // Has to be cleared before the fallback below, which would otherwise be dropped as a second
    // request.
    isLoading = false;

    // A menu that fails is not retried, which would loop. For other levels, the new Show replaces
    // the hide that has just begun.
    if (next->failed() && level != Level::MainMenu) {
        Log::Error("{} could not be loaded, and the game goes back to the menu. Its save is kept.", EnumName(level));
        onLoadFailed()(level);
        Load(Level::MainMenu, false);
    }
}

Routine SceneLoader::SwapBanks() {
    const Ref audio = Audio::SonikAudioManager::S();
    Log::Info("Unloading level banks");
    if (audio) {
        audio->UnloadLevelBanks(loadedLevel);
        // The purge is awaited before unused assets are released and the new banks are loaded.
        co_await audio->PurgeBanks();
    }
    co_await NextFrame();
    Assets::ReleaseUnused();
    co_await NextFrame();

    Log::Info("Loading level banks");
    if (audio) co_await audio->LoadLevelBanks(level);
    co_await NextFrame();
    Log::Info("Done loading level banks");
}

void SceneLoader::RestoreOrClearSave() {
    // Takes the snapshot out even when there is no GameData, so that it cannot be restored into a
    // later level.
    const std::string handedOver = std::exchange(saveData, {});
    GameData* saves = GameData::instance();
    if (!saves) return;
    try {
        // The autosave comes before a snapshot. A level entered with neither clears the autosave,
        // while the main menu leaves it alone.
        if (autoload) {
            saves->LoadAutosave();
        } else if (!handedOver.empty()) {
            saves->LoadFromJson(handedOver);
        } else if (level != Level::MainMenu) {
            saves->ClearAutosave();
        }
    } catch (const std::exception& error) {
        Log::Error("The save of {} cannot be restored: {}", EnumName(level), error.what());
        // A failed restore of either kind also clears the autosave.
        saves->ClearAutosave();
    }
}

}  // namespace Tarnwick::Utils
