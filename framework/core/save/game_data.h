#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/settings/level.h"
#include "platform/core/json.h"

namespace Tarnwick::Save {

/// A level's save service. It keeps the level's snapshot in the preferences, writes it when a state asks and something
/// has changed, restores it, and remembers the level from which the game continues.
class GameData : public Component {
public:
    using Level = Settings::Level;

    static constexpr std::string_view AUTOSAVE_KEY = "AutosaveData_%LEVEL%";
    static constexpr std::string_view SAVE_FILES = "SaveFiles";
    static constexpr std::string_view AUTOSAVE_LEVEL_KEY = "AutosaveLevel";
    static constexpr std::string_view EDITOR_SAVE_KEY = "EditorSave";

    static void Describe(Type<GameData>& type);

    static GameData* instance();
    /// The current one has subscribed to its scene.
    static bool initialized();
    static Event<>& onSave();
    static Event<>& onLoadLevel();
    static Event<>& onLoad();
    static Event<>& onResetGameData();

    /// Restore `saveKey` as soon as the scene is up.
    bool autoload = false;
    std::string newSaveKey;
    std::string saveKey;

    bool loading = false;
    /// Something has changed since the last autosave.
    bool change = true;
    bool gameOver = false;

    Level level() const;
    static std::string AutosaveKey(Level level);
    std::string autosaveKey() const { return AutosaveKey(level()); }
    std::string AUTOSAVE() const { return autosaveKey(); }
    /// `Date::Latest()` when there has been no save.
    static Time::Date lastAutoSaveTime();
    static void setLastAutoSaveTime(Time::Date time);

    // Saving

    void Autosave(bool force);
    void ForceSave(bool autoSave);
    void Save(bool autoSave);
    /// A puzzle is solved: the snapshot is written at once, in whatever state, with the level's timeline at the start
    /// of the scene that answers the solve. A child may quit at any moment of that scene, and Continue plays it again
    /// rather than handing back the puzzle.
    /// With `marker`, the timeline `timeline` is kept at that marker instead: the scene that follows the one playing.
    void KeepSolve(const std::string& timeline = {}, const std::string& marker = {});
    /// Logs the reason for a refusal.
    bool CanSave() const;
    void SaveJsonToMemory(bool autoSave, const std::string& json);
    /// Heeds neither `CanSave` nor `gameOver`.
    void SaveToKey(const std::string& key);

    // Restoring. A snapshot that cannot be read throws, and what was restored before that stays.

    void Load(const std::string& key);
    void Load() { LoadOnScreen(saveKey); }
    void LoadKey() { Load(saveKey); }
    /// With an empty key, the latest save of the catalogue.
    void LoadOnScreen(const std::string& key);
    void LoadAutosave();
    void LoadFromJson(const std::string& json);

    // Progress

    void ClearAutosave();
    /// The level is finished, and `next` follows.
    void OnLoadLevel(Level next);
    /// The level is as good as finished: nothing but a cut-scene stands before `next` follows, handed `snapshot` if it
    /// is not empty. A quit from now on finds the progress as that change will leave it. The level keeps its own
    /// autosave until then, for a reload from the pause menu.
    void KeepProgressFor(Level next, const std::string& snapshot);
    /// The story has ended: there is nothing to continue, and this level saves no more.
    void GameOver();
    /// Deletes every save and setting, and quits.
    void ResetGameData();
    static void ClearLastSaveLevel();
    static Level GetLastSavedLevel();
    static Level GetHighestSavedLevel();
    static void LastLevelSaveLog();

    // The snapshot (snapshot.cpp)

    Json ToDict() const;
    void FromDict(const Json& snapshot);
    std::string GetStateSavePointAsJson() const { return ToDict().Dump(); }
    /// Makes the cameras cut to where their targets are now.
    static void RefreshCambrels();
    /// `None`, with an error logged, when the text names no level.
    static Level ExtractLevel(const std::string& json);
    /// Maps are merged member by member, lists as a union.
    static std::string MergeJson(const std::string& json, const std::string& jsonAdditions);

    // The catalogues of save keys, one for each prefix (catalogue.cpp)

    static std::vector<std::string> GetSaveDataList(const std::string& prefix);
    static void AddSaveFileToList(const std::string& key, const std::string& prefix);
    static void RemoveSaveFileFromList(const std::string& key, const std::string& prefix);
    static std::vector<std::string> RebuildCatalog(const std::string& prefix);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine SetUp();
    void Subscribe(Components::ReferenceHelper& registry);
    void Restore(const Json& snapshot);
    void KeepAsAutosave(const std::string& json);
    static std::string ManualSaveKey();
    /// All that `CanSave` asks but a state that saves.
    bool CanSaveNow() const;

    bool setUp = false;
};

}  // namespace Tarnwick::Save
