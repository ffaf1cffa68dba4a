/*
 * Turns story commands, scripted walks and stick input into calls on `charController`, and keeps
 * what the story must remember about the character. `lastMarker` and `isOffscreen` carry that
 * memory: parking leaves `lastMarker` alone, so a later command can bring the character back
 * there. Saving writes the place both absolutely and relative to `lastMarker`. Restoring turns the
 * record into a marker and jumps to it, so that a restore takes the same path as any other jump.
 */
#include "framework/scene/controllables/controllable_walker.h"

#include "framework/core/reference_helper.h"
#include "framework/core/utils/text.h"
#include "framework/scene/controllables/controllable_size_field.h"
#include "framework/scene/controllables/dynamic_controllable_marker.h"
#include "framework/scene/navigation/agent_walker.h"
#include "platform/core/application.h"
#include "platform/core/json.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(ControllableWalker, Controllable);

namespace {

using CommandName = ControllableCommand::CommandName;

/// How far from the ground a saved position may lie.
constexpr float kRestoreReach = 100;

// Reads back the text form that `ToDict` writes with `VectorText`.
Vec3 ReadVector(const Json& dict, std::string_view key) {
    return Utils::Extensions::StringExtensions::ToVector3(dict.At(key).ToText());
}

}  // namespace

void ControllableWalker::Describe(Type<ControllableWalker>& type) {
    type.Field("charController", &ControllableWalker::charController)
        .Field("offscreen", &ControllableWalker::offscreen)
        .Field("sizeField", &ControllableWalker::sizeField)
        .Field("targetDynamicMarker", &ControllableWalker::targetDynamicMarker)
        .Field("allowVerticalMove", &ControllableWalker::allowVerticalMove)
        .Field("speedFactor", &ControllableWalker::speedFactor)
        .Operation("SetScale", &ControllableWalker::SetScale);
}

// `LoadMarkers` fills the list that `FindSavedMarker` searches by name when a record is restored.
void ControllableWalker::OnCreate() {
    if (!sizeField) sizeField = Scenes::Find<ControllableSizeField>();
    charController->speedFactor = speedFactor;
    charController->sizeField = sizeField;
    LoadMarkers();
}

void ControllableWalker::LoadMarkers() {
    const auto found = Scenes::FindAll<CharacterMarker>();
    markers.assign(found.begin(), found.end());
}

Vec3 ControllableWalker::position() const {
    return charController->trans().position();
}

Vec3 ControllableWalker::velocity() const {
    return charController->navmeshAgent->velocity();
}

bool ControllableWalker::autowalk() const {
    return charController->autowalk();
}

DynamicControllableMarker* ControllableWalker::dynamicMarker() const {
    return charController->node().Get<DynamicControllableMarker>();
}

NavSurface* ControllableWalker::navMesh() const {
    const auto* registry = Components::ReferenceHelper::instance();
    return registry ? registry->navMeshSurface.get() : nullptr;
}

void ControllableWalker::RunCommand(const ControllableCommand& command) {
    const bool preview = !Application::current().isPlaying;
    if (markers.empty() || preview) LoadMarkers();
    // Set before the switch, because the walker reads `skip` whenever it works out its speed, so a
    // walk begun below already goes at the right pace.
    charController->skip = command.skipping;
    switch (command.commandName) {
        case CommandName::JumpToMarker: return JumpToMarker(command.marker);
        case CommandName::FreeWalk: return BringBack();
        case CommandName::Off: return Park();
        case CommandName::PendingMarker:
            return preview && command.debug ? JumpToMarker(command.marker) : SetPending(command.marker);
        case CommandName::WalkToMarker: return WalkToMarker(command.marker);
        // Brought back first, since the walker's `Follow` does nothing while it is offscreen.
        case CommandName::Follow: BringBack(); return charController->Follow(command.follow);
        case CommandName::Sleep: return charController->Sleep();
        case CommandName::WakeUp: return charController->WakeUp();
        case CommandName::SayNo: return SayNo({});
        case CommandName::CustomTrigger: return CustomTrigger(command.trigger);
        case CommandName::JumpToPosition:
        case CommandName::LooseFreeWalk: return;
    }
}

// Clears `isOffscreen`, so that a later `BringBack` does not jump the character a second time.
void ControllableWalker::JumpToMarker(CharacterMarker* marker) {
    charController->JumpTo(marker);
    lastMarker = marker;
    isOffscreen = false;
}

void ControllableWalker::WalkToMarker(CharacterMarker* marker) {
    if (debug) Log::Info("Walk to Marker : {}", marker ? marker->ToString() : "");
    // Must come before `lastMarker` changes: a parked character has to reappear at its old marker
    // and walk from there, not appear at the goal.
    BringBack();
    // Outside play the character is simply put at the goal.
    if (!Application::current().isPlaying) return JumpToMarker(marker);
    charController->WalkTo(marker);
    lastMarker = marker;
    isOffscreen = false;
}

// Leaves the character parked but remembers where it will appear: the next `BringBack` jumps to
// this marker. The agent is warped after `Park`, and listeners are told even when the marker is
// null.
void ControllableWalker::SetPending(CharacterMarker* marker) {
    lastMarker = marker;
    Park();
    if (marker) charController->WarpAgent(marker->position());
    onPendingMarkerChange(marker);
}

void ControllableWalker::Park() {
    charController->JumpTo(offscreen);
    isOffscreen = true;
}

// Does nothing for a character that was not parked, or that has no marker to return to.
void ControllableWalker::BringBack() {
    if (isOffscreen && lastMarker) JumpToMarker(lastMarker);
}

// Does not touch `lastMarker`, so during a walk to some other marker `ToDict` records the present
// position, not the goal.
void ControllableWalker::WalkTo(CharacterMarker* marker, Callback onDone) {
    charController->WalkTo(marker, std::move(onDone));
}

void ControllableWalker::WalkTo(Vec3 worldPoint, Callback onDone) {
    if (!allowVerticalMove) worldPoint.y = position().y;
    // The wrapper is a callback even when `onDone` is empty, so the walker treats the walk as one
    // that must report its end. `lastPosition` is therefore also set when the walk is broken off.
    charController->WalkTo(worldPoint, [self = Ref(this), onDone = std::move(onDone)] {
        self->lastPosition = self->position();
        if (onDone) onDone();
    });
}

void ControllableWalker::StopWalking() {
    charController->StopWalking();
}

void ControllableWalker::Move(float x, float y) {
    charController->Move(x, allowVerticalMove ? y : 0);
}

void ControllableWalker::SayNo(Callback onDone) {
    Log::Info("{} says no", name());
    charController->SayNo(std::move(onDone));
}

void ControllableWalker::SetPriority(int priority) {
    charController->setPriority(priority);
}

void ControllableWalker::CustomTrigger(const std::string& trigger) {
    charController->Trigger(trigger, {});
}

void ControllableWalker::SetScale(float scale) {
    charController->SetScale(scale);
}

Json ControllableWalker::ToDict() const {
    // One who is on the way to a marker is kept where the walk ends, as a player who comes back finds them.
    const CharacterMarker* goal = charController->autowalk() ? charController->currentMarker() : nullptr;
    // Only a walk towards `lastMarker` counts, as `WalkToMarker` starts it; then `place` is the
    // goal itself and the delta below is zero.
    const bool arriving = goal && goal == lastMarker.get();
    const Vec3 place = arriving ? goal->position() : position();
    Json dict = Json::Map({{"isOffscreen", isOffscreen}});
    if (lastMarker) {
        dict["marker"] = lastMarker->name();
        // With the marker at x 100 and the character at x 130 the delta is -30, and a restore gets
        // the marker's place back as 130 - 30 = 100.
        dict["markerDelta"] = Utils::Extensions::VectorText(lastMarker->position() - place);
    }
    dict["position"] = Utils::Extensions::VectorText(place);
    dict["isRight"] = arriving ? goal->right : charController->facesRight();
    dict["scale"] = Utils::Extensions::VectorText(charController->trans().localScale());
    return dict;
}

// First makes the saved marker pending, then tries the exact position. A marker made at that
// position wins over the named one, which serves when no ground is near. After such a jump
// `lastMarker` is the made marker, so the next save carries its name and `FindSavedMarker` has to
// rebuild it.
void ControllableWalker::FromDict(const Json& dict) {
    const bool off = dict.At("isOffscreen").AsBool();
    // Drops the hurry that an earlier command may have left on the walker.
    charController->skip = false;
    CharacterMarker* saved = nullptr;
    if (dict.Has("marker")) lastMarker = saved = FindSavedMarker(dict);
    if (saved) SetPending(saved);

    CharacterMarker* standing = dict.Has("position") ? MarkSavedPosition(dict) : nullptr;
    if (!saved && !dict.Has("position")) Log::Error("Missing marker or position in Save file");

    if (off) {
        // Parks without losing `lastMarker`, so a saved marker set above is where the character
        // comes back.
        Park();
    } else if (standing || saved) {
        JumpToMarker(standing ? standing : saved);
    } else {
        isOffscreen = false;
    }
}

/// The record also tells where its marker stood. That tells markers of one name apart, and brings back the marker of
/// an earlier restore, which is in no scene file.
CharacterMarker* ControllableWalker::FindSavedMarker(const Json& dict) {
    const std::string wanted = dict.At("marker").ToText();
    std::optional<Vec3> place;
    if (dict.Has("position") && dict.Has("markerDelta")) {
        place = ReadVector(dict, "position") + ReadVector(dict, "markerDelta");
    }
    // Checked before the search by name, because this marker exists only at run time and is made
    // afresh from the record.
    if (place && wanted == loadMarkerName()) return &MakeLoadMarker(*place, dict);

    auto named = markers | std::views::filter([&](const auto& marker) { return marker && marker->name() == wanted; });
    // If the record puts the marker at x 100 and two of that name stand at 90 and 400, the
    // distances 10 and 300 pick the first. Without a place all distances are 0 and the first in
    // the list wins.
    const auto distance = [&](const auto& marker) { return place ? glm::distance(marker->position(), *place) : 0; };
    return named.empty() ? nullptr : std::ranges::min_element(named, {}, distance)->get();
}

/// Null when there is no ground at the saved position.
CharacterMarker* ControllableWalker::MarkSavedPosition(const Json& dict) {
    const Vec3 saved = ReadVector(dict, "position");
    ReadVector(dict, "scale");  // A record without it is damaged, wherever it puts the character.
    if (const auto spot = NavSurface::Nearest(saved, kRestoreReach)) return &MakeLoadMarker(spot->point, dict);
    Scenes::CreateNode(loadMarkerName());
    Log::Info("Position not found on NavMesh {}", Utils::Extensions::VectorText(saved));
    return nullptr;
}

// Scale and facing go onto the marker, because the walker's `JumpTo` takes both from the marker it
// lands on.
CharacterMarker& ControllableWalker::MakeLoadMarker(Vec3 point, const Json& dict) {
    Node& place = Scenes::CreateNode(loadMarkerName());
    place.setPosition(point);
    place.setLocalScale(ReadVector(dict, "scale"));
    auto& marker = place.Add<CharacterMarker>();
    marker.right = dict.At("isRight").AsBool();
    return marker;
}

std::string ControllableWalker::loadMarkerName() const {
    return "loadMarker_" + name();
}

}  // namespace Tarnwick::PnC::Controllables
