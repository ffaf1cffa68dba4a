/*
 * Turns bindings, input behaviours and joystick calibration into XML texts in the preferences, and
 * back. A public request or controller event first checks that the store is enabled, then hands
 * over to private workers that do not check again. Loading and saving build their keys with the
 * same helpers, so a change to one of these puts earlier data out of reach. A map is stored under
 * its own layout but looked up under the layout that PersistentPlayerSettings names, so that
 * record has to be loaded before the maps.
 */
#include "framework/input/remapping/local_vault.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "framework/input/remapping/layout_helper.h"
#include "framework/input/remapping/persistent_player_settings.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"

namespace Tarnwick::OstwinExtras {
namespace {

using Vault = UserDataStore_LocalVault_PersistentPlayerSettings;

constexpr const char* kMapData = "ControllerMap";
constexpr const char* kKnownIdsData = "ControllerMap_KnownActionIds";
// LoadPlayerDataNow and SavePlayerDataNow both walk this list, so a type that is not in it is
// neither loaded nor saved by them.
constexpr ControllerType kMappedTypes[] = {ControllerType::Keyboard, ControllerType::Mouse, ControllerType::Joystick};

const InputConfig& Config() {
    return InputMapping::Get().config();
}

// Holds no controller id, so stored data is found again when the same hardware comes back under
// another id. A joystick is told apart by its guid as well as its identifier.
std::string HardwarePart(const Controller& controller) {
    const std::string part = "|hardwareIdentifier=" + controller.hardwareIdentifier;
    return controller.type == ControllerType::Joystick ? part + "|hardwareGuid=" + controller.hardwareGuid : part;
}

// The layout is part of the key, so each layout of a category keeps its own stored text and saving
// one does not overwrite another.
std::string MapPart(const Controller& controller, int categoryId, int layoutId) {
    return fmt::format("|controllerMapType={}|categoryId={}|layoutId={}{}", controller.mapTypeName(), categoryId,
                       layoutId, HardwarePart(controller));
}

// Joins the ids with commas, as ParseActionIds expects them: actions 1, 2 and 5 give "1,2,5". No
// comma is put before the first id.
std::string CurrentActionIds() {
    std::string text;
    for (const InputAction& action : Config().actions) text += (text.empty() ? "" : ",") + std::to_string(action.id);
    return text;
}

/// Pieces that are no integers are skipped.
std::vector<int> ParseActionIds(const std::string& text) {
    std::vector<int> ids;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        int id = 0;
        const char* end = piece.data() + piece.size();
        const auto result = std::from_chars(piece.data(), end, id);
        // The error code rejects "x" and numbers too large for an int; the end pointer rejects
        // "12a", where only the front is a number. So "1,x,12a,3" gives 1 and 3.
        if (result.ec == std::errc() && result.ptr == end) ids.push_back(id);
    }
    return ids;
}

/// Gives the actions that came after a map was saved their default bindings, unless the player has used the element.
void AddDefaultMappingsForNewActions(ControllerMap& map, const std::vector<int>& knownActionIds) {
    const std::optional<ControllerMap> defaults = Config().DefaultMap(map.key);
    // An empty list means that nothing is known about the time of saving. Going on would make
    // every default binding look new and bring back those the player had removed.
    if (!defaults || knownActionIds.empty()) return;
    for (const Binding& binding : defaults->bindings()) {
        // With known ids 1, 2 and 3, a default binding for action 4 is new and may be added. One
        // for action 2 that is absent from the map stays absent, since the player may have removed
        // it.
        const bool isNew = std::ranges::count(knownActionIds, binding.actionId) == 0;
        if (isNew && !map.HasConflict(binding)) map.Add(binding);
    }
}

}  // namespace

PLATFORM_TYPE(UserDataStore_LocalVault_PersistentPlayerSettings, Component);

std::vector<std::string> SavedControllerMapData::GetXmlStringList(const std::vector<SavedControllerMapData>& list) {
    std::vector<std::string> texts;
    for (const SavedControllerMapData& saved : list) {
        if (!saved.xml.empty()) texts.push_back(saved.xml);
    }
    return texts;
}

void Vault::Describe(Type<Vault>& type) {
    type.Field("isEnabled", &Vault::isEnabled)
        .Field("loadDataOnStart", &Vault::loadDataOnStart)
        .Field("keyPrefix", &Vault::keyPrefix);
}

bool Vault::May(std::string_view loadOrSave) const {
    if (!isEnabled) Log::Warning("UserDataStore_LocalVault is disabled and will not {} any data.", loadOrSave);
    return isEnabled;
}

// Requests

int Vault::Load() {
    return May("load") ? LoadAll() : 0;
}

int Vault::LoadAll() const {
    InputMapping& mapping = InputMapping::Get();
    int count = 0;
    for (InputPlayer& player : mapping.players()) count += LoadPlayerDataNow(player);
    // Calibration belongs to the pad and not to a player, so it is loaded once per joystick,
    // outside the loop over the players.
    for (const Controller* pad : mapping.controllers(ControllerType::Joystick)) {
        count += LoadCalibration(pad->type, pad->id);
    }
    return count;
}

int Vault::LoadControllerData(int playerId, ControllerType controllerType, int controllerId) {
    if (!May("load")) return 0;
    InputPlayer* player = InputPlayer::Find(playerId);
    const int maps = player ? LoadControllerMaps(*player, controllerType, controllerId) : 0;
    // Calibration is loaded even when the player is unknown; for a keyboard or mouse it adds 0.
    return maps + LoadCalibration(controllerType, controllerId);
}

int Vault::LoadControllerData(ControllerType controllerType, int controllerId) {
    return May("load") ? LoadCalibration(controllerType, controllerId) : 0;
}

int Vault::LoadPlayerData(int playerId) {
    InputPlayer* player = InputPlayer::Find(playerId);
    // May is asked first, so a disabled store logs its warning even when the player does not
    // exist.
    return May("load") && player ? LoadPlayerDataNow(*player) : 0;
}

int Vault::LoadInputBehavior(int playerId, int behaviorId) {
    InputPlayer* player = InputPlayer::Find(playerId);
    InputBehavior* behavior = player ? player->FindBehavior(behaviorId) : nullptr;
    return May("load") && behavior ? LoadBehavior(*player, *behavior) : 0;
}

void Vault::Save() {
    if (May("save")) SaveAll();
}

void Vault::SaveAll() const {
    InputMapping& mapping = InputMapping::Get();
    for (InputPlayer& player : mapping.players()) SavePlayerDataNow(player);
    for (const Controller* pad : mapping.controllers(ControllerType::Joystick)) SaveCalibration(pad->type, pad->id);
    // The workers only set strings; one flush at the end covers them all.
    Prefs::Flush();
}

void Vault::SaveControllerData(int playerId, ControllerType controllerType, int controllerId) {
    if (!May("save")) return;
    if (const InputPlayer* player = InputPlayer::Find(playerId))
        SaveControllerMaps(*player, controllerType, controllerId);
    // Also flushes, which covers the maps set just above, so this call must stay last.
    SaveControllerData(controllerType, controllerId);
}

void Vault::SaveControllerData(ControllerType controllerType, int controllerId) {
    if (!May("save")) return;
    SaveCalibration(controllerType, controllerId);
    Prefs::Flush();
}

void Vault::SavePlayerData(int playerId) {
    if (!May("save")) return;
    if (InputPlayer* player = InputPlayer::Find(playerId)) SavePlayerDataNow(*player);
    Prefs::Flush();
}

void Vault::SaveInputBehavior(int playerId, int behaviorId) {
    InputPlayer* player = InputPlayer::Find(playerId);
    const InputBehavior* behavior = player ? player->FindBehavior(behaviorId) : nullptr;
    if (!May("save") || !behavior) return;
    Prefs::SetString(BehaviorKey(*player, behaviorId), behavior->ToXml());
    Prefs::Flush();
}

// Life cycle

void Vault::OnInitialize() {
    if (!loadDataOnStart) return;
    // Must come before Load, because CollectStoredMaps asks these settings which layout to look
    // for. The other way round, maps would be looked up under layouts that the stored record may
    // not name.
    PersistentPlayerSettings::Load();
    Load();
}

void Vault::OnControllerConnected(const Controller& controller) {
    // Reads isEnabled directly instead of calling May, so plugging in a pad logs no warning while
    // the store is disabled.
    if (isEnabled && controller.type == ControllerType::Joystick) LoadJoystickData(controller.id);
}

void Vault::OnControllerDisconnecting(const Controller& controller) {
    // Saving hangs on the disconnecting event because the workers look the controller up by its id
    // and write nothing once it cannot be found.
    if (isEnabled && controller.type == ControllerType::Joystick) SaveJoystickData(controller.id);
}

void Vault::LoadJoystickData(int joystickId) const {
    for (InputPlayer& player : InputMapping::Get().players()) {
        LoadControllerMaps(player, ControllerType::Joystick, joystickId);
    }
    LoadCalibration(ControllerType::Joystick, joystickId);
}

void Vault::SaveJoystickData(int joystickId) const {
    for (const InputPlayer& player : InputMapping::Get().players()) {
        SaveControllerMaps(player, ControllerType::Joystick, joystickId);
    }
    SaveCalibration(ControllerType::Joystick, joystickId);
}

// Loading

int Vault::LoadPlayerDataNow(InputPlayer& player) const {
    int count = 0;
    for (InputBehavior& behavior : player.behaviors()) count += LoadBehavior(player, behavior);
    for (const ControllerType type : kMappedTypes) {
        for (const Controller* controller : player.controllers(type)) {
            count += LoadControllerMaps(player, type, controller->id);
        }
    }
    return count;
}

// Works in three steps: defaults, then the chosen layouts, then the stored maps on top. With
// categories 1 and 2 assignable and only 1 stored, category 2 keeps its default, category 1 gets
// the stored map, and the result is 1.
int Vault::LoadControllerMaps(InputPlayer& player, ControllerType controllerType, int controllerId) const {
    const Controller* controller = player.FindController(controllerType, controllerId);
    if (!controller) return 0;
    const std::vector<SavedControllerMapData> stored = CollectStoredMaps(player, *controller);

    // Defaults first, so that a category whose stored map is missing or damaged is never left unbound.
    PlayerMaps& maps = player.maps();
    // With nothing stored, the maps the controller already has are kept and only pass through the
    // layout step below.
    if (!stored.empty()) {
        maps.RemoveUserAssignable(*controller);
        for (const MapCategory& category : Config().categories) {
            if (category.userAssignable) maps.LoadDefault({controllerType, controllerId, category.id, 0});
        }
    }
    // Works from the maps that are present, so it has to follow the loading of the defaults, which
    // come in at layout 0. It must also precede the loop below, whose stored maps have the last
    // word.
    LayoutHelper::LoadMapsInLayoutsBasedOnExistingMaps(player.id(), controllerType, controllerId);

    int count = 0;
    for (const SavedControllerMapData& saved : stored) {
        std::optional<ControllerMap> map = ControllerMap::FromXml(saved.xml);
        // A text that cannot be read, or that holds a map for another type of controller, is
        // passed over and not counted; the default for its category stays.
        if (!map || map->key.controllerType != controllerType) continue;
        // Set before the map is used any further, because the lookup of defaults takes the whole
        // key and the removal below works on this same controller.
        map->key.controllerId = controllerId;
        AddDefaultMappingsForNewActions(*map, saved.knownActionIds);
        // Takes out the default that was loaded for this category, so that the stored map replaces
        // it instead of joining it.
        maps.RemoveCategory(controllerType, controllerId, map->key.categoryId);
        maps.Add(std::move(*map));
        ++count;
    }
    return count;
}

std::vector<SavedControllerMapData> Vault::CollectStoredMaps(const InputPlayer& player,
                                                             const Controller& controller) const {
    std::vector<SavedControllerMapData> stored;
    for (const MapCategory& category : Config().categories) {
        if (!category.userAssignable) continue;
        // Asking creates an entry at layout 0 when the player has made no choice for this
        // category, so such a category is looked up under layout 0.
        const auto* entry =
            PersistentPlayerSettings::GetControllerMapSettings(player.id(), controller.type, category.id);
        // A layout that no longer exists, or the -1 kept for an unknown name, has no stored map to
        // offer; the category is left to the defaults.
        if (!entry || !Config().FindLayout(controller.type, entry->layoutId)) continue;

        const std::string part = MapPart(controller, category.id, entry->layoutId);
        std::string xml = Prefs::GetString(PlayerKey(player, kMapData) + part);
        if (xml.empty()) continue;
        // Both texts are read under the same key part, as SaveControllerMaps wrote them. An empty
        // id text gives an empty list, which turns off the adding of new default bindings for this
        // map.
        stored.push_back({std::move(xml), ParseActionIds(Prefs::GetString(PlayerKey(player, kKnownIdsData) + part))});
    }
    return stored;
}

// Gives 1 or 0 rather than a bool, so that callers can add it to their count.
int Vault::LoadBehavior(const InputPlayer& player, InputBehavior& behavior) const {
    return behavior.ImportXml(Prefs::GetString(BehaviorKey(player, behavior.id))) ? 1 : 0;
}

int Vault::LoadCalibration(ControllerType controllerType, int controllerId) const {
    Controller* pad = InputMapping::Get().FindController(controllerType, controllerId);
    if (!pad || controllerType != ControllerType::Joystick) return 0;
    return pad->calibration.ImportXml(Prefs::GetString(CalibrationKey(*pad))) ? 1 : 0;
}

// Saving

void Vault::SavePlayerDataNow(InputPlayer& player) const {
    for (const InputBehavior& behavior : player.behaviors()) {
        Prefs::SetString(BehaviorKey(player, behavior.id), behavior.ToXml());
    }
    for (const ControllerType type : kMappedTypes) {
        for (const Controller* controller : player.controllers(type)) SaveControllerMaps(player, type, controller->id);
    }
}

void Vault::SaveControllerMaps(const InputPlayer& player, ControllerType controllerType, int controllerId) const {
    const Controller* controller = player.FindController(controllerType, controllerId);
    if (!controller) return;
    for (const ControllerMap* map : player.maps().Of(*controller)) {
        if (!player.maps().IsUserAssignable(*map)) continue;
        // Takes the layout from the map itself, not from the settings. A map held in layout 2 is
        // stored under layoutId=2 and read back only while the settings name layout 2 for its
        // category.
        const std::string part = MapPart(*controller, map->key.categoryId, map->key.layoutId);
        Prefs::SetString(PlayerKey(player, kMapData) + part, map->ToXml());
        // Lists all actions of the present configuration, not just those bound in this map. That
        // lets a later load tell an action the player left unbound from one that did not exist
        // yet.
        Prefs::SetString(PlayerKey(player, kKnownIdsData) + part, CurrentActionIds());
    }
}

void Vault::SaveCalibration(ControllerType controllerType, int controllerId) const {
    const Controller* pad = InputMapping::Get().FindController(controllerType, controllerId);
    if (!pad || controllerType != ControllerType::Joystick) return;
    Prefs::SetString(CalibrationKey(*pad), pad->calibration.ToXml());
}

// Keys

std::string Vault::PlayerKey(const InputPlayer& player, std::string_view dataType) const {
    return fmt::format("{}|playerName={}|dataType={}", keyPrefix, player.name(), dataType);
}

std::string Vault::BehaviorKey(const InputPlayer& player, int behaviorId) const {
    return fmt::format("{}|id={}", PlayerKey(player, "InputBehavior"), behaviorId);
}

// Names no player, so all players share one calibration for the same hardware.
std::string Vault::CalibrationKey(const Controller& joystick) const {
    return fmt::format("{}|dataType=CalibrationMap|controllerType={}{}", keyPrefix, EnumName(joystick.type),
                       HardwarePart(joystick));
}

}  // namespace Tarnwick::OstwinExtras
