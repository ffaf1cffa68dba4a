#pragma once

#include <string>

#include "framework/core/declarations.h"
#include "framework/core/settings/level.h"

namespace Tarnwick::Utils {

/// Performs every change of level, behind the loading cover. It lives on a node that is kept across loads.
/// A request that comes while another is under way is dropped.
class SceneLoader : public Component {
public:
    using Level = Settings::Level;

    bool isLoading = false;
    std::string loadScene;
    Level level = Level::None;
    Level loadedLevel = Level::None;
    /// A snapshot to restore in the level being loaded.
    std::string saveData;
    bool autoload = false;

    /// The level on its way in is to be restored from a snapshot, which has not yet been done.
    bool restoring() const { return isLoading && (autoload || !saveData.empty()); }

    /// With `autoload` the level continues from its autosave; without, it starts afresh.
    void Load(Level next, bool fromAutosave);
    void Load(const std::string& scene);
    /// Loads the level that the snapshot names, and restores the snapshot there.
    void LoadLevelJson(const std::string& json);
    /// The cover is up: begins the loading.
    void AfterLoader();

    /// Whether the level has a scene; logs an error when it has not.
    static bool CanLoad(Level level);
    /// A level's scene could not be loaded, and the main menu is loaded in its place. Its save is kept.
    static Event<Level>& onLoadFailed();

    static Loader::Loader* loader();
    static PostProcessing::PostProcessMan* postProcessMan();

private:
    Routine LoadBehindCover();
    Routine SwapBanks();
    void RestoreOrClearSave();
};

}  // namespace Tarnwick::Utils
