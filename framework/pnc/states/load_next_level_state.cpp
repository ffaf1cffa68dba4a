/*
 * Leaves the current level on entering the state: it saves under `saveKey` if there is one, then
 * loads a snapshot or, failing that, a plain level. `KeepProgress` makes the same choice of target
 * but only records progress for it. Both rely on `SnapshotToLoad`, where an empty result means
 * that there is no usable snapshot.
 */
#include "framework/pnc/states/load_next_level_state.h"

#include "framework/core/loading/scene_loader.h"
#include "framework/core/save/game_data.h"
#include "framework/pnc/states/state_machine.h"
#include "platform/core/application.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::States {

using Save::GameData;
using Settings::Level;

PLATFORM_TYPE(LoadNextLevelState, TimelineState);

void LoadNextLevelState::Describe(Type<LoadNextLevelState>& type) {
    type.Field("saveKey", &LoadNextLevelState::saveKey)
        .Field("levelToLoad", &LoadNextLevelState::levelToLoad)
        .Field("jsonToLoad", &LoadNextLevelState::jsonToLoad)
        .Field("saveKeyToLoad", &LoadNextLevelState::saveKeyToLoad)
        .Field("jsonAdditions", &LoadNextLevelState::jsonAdditions)
        .ShortForm("levelToLoad")
        .Operation("Load", &LoadNextLevelState::Load);
}

void LoadNextLevelState::OnEnter() {
    TimelineState::OnEnter();
    // Saved before `Load`, so that the record holds the level being left.
    if (!saveKey.empty()) Ref(GameData::instance())->SaveToKey(saveKey);
    Load();
}

void LoadNextLevelState::LoadClick() {
    loadInEditor = true;
    Load();
}

void LoadNextLevelState::Load() {
    if (!Application::current().isPlaying) {
        // The snapshot wins when both it and `levelToLoad` are set.
        Log::Error("Not loading in edit mode");
    } else if (const std::string snapshot = SnapshotToLoad(); !snapshot.empty()) {
        stateMachine()->LoadLevelJson(snapshot);
    } else if (levelToLoad != Level::None) {
        stateMachine()->LoadLevel(levelToLoad);
    } else {
        Log::Error("{} has neither a snapshot nor a level to load", name());
    }
}

void LoadNextLevelState::KeepProgress() {
    GameData* saves = GameData::instance();
    if (!Application::current().isPlaying || !saves) return;
    const std::string snapshot = SnapshotToLoad();
    // A snapshot names its own level, which may differ from `levelToLoad`.
    const Level next = snapshot.empty() ? levelToLoad : GameData::ExtractLevel(snapshot);
    // Returns before anything is written, so a level that cannot be loaded leaves the saves
    // untouched.
    if (next == Level::None || !Utils::SceneLoader::CanLoad(next)) return;
    if (!saveKey.empty()) saves->SaveToKey(saveKey);
    saves->KeepProgressFor(next, snapshot);
}

// The text in `jsonToLoad` goes before the one stored under `saveKeyToLoad`. Additions that fail
// to merge, or a snapshot that names no level, give an empty string, and the callers fall back to
// `levelToLoad`.
std::string LoadNextLevelState::SnapshotToLoad() const {
    std::string snapshot = jsonToLoad;
    if (snapshot.empty() && !saveKeyToLoad.empty()) snapshot = Prefs::GetString(saveKeyToLoad);
    if (snapshot.empty()) return {};
    try {
        if (!jsonAdditions.empty()) snapshot = GameData::MergeJson(snapshot, jsonAdditions);
    } catch (const JsonError& error) {
        Log::Error("{} cannot read its snapshot: {}", name(), error.what());
        return {};
    }
    return GameData::ExtractLevel(snapshot) == Level::None ? std::string() : snapshot;
}

}  // namespace Tarnwick::PnC::States
