/*
 * Holds the chosen layout ids in one record, nested by player, controller type and category, and
 * keeps it as JSON in the preferences. Load, Save and the lookups first go through Initialize,
 * which fills the record once the input mapping is ready. Lookups hand out pointers into the
 * record and add missing entries at layout 0. A change made through such a pointer lasts beyond
 * the run only after Save.
 */
#include "framework/input/remapping/persistent_player_settings.h"

#include "framework/input/remapping/local_vault.h"
#include "platform/core/engine.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/input/mapping/mapping_host.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scenes.h"

namespace Tarnwick::OstwinExtras {
namespace {

using Entry = PersistentPlayerSettings::ControllerMapSettings;
using PlayerSettings = PersistentPlayerSettings::PlayerSettings;
using PlayerMap = SerializableDictionary<int, PlayerSettings>;

// While initialized is false, playerSettings may be empty or left over from before a Reset, so it
// is not to be read without Initialize.
struct Record {
    PlayerMap playerSettings;
    bool initialized = false;
};

Record& TheRecord() {
    return Engine::Get<Record>();
}

const InputConfig& Config() {
    return InputMapping::Get().config();
}

}  // namespace

std::string Entry::layoutName() const {
    // Two different fallbacks: "Default" while the library cannot be asked, "UNKNOWN" when it can
    // but has no layout of this id, as with -1.
    if (!InputMapping::Get().isReady()) return "Default";
    const MapLayout* layout = Config().FindLayout(controllerType, layoutId);
    return layout ? layout->name : "UNKNOWN";
}

void Entry::setLayoutName(std::string_view name) {
    if (!InputMapping::Get().isReady()) return;
    const MapLayout* layout = Config().FindLayout(controllerType, name);
    if (!layout) Log::Error("{} is not a valid {} Layout name.", name, EnumName(controllerType));
    layoutId = layout ? layout->id : kNoLayout;
}

Json Entry::ToJson() const {
    // The controller type is left out because PlayerSettings::FromJson takes it back from the key
    // of the outer dictionary.
    return Json::Map({{"layoutId", layoutId}});
}

PlayerSettings::PlayerSettings(int playerId) : playerId(playerId) {
    for (const ControllerType type : EnumValues<ControllerType>()) {
        perControllerTypeSettings.FindOrAdd(static_cast<int>(type), {});
    }
}

// The outer key is the controller type and the inner key the category. Outer key 0 with inner key
// 2 and layoutId 1 means layout 1 for category 2 on the type whose value is 0. The player's id
// comes from the key one level further out.
PlayerSettings PlayerSettings::FromJson(int playerId, const Json& json) {
    const auto readCategories = [](int type, const Json& categories) {
        return ControllerMapSettingsDictionary::FromJson(categories, [type](int /*categoryId*/, const Json& entry) {
            return Entry(static_cast<ControllerType>(type), entry.At("layoutId").AsInt());
        });
    };
    PlayerSettings settings(playerId);
    // Replaces the empty dictionaries made by the constructor, so a type that the JSON lacks is
    // absent until GetControllerMapSettings adds it again.
    settings.perControllerTypeSettings =
        ControllerTypeSettingsDictionary::FromJson(json.At("perControllerTypeSettings"), readCategories);
    return settings;
}

Json PlayerSettings::ToJson() const {
    return Json::Map({{"perControllerTypeSettings", perControllerTypeSettings.ToJson()}});
}

Entry* PlayerSettings::GetControllerMapSettings(ControllerType controllerType, int categoryId) {
    // Checked before anything is added, so an unknown category leaves no entry behind to be saved.
    if (!Config().FindCategory(categoryId)) return nullptr;
    auto& categories = perControllerTypeSettings.FindOrAdd(static_cast<int>(controllerType), {});
    // The dictionaries keep their pairs in vectors, so adding another entry can move this one;
    // that is why the pointer must not be kept.
    return &categories.FindOrAdd(categoryId, Entry(controllerType));
}

bool PersistentPlayerSettings::Initialize() {
    Record& record = TheRecord();
    if (record.initialized) return true;
    InputMapping& mapping = InputMapping::Get();
    if (!mapping.isReady()) {
        Log::Error("You must not intialize this before Ostwin is initialized.");
        return false;
    }
    auto* host = Scenes::Find<MappingHost>();
    if (!host) {
        Log::Error("No Ostwin Input Manager found.");
        return false;
    }
    // The vault is added only when there is a store of another type. A mapping without any store
    // is left as it is.
    if (mapping.userDataStore() && !userDataStore()) {
        Log::Warning(
            "Incompatible UserDataStore component found on Ostwin Input Manager. This component will be replaced.");
        host->node().Add<UserDataStore_LocalVault_PersistentPlayerSettings>();
    }
    // Needed after Reset: FindOrAdd returns an entry that exists, so without this the old choices
    // would survive.
    record.playerSettings.Clear();
    for (const InputPlayer& player : mapping.players()) {
        record.playerSettings.FindOrAdd(player.id(), PlayerSettings(player.id()));
    }
    // Set last, so that a failed attempt leaves it false and the next call tries again.
    record.initialized = true;
    return true;
}

void PersistentPlayerSettings::Load() {
    if (!Initialize()) return;
    const std::string text = Prefs::GetString(kKey);
    if (text.empty()) return;
    try {
        // The new dictionary is complete before it is assigned, so a JsonError on the way leaves
        // the present record untouched.
        TheRecord().playerSettings = PlayerMap::FromJson(Json::Parse(text), PlayerSettings::FromJson);
    } catch (const JsonError&) {
        Log::Error("Error loading JSON data.");
    }
}

void PersistentPlayerSettings::Save() {
    if (!Initialize()) return;
    Prefs::SetString(kKey, TheRecord().playerSettings.ToJson().Dump());
    Prefs::Flush();
}

// Leaves the preferences alone, so a later Load brings the stored choices back. If Initialize
// fails here, the old entries stay until a later call succeeds.
void PersistentPlayerSettings::Reset() {
    TheRecord().initialized = false;
    Initialize();
}

Entry* PersistentPlayerSettings::GetControllerMapSettings(int playerId, ControllerType controllerType, int categoryId) {
    // An unknown player is turned away before FindOrAdd could make an entry for it.
    if (!Initialize() || !InputPlayer::Find(playerId)) return nullptr;
    // A record from an older run may lack the player.
    PlayerSettings& player = TheRecord().playerSettings.FindOrAdd(playerId, PlayerSettings(playerId));
    return player.GetControllerMapSettings(controllerType, categoryId);
}

Entry* PersistentPlayerSettings::GetControllerMapSettings(int playerId, ControllerType controllerType,
                                                          std::string_view categoryName) {
    if (!Initialize()) return nullptr;
    const MapCategory* category = Config().FindCategory(categoryName);
    if (!category) {
        Log::Error("{} is not a valid Map Category.", categoryName);
        return nullptr;
    }
    return GetControllerMapSettings(playerId, controllerType, category->id);
}

UserDataStore_LocalVault_PersistentPlayerSettings* PersistentPlayerSettings::userDataStore() {
    const InputMapping& mapping = InputMapping::Get();
    if (!mapping.isReady()) return nullptr;
    // Null both for no store and for one of another type; Initialize asks the mapping as well to
    // tell the two apart.
    return dynamic_cast<UserDataStore_LocalVault_PersistentPlayerSettings*>(mapping.userDataStore());
}

}  // namespace Tarnwick::OstwinExtras
