/*
 * Turns the running level into a JSON snapshot in the preferences and back again. States, flags
 * and inventories report changes through the handlers set in Subscribe, and a save goes through
 * the guards in CanSave before SaveJsonToMemory writes it and lists its key. A load runs the other
 * way: the text is parsed, checked against the level, restored while saving is blocked, and then
 * kept as the level's autosave. A separate key names the level to continue from, and the game-over
 * flag stops ordinary saves for good.
 */
#include "framework/core/save/game_data.h"

#include <algorithm>
#include <charconv>

#include "framework/core/loading/scene_loader.h"
#include "framework/core/mini_game.h"
#include "framework/core/reference_helper.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/settings/level_settings.h"
#include "framework/core/singleton.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/flags/game_events_man.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/core/application.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/timeline/director.h"

namespace Tarnwick::Save {
namespace {

using Components::MiniGame;
using Components::ReferenceHelper;
using Settings::GameSettings;
using Settings::Level;

constexpr std::string_view kLastAutoSaveTimeKey = "lastAutoSaveTime";
constexpr std::string_view kLevelPlaceholder = "%LEVEL%";

// Held by the engine and not by a GameData, so listeners can subscribe while there is no instance.
struct Events {
    Event<> onSave;
    Event<> onLoadLevel;
    Event<> onLoad;
    Event<> onResetGameData;
};

/// Whether the clip lies in a mini-game, and none of the games around it saves its clips.
bool BelongsToUnsavedGame(const ClipRefs::ClipRef* clip) {
    bool inGame = false;
    for (const Node* node = &clip->node(); node; node = node->parent()) {
        for (const MiniGame* game : node->GetAll<MiniGame>()) {
            // One saving game anywhere up the chain settles it, even around an unsaved one. A clip
            // outside any mini-game ends with false and stays in the snapshot.
            if (game->serializeClipRefs()) return false;
            inGame = true;
        }
    }
    return inGame;
}

/// A timeline that a restore has stopped, and the place from which it can play on.
struct Interrupted {
    Ref<Timeline::TimelineController> controller;
    double time = 0;

    void Resume() const {
        // A controller that the restore has already started keeps its new position.
        if (controller->isPlaying()) return;
        controller->timeline->setTime(time);
        controller->Play();
    }
};

// Stops the timelines that take part in saves, so the restore starts from rest. Only those that
// were playing are returned, since the others have nothing to resume.
std::vector<Interrupted> StopSavedTimelines() {
    std::vector<Interrupted> interrupted;
    for (const auto& controller : Ref(ReferenceHelper::instance())->timelineControllers) {
        if (!controller || !controller->shouldSave) continue;
        // The time has to be read before Stop, which may move it.
        if (controller->isPlaying()) interrupted.push_back({controller, controller->timeline->time()});
        controller->Stop();
    }
    return interrupted;
}

}  // namespace

PLATFORM_TYPE(GameData, Component);

void GameData::Describe(Type<GameData>& type) {
    type.Field("autoload", &GameData::autoload)
        .Field("newSaveKey", &GameData::newSaveKey)
        .Field("saveKey", &GameData::saveKey)
        .Operation("ForceSave", &GameData::ForceSave)
        .Operation("SaveToKey", &GameData::SaveToKey)
        .Operation("Load", [](GameData& data) { data.Load(); })
        .Operation("LoadOnScreen", &GameData::LoadOnScreen)
        .Operation("GameOver", &GameData::GameOver)
        .Operation("ResetGameData", &GameData::ResetGameData)
        .Operation("LastLevelSaveLog", [](GameData&) { LastLevelSaveLog(); });
}

GameData* GameData::instance() {
    return Utils::Registered<GameData>::instance;
}
bool GameData::initialized() {
    return instance() && instance()->setUp;
}

Event<>& GameData::onSave() {
    return Engine::Get<Events>().onSave;
}
Event<>& GameData::onLoadLevel() {
    return Engine::Get<Events>().onLoadLevel;
}
Event<>& GameData::onLoad() {
    return Engine::Get<Events>().onLoad;
}
Event<>& GameData::onResetGameData() {
    return Engine::Get<Events>().onResetGameData;
}

void GameData::OnCreate() {
    // The whole node goes, with whatever else sits on it, when another instance holds the claim.
    if (!Utils::Registered<GameData>::Claim(this)) node().Destroy();
}

void GameData::OnFirstFrame() {
    Start(SetUp());
}

Routine GameData::SetUp() {
    Log::Info("Initializing GameData");
    const Ref registry = ReferenceHelper::instance();
    // The registry's own list is shortened, so other readers of clipRefs no longer see these clips
    // either.
    std::erase_if(registry->clipRefs, [](const auto& clip) { return !clip || BelongsToUnsavedGame(clip); });
    co_await NextFrame();
    Subscribe(*registry);
    // Loading waits until the handlers are in place, and setUp comes last, so initialized() stays
    // false until both are done.
    if (autoload) LoadKey();
    setUp = true;
}

void GameData::Subscribe(ReferenceHelper& registry) {
    for (const auto& machine : registry.stateMachines) {
        machine->onAutosave.AddOnce(this, &GameData::Autosave);
        machine->onLoadLevel.AddOnce(this, &GameData::OnLoadLevel);
    }
    for (const auto& flags : registry.gameEventsMan) {
        flags->onValueChange.Add(this, [this](const PnC::GameEvents::GameEvent* flag) {
            // Flags not marked for it can change without causing an autosave.
            if (flag->saveOnChange) change = true;
        });
    }
    const auto noteChange = [this](const PnC::Inventory::InventoryItem*) { change = true; };
    for (const auto& inventory : registry.inventories) {
        inventory->onDrop.Add(this, noteChange);
        inventory->onPickup.Add(this, noteChange);
    }
}

Level GameData::level() const {
    return Settings::LevelSettings::currentLevel();
}

// Swaps the placeholder for the level's name, so a level named Dream gets "AutosaveData_Dream".
std::string GameData::AutosaveKey(Level level) {
    std::string key(AUTOSAVE_KEY);
    return key.replace(key.find(kLevelPlaceholder), kLevelPlaceholder.size(), EnumName(level));
}

Time::Date GameData::lastAutoSaveTime() {
    const std::string text = Prefs::GetString(kLastAutoSaveTimeKey);
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be one non-negative number. An empty text, "12x" and "-5" all count as
    // no save.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) return Time::Date::Latest();
    // Ticks beyond the latest date are cut back to it.
    return std::min(Time::Date{Time::Ticks(ticks)}, Time::Date::Latest());
}

void GameData::setLastAutoSaveTime(Time::Date time) {
    Prefs::SetString(kLastAutoSaveTimeKey, std::to_string(time.ticks.count()));
}

void GameData::Autosave(bool force) {
    // Force skips both tests here, but the later guards still apply: after a game over
    // SaveJsonToMemory writes nothing.
    if (!force && (!change || gameOver)) return;
    Save(true);
    change = false;  // also when the save was refused
}

// Raises the change flag and leaves it up, so the next autosave writes again even if nothing else
// happens.
void GameData::ForceSave(bool autoSave) {
    change = true;
    Save(autoSave);
}

void GameData::Save(bool autoSave) {
    if (!CanSave()) return;
    SaveJsonToMemory(autoSave, GetStateSavePointAsJson());
    if (autoSave) setLastAutoSaveTime(Time::wall());
    Log::Info("{} Saved", Time::unscaledNow());
}

// Asks CanSaveNow and not CanSave, because the state that plays after a solve need not be one that
// saves.
void GameData::KeepSolve(const std::string& timeline, const std::string& marker) {
    if (gameOver || !CanSaveNow()) return;
    Json snapshot = ToDict();
    // Only the snapshot is altered; the running timeline stays where it is.
    if (!marker.empty()) snapshot["timelineControllers"][timeline]["currentMarker"] = marker;
    SaveJsonToMemory(true, snapshot.Dump());
    setLastAutoSaveTime(Time::wall());
    // The idle that the scene ends in saves again, with all that the scene has done.
    change = true;
    Log::Info("{} Saved the solve", Time::unscaledNow());
}

bool GameData::CanSave() const {
    if (!CanSaveNow()) return false;
    const auto states = ReferenceHelper::instance()->activeStates();
    // One saving state among the machines is enough: null, a state that does not save and one that
    // does let the save pass. A scene without machines passes too.
    if (!states.empty() && std::ranges::none_of(states, [](const auto* state) { return state && state->save; })) {
        Log::Warning("Not a save state");
        return false;
    }
    return true;
}

bool GameData::CanSaveNow() const {
    if (!Application::current().isPlaying) {
        Log::Error("Can't save in Edit mode!");
        return false;
    }
    // This test must come before the registry is dereferenced below, since it is false when there
    // is none.
    if (!ReferenceHelper::isInitialized()) {
        Log::Info("Can't save before init!");
        return false;
    }
    const ReferenceHelper& registry = *ReferenceHelper::instance();
    if (const auto* loader = registry.sceneLoader(); loader && loader->isLoading) {
        Log::Info("Don't save while loading scene");
        return false;
    }
    // Restore holds this flag up, so a half-restored level cannot overwrite a good snapshot.
    if (loading) {
        Log::Info("Don't save while loading");
        return false;
    }
    return true;
}

void GameData::SaveJsonToMemory(bool autoSave, const std::string& json) {
    // The last gate for autosaves, manual saves and loaded snapshots alike. SaveToKey does not
    // pass through it.
    if (gameOver) return;
    const std::string key = autoSave ? autosaveKey() : ManualSaveKey();
    Prefs::SetString(key, json);
    AddSaveFileToList(key, "");
    Log::Info("Saving to : {}", key);
    if (GameSettings::instance()) {
        Prefs::SetString(AUTOSAVE_LEVEL_KEY, EnumName(level()));
        Log::Info("Autosave Key : {}", Prefs::GetString(AUTOSAVE_LEVEL_KEY, "NONE"));
    }
    onSave()();
}

// In the editor one fixed key is overwritten each time; elsewhere the clock's ticks give each save
// a key of its own.
std::string GameData::ManualSaveKey() {
    if (Application::current().isEditor) return std::string(EDITOR_SAVE_KEY);
    return "Save" + std::to_string(Time::wall().ticks.count());
}

void GameData::SaveToKey(const std::string& key) {
    const std::string json = GetStateSavePointAsJson();
    Prefs::SetString(key, json);
    Log::Info("SavedToKey {}", json);
    AddSaveFileToList(key, "");
    // Flushed at once, unlike an ordinary save.
    Prefs::Flush();
}

void GameData::Load(const std::string& key) {
    Log::Info("Loading :{}", key);
    if (!Application::current().isPlaying) {
        Log::Info("Can't load in Edit mode ");
        return;
    }
    const std::string json = Prefs::GetString(key);
    if (json.empty()) {
        Log::Warning("No Save file {}", key);
        return;
    }
    // If this throws, the steps below are skipped: the machines get no AfterLoad and onLoad is not
    // raised.
    LoadFromJson(json);
    for (const auto& machine : ReferenceHelper::instance()->stateMachines) machine->AfterLoad();
    KeepAsAutosave(json);
    onSave()();
    onLoad()();
}

void GameData::LoadOnScreen(const std::string& key) {
    const auto catalogue = GetSaveDataList("");
    if (catalogue.empty()) {
        // In the editor the given key is ignored, and the catalogue only decides whether to load
        // at all.
        Log::Info("No Save Data");
    } else if (Application::current().isEditor) {
        Load(std::string(EDITOR_SAVE_KEY));
    } else {
        Load(key.empty() ? catalogue.back() : key);
    }
}

void GameData::LoadAutosave() {
    if (Prefs::Has(autosaveKey())) {
        Load(autosaveKey());
    } else {
        Log::Info("No Autosave data for level {}", EnumName(level()));
    }
}

void GameData::LoadFromJson(const std::string& json) {
    if (json.empty()) {
        Log::Warning("No json to save file ");
        return;
    }
    Log::Info("{}", json);
    const Json snapshot = Json::Parse(json);
    // Checked before anything is touched, so a snapshot of another level leaves the scene as it
    // was. One that names no level is accepted.
    if (const Json* owner = snapshot.Find("level"); owner && owner->ToText() != EnumName(level())) {
        throw JsonError("a snapshot of " + owner->ToText() + " cannot be restored in " + EnumName(level()));
    }
    Restore(snapshot);
    KeepAsAutosave(json);
}

/// However it ends, the level is left able to play and to save: a timeline that no record has restarted plays on.
void GameData::Restore(const Json& snapshot) {
    const auto timelines = StopSavedTimelines();
    loading = true;
    try {
        FromDict(snapshot);
    } catch (...) {
        loading = false;
        // Saving is already allowed again here, and the timelines play on before the error reaches
        // the caller.
        std::ranges::for_each(timelines, &Interrupted::Resume);
        throw;
    }
    loading = false;
    for (const Interrupted& timeline : timelines) {
        // A timeline with a record keeps the state that record gave it, even if that is stopped.
        // One the snapshot does not mention resumes from its old time.
        if (!snapshot.At("timelineControllers").Has(timeline.controller->key())) timeline.Resume();
    }
}

// Whatever was loaded, a manual save included, becomes the autosave of the current level.
void GameData::KeepAsAutosave(const std::string& json) {
    setLastAutoSaveTime(Time::wall());
    SaveJsonToMemory(true, json);
}

void GameData::ClearAutosave() {
    setLastAutoSaveTime(Time::wall());
    Prefs::Delete(autosaveKey());
}

// The finished level's autosave goes, so a later visit does not resume at its end. Without a game
// over, a move to the menu leaves the level to continue from unchanged.
void GameData::OnLoadLevel(Level next) {
    Prefs::Delete(autosaveKey());
    if (gameOver) {
        ClearLastSaveLevel();
    } else if (next > Level::MainMenu) {
        Prefs::SetString(AUTOSAVE_LEVEL_KEY, EnumName(next));
    }
    onLoadLevel()();
    change = true;
}

void GameData::KeepProgressFor(Level next, const std::string& snapshot) {
    if (next > Level::MainMenu) {
        GameSettings::UnlockLevel(next);
        const std::string nextKey = AutosaveKey(next);
        if (snapshot.empty()) {
            // An old autosave of the next level would otherwise be picked up in place of a fresh
            // start.
            Prefs::Delete(nextKey);
        } else {
            Prefs::SetString(nextKey, snapshot);
            AddSaveFileToList(nextKey, "");
        }
    }
    // Only the story's end leads back to the menu, and then there is nothing left to continue.
    if (gameOver || next <= Level::MainMenu) {
        ClearLastSaveLevel();
    } else {
        Prefs::SetString(AUTOSAVE_LEVEL_KEY, EnumName(next));
    }
    setLastAutoSaveTime(Time::wall());
    // The player may quit during the cut-scene, so the progress is written out now.
    Prefs::Flush();
    Log::Info("{} is as good as won: the game continues from {}", EnumName(level()), EnumName(next));
}

void GameData::GameOver() {
    // Set first, so that nothing can store a snapshot again once the keys below are deleted.
    gameOver = true;
    ClearAutosave();
    ClearLastSaveLevel();
}

void GameData::ResetGameData() {
    // Listeners run before the wipe, so anything they write to the preferences is deleted as well.
    onResetGameData()();
    Prefs::DeleteAll();
    Application::current().Quit();
}

void GameData::ClearLastSaveLevel() {
    Prefs::Delete(AUTOSAVE_LEVEL_KEY);
}

// A missing key quietly gives None, the normal case before any save. Text that names no level
// gives None too, but is logged as an error.
Level GameData::GetLastSavedLevel() {
    if (!Prefs::Has(AUTOSAVE_LEVEL_KEY)) return Level::None;
    const std::string saved = Prefs::GetString(AUTOSAVE_LEVEL_KEY);
    const auto level = ParseEnum<Level>(saved);
    if (!level) Log::Error("The level to continue from is unknown: {}", Prefs::Quoted(AUTOSAVE_LEVEL_KEY));
    return level.value_or(Level::None);
}

Level GameData::GetHighestSavedLevel() {
    const Level highest = GameSettings::FixUpdateLastOpenLevel();
    if (highest != Level::Dream) Log::Info("GameData- Highest Level Unlocked: {}", EnumName(highest));
    return highest;
}

void GameData::LastLevelSaveLog() {
    Log::Info("{}", EnumName(GetLastSavedLevel()));
}

}  // namespace Tarnwick::Save
