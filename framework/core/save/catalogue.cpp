// The catalogues: lists of the keys under which snapshots have been stored.

#include <algorithm>

#include "framework/core/save/game_data.h"
#include "framework/core/settings/game_settings.h"
#include "platform/prefs/prefs.h"

namespace Tarnwick::Save {
namespace {

using Keys = std::vector<std::string>;

// The prefix is appended as it is, without a separator: "Demo" gives "SaveFilesDemo".
std::string CatalogueKey(const std::string& prefix) {
    return std::string(GameData::SAVE_FILES) + prefix;
}

void Store(const Keys& keys, const std::string& prefix) {
    Prefs::SetString(CatalogueKey(prefix), Json::List({keys.begin(), keys.end()}).Dump());
}

}  // namespace

// A catalogue that was never stored is simply empty, and only one that cannot be parsed is
// rebuilt. Callers therefore get a usable list in both cases.
Keys GameData::GetSaveDataList(const std::string& prefix) {
    if (!Prefs::Has(CatalogueKey(prefix))) return {};
    try {
        const Json stored = Json::Parse(Prefs::GetString(CatalogueKey(prefix)));
        Keys keys;
        for (const Json& key : stored.items()) keys.push_back(key.ToText());
        return keys;
    } catch (const JsonError& error) {
        Log::Error("Exception : {}", error.what());
        return RebuildCatalog(prefix);
    }
}

void GameData::AddSaveFileToList(const std::string& key, const std::string& prefix) {
    Log::Info("Add key {}", key);
    try {
        Keys keys = GetSaveDataList(prefix);
        // A key already listed keeps its place, and nothing is written.
        if (std::ranges::find(keys, key) != keys.end()) return;
        keys.push_back(key);
        Log::Info("Save Count : {}", keys.size());
        Store(keys, prefix);
    } catch (const std::exception&) {
        Log::Error("Cant save to catalog file");
    }
}

void GameData::RemoveSaveFileFromList(const std::string& key, const std::string& prefix) {
    Log::Info("Remove key {}", key);
    try {
        Keys keys = GetSaveDataList(prefix);
        std::erase(keys, key);
        Log::Info("{}", keys.size());
        Store(keys, prefix);
    } catch (const std::exception&) {
        Log::Error("Cant Remove from catalog file");
    }
}

// Recovers just the keys that the game settings can name: the levels' autosaves and their
// additional keys. Manual saves with a time in their key are not found again unless the settings
// list them. The prefix does not filter the result; it only decides where the list is stored.
Keys GameData::RebuildCatalog(const std::string& prefix) {
    Log::Info("Rebuild catalog");
    const auto* settings = Settings::GameSettings::instance();
    if (!settings) return {};

    Keys keys;
    for (const auto& scene : settings->scenes()) {
        const std::string autosave = AutosaveKey(scene.level);
        // Additional keys count only for a level whose own autosave exists.
        if (!scene.isLevel || !Prefs::Has(autosave)) continue;
        Log::Info("Adding key {}", autosave);
        keys.push_back(autosave);
        for (const std::string& key : scene.additionalSaveKeys) {
            if (!Prefs::Has(key)) continue;
            Log::Info("Adding additional save key {}", key);
            keys.push_back(key);
        }
    }
    // When nothing was found, the stored entry is left as it was.
    if (!keys.empty()) Store(keys, prefix);
    return keys;
}

}  // namespace Tarnwick::Save
