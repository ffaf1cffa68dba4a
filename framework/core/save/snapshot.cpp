// The shape of a level's snapshot: which groups it has, their keys, and the order in which they are restored.

#include <algorithm>
#include <cctype>

#include "framework/core/mini_game.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/pnc/flags/game_events_man.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/cameras/popup_cam.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/clips/flimmer_animator_layer_changer.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/cameras/camera_brain.h"
#include "platform/cameras/virtual_camera.h"

namespace Tarnwick::Save {
namespace {

using ClipRefs::ClipRef;
using Components::MiniGame;
using Components::ReferenceHelper;

// Which accessor is used is settled when the template is compiled: GetKey() where the type has
// one, otherwise key(). Writing and reading both go through here, so a record is looked up under
// the same key that it was stored under.
template <class T>
std::string KeyOf(const T& owner) {
    if constexpr (requires { owner.GetKey(); }) {
        return owner.GetKey();
    } else {
        return owner.key();
    }
}

// Drops the null references and keeps the rest in the registry's order. That order matters,
// because it decides which of two owners with one key wins.
template <class T>
std::vector<T*> Living(const std::vector<Ref<T>>& owners) {
    std::vector<T*> living(owners.begin(), owners.end());
    std::erase(living, nullptr);
    return living;
}

// Nulls go first, through Living, so that shouldSerialize() is not called on one.
template <class T>
std::vector<T*> Willing(const std::vector<Ref<T>>& owners) {
    std::vector<T*> willing = Living(owners);
    std::erase_if(willing, [](const T* owner) { return !owner->shouldSerialize(); });
    return willing;
}

/// Of two owners with one key, the later wins.
template <class T>
Json Write(const std::vector<T*>& owners) {
    // Starting from an empty map means that a group without owners is still written as a map.
    Json group = Json::Map();
    for (const T* owner : owners) group[KeyOf(*owner)] = owner->ToDict();
    return group;
}

// The key is already taken when this is called. A clip counts as part of a mini game if its root's
// name starts with "minigame" in any case, as "MiniGame_3" does, or if a MiniGame sits above it;
// its duplicate is then logged as information, and as an error elsewhere.
void ReportDuplicate(const ClipRef& clip) {
    std::string rootName = clip.node().root().name();
    // The letter is taken as unsigned because tolower is undefined for negative values, which a
    // plain char may hold for bytes outside ASCII.
    std::ranges::transform(rootName, rootName.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (rootName.starts_with("minigame") || clip.node().FindAbove<MiniGame>(Search::IncludeInactive)) {
        Log::Info("<color=red>Minigame FlimmerRef save error: Duplicate ClipRef key {}</color>", KeyOf(clip));
    } else {
        Log::Error("Duplicate ClipRef key {}", KeyOf(clip));
    }
}

/// Of two clips with one key, the first wins.
Json WriteClips(const std::vector<ClipRef*>& clips) {
    Json group = Json::Map();
    for (const ClipRef* clip : clips) {
        // Both exclusions come before the key is looked at, so an excluded clip neither occupies a
        // key nor gets reported as a duplicate.
        const auto* game = clip->node().FindAbove<MiniGame>(Search::IncludeInactive);
        if (game && !game->serializeClipRefs()) continue;
        if (clip->node().FindAbove<Components::LevelInfoBase>(Search::IncludeInactive)) continue;

        // The key is tested before anything is stored under it. With two clips keyed "door", the
        // first one's record stays and the second is just reported.
        if (const std::string key = KeyOf(*clip); group.Has(key)) {
            ReportDuplicate(*clip);
        } else {
            group[key] = clip->ToDict();
        }
    }
    return group;
}

/// Gives each record to the first owner of its key, and warns of the orphans.
template <class T>
void Read(const Json& group, const std::vector<T*>& owners, std::string_view orphanWarning = "Missing ") {
    // The records drive the loop, so an owner without a record is not touched and keeps its
    // present state.
    for (const auto& [key, record] : group.members()) {
        const auto owner = std::ranges::find(owners, key, [](const T* candidate) { return KeyOf(*candidate); });
        if (owner == owners.end()) {
            Log::Warning("{}{}", orphanWarning, key);
        } else {
            (*owner)->FromDict(record);
        }
    }
}

/// Gives each owner its record, where there is one.
template <class T>
void ReadQuietly(const Json* group, const std::vector<T*>& owners) {
    // A snapshot without this group is accepted and leaves the owners as they are.
    if (!group) return;
    // The owners drive the loop here, unlike in Read: two owners with one key both get the record,
    // and a record without an owner passes unmentioned.
    for (T* owner : owners) {
        if (const Json* record = group->Find(KeyOf(*owner))) owner->FromDict(*record);
    }
}

// Switches each enabled component off and on again. Those that were disabled are skipped, or this
// would turn them on.
template <class T>
void RestartAll() {
    for (T* component : Scenes::FindAll<T>()) {
        if (!component->enabled()) continue;
        component->setEnabled(false);
        component->setEnabled(true);
    }
}

}  // namespace

// The keys here must match those in FromDict. The order of writing does not bind the restore,
// which fetches each group by its key.
Json GameData::ToDict() const {
    const ReferenceHelper& registry = *Ref(ReferenceHelper::instance());
    Json snapshot = Json::Map();
    // The level is left out when there are no game settings.
    if (Settings::GameSettings::instance()) snapshot["level"] = EnumName(level());
    snapshot["gameEventsMan"] = Write(Living(registry.gameEventsMan));
    snapshot["inventories"] = Write(Living(registry.inventories));
    snapshot["clipRefs"] = WriteClips(Willing(registry.clipRefs));
    snapshot["controllables"] = Write(Living(registry.controllables));
    snapshot["timelineControllers"] = Write(Willing(registry.timelineControllers));
    snapshot["layerChangers"] = Write(Living(registry.layerChangers));
    snapshot["stateMachines"] = Write(Living(registry.stateMachines));
    snapshot["audio"] = Ref(registry.audioManager())->ToDict();
    snapshot["popups"] = Write(Willing(registry.popups));
    snapshot["minigames"] = Write(Willing(registry.miniGames));
    return snapshot;
}

// The order of these calls is the order of the restore: layer changers and state machines come
// before the timeline controllers, and audio follows the camera restart. Nothing is caught here,
// so a record that throws leaves the earlier groups restored and the later ones untouched.
void GameData::FromDict(const Json& snapshot) {
    const ReferenceHelper& registry = *Ref(ReferenceHelper::instance());
    Read(snapshot.At("gameEventsMan"), Living(registry.gameEventsMan), "Missing GameEventsManager ");
    Read(snapshot.At("inventories"), Living(registry.inventories), "Missing inventory ");
    // Willingness is asked again at load time. A clip that declines now counts as absent, and its
    // record is warned about as missing.
    Read(snapshot.At("clipRefs"), Willing(registry.clipRefs), "Missing ClipRef ");
    Read(snapshot.At("controllables"), Living(registry.controllables));
    Read(snapshot.At("layerChangers"), Living(registry.layerChangers));
    // Groups fetched with Find are optional, and a snapshot without them still restores.
    if (const Json* machines = snapshot.Find("stateMachines")) Read(*machines, Living(registry.stateMachines));
    Read(snapshot.At("timelineControllers"), Willing(registry.timelineControllers));
    RefreshCambrels();
    if (const Json* audio = snapshot.Find("audio")) Ref(registry.audioManager())->FromDict(*audio);
    // Every living mini game is offered its record, even one that would now decline to be saved.
    ReadQuietly(snapshot.Find("minigames"), Living(registry.miniGames));
    ReadQuietly(snapshot.Find("popups"), Willing(registry.popups));
}

// The virtual cameras go first, so they are already back on when the brains restart.
void GameData::RefreshCambrels() {
    RestartAll<VirtualCamera>();
    RestartAll<CameraBrain>();
}

Settings::Level GameData::ExtractLevel(const std::string& json) {
    Log::Info("GameData- ExtractLevel");
    try {
        const std::string levelName = Json::Parse(json).At("level").AsString();
        // An unknown name becomes Level::None, and so does the name "None" itself; both are logged
        // as errors.
        const Level named = ParseEnum<Level>(levelName).value_or(Level::None);
        if (named == Level::None) Log::Error("The snapshot's level is unknown: {}", levelName);
        return named;
    } catch (const JsonError& error) {
        Log::Error("The snapshot names no level: {}", error.what());
        return Level::None;
    }
}

// Unlike ExtractLevel, this lets a JsonError reach the caller, whether from parsing or from the
// check below, which runs before anything is merged.
std::string GameData::MergeJson(const std::string& json, const std::string& jsonAdditions) {
    Json merged = Json::Parse(json);
    const Json additions = Json::Parse(jsonAdditions);
    if (!merged.isMap() || !additions.isMap()) throw JsonError("only objects can be merged");
    merged.Merge(additions);
    return merged.Dump();
}

}  // namespace Tarnwick::Save
