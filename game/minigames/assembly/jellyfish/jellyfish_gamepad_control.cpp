/*
 * Lets a pad or keyboard choose, lift and carry the pieces of the active level. setActiveLevel
 * listens to that level, whose start selects the first unlocked piece and whose completion
 * disables the controls. In the Select state a direction moves the choice and USE lifts the piece;
 * in TakeAction it is carried until Drop hands it to a slot or to none. Choose changes the
 * selection and its marker together, while Mark touches the marker alone. `carrying` records that
 * a piece is in hand, so that a change of level or input device can put it down first.
 */
#include "game/minigames/assembly/jellyfish/jellyfish_gamepad_control.h"

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "game/minigames/assembly/jellyfish/jellyfish_go_select.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Vesk::MiniGames::Jellyfish {
namespace {

constexpr float kWidening = 0.1f;

}  // namespace

using namespace Tarnwick::Controls;
using Tarnwick::Settings::InputScheme;

PLATFORM_TYPE(JellyfishGamepadControl, GamepadToggleMoveControls);

void JellyfishGamepadControl::Describe(Type<JellyfishGamepadControl>& type) {
    type.Field("speed", &JellyfishGamepadControl::speed);
}

void JellyfishGamepadControl::Init() {
    if (InputControllerManager* input = InputControllerManager::S()) {
        input->onInputControlChange.AddOnce(this, &JellyfishGamepadControl::OnInputControlChange);
    }
}

void JellyfishGamepadControl::setActiveLevel(JellyfishLevel* level) {
    // Must run while activeLevel_ is still the old level, because dropping the piece clears the
    // highlights on that level's slots.
    CancelCarry();
    Choose(nullptr);
    if (activeLevel_) {
        activeLevel_->onStart.Remove(this, &JellyfishGamepadControl::OnStartLevel);
        activeLevel_->onComplete.Remove(this, &JellyfishGamepadControl::OnCompleteLevel);
    }
    activeLevel_ = level;
    selectables.clear();
    if (!level) return;
    level->onStart.Add(this, &JellyfishGamepadControl::OnStartLevel);
    level->onComplete.Add(this, &JellyfishGamepadControl::OnCompleteLevel);
    for (const auto& jellyfish : level->jellyfishes) selectables.emplace_back(jellyfish.get());
}

void JellyfishGamepadControl::OnStartLevel(JellyfishLevel& level) {
    // Under mouse or touch nothing is chosen at the start; OnInputControlChange calls this again
    // if the player turns to the pad.
    if (!ControlsSettings::isGamePadKeyboard()) return;
    state = State::Select;
    const auto first =
        std::ranges::find_if(level.jellyfishes, [](const auto& jellyfish) { return !jellyfish->locked; });
    // With every piece locked nothing is chosen, and MoveSelection and USE then do nothing.
    Choose(first == level.jellyfishes.end() ? nullptr : first->get());
}

void JellyfishGamepadControl::OnCompleteLevel(JellyfishLevel&) {
    if (!ControlsSettings::isGamePadKeyboard()) return;
    state = State::Disabled;
    Choose(nullptr);
}

void JellyfishGamepadControl::OnInputControlChange(InputScheme scheme) {
    if (!activeLevel_ || activeLevel_->completed) return;
    CancelCarry();
    if (scheme == InputScheme::Mouse || scheme == InputScheme::Touch) {
        // The piece loses its selected look but stays in selectedJellyfish, so that returning to
        // the pad resumes with it.
        if (selectedJellyfish) selectedJellyfish->Select(false);
        Mark(nullptr);
    } else if (selectedJellyfish) {
        state = State::Select;
        Choose(selectedJellyfish);
    } else {
        OnStartLevel(*activeLevel_);
    }
}

void JellyfishGamepadControl::MoveSelection(Vec3 direction) {
    if (!selectedJellyfish) return;
    if (Jellyfish* next = NextJellyfish(*selectedJellyfish, direction)) Choose(next);
}

// Takes a direction of length 1, as the thresholds are cosines. A directionThreshold of 0.3 would
// try 0.3, 0.2, 0.1 and 0, the last being the whole half-plane that way. Stopping half a step
// below zero lets the final try survive rounding, and the clamp keeps the cone from opening past a
// right angle.
Jellyfish* JellyfishGamepadControl::NextJellyfish(const Jellyfish& from, Vec2 direction) const {
    for (float threshold = directionThreshold; threshold > -kWidening / 2; threshold -= kWidening) {
        if (Jellyfish* next = NearestInCone(from, direction, std::max(threshold, 0.0f))) return next;
    }
    return nullptr;
}

// Locked pieces count as well: they can be chosen, though not lifted. Of two equally near, the
// earlier in the list wins.
Jellyfish* JellyfishGamepadControl::NearestInCone(const Jellyfish& from, Vec2 direction, float leastCosine) const {
    Jellyfish* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& other : activeLevel_->jellyfishes) {
        const Vec2 way = other->node().position() - from.node().position();
        if (glm::dot(Normalized(way), direction) > leastCosine && glm::length(way) < nearestDistance) {
            nearest = other;
            nearestDistance = glm::length(way);
        }
    }
    return nearest;
}

void JellyfishGamepadControl::OnSelectStateUse() {
    if (!selectedJellyfish || selectedJellyfish->locked) return;
    if (IDragSlot* slot = selectedJellyfish->slot()) slot->DetachChild(*selectedJellyfish);
    // Starting from its own position lifts the piece without a jump in x or y.
    selectedJellyfish->BeginDrag(selectedJellyfish->node().position());
    carrying = true;
    state = State::TakeAction;
    // Hides the marker while the piece is carried.
    Mark(nullptr);
}

void JellyfishGamepadControl::OnTakeActionStateMove(Vec2 movement) {
    // A movement of length 1 at speed 300 gives 5 units a frame at 60 frames a second.
    const Vec3 step(movement * speed * Time::delta(), 0);
    selectedJellyfish->Drag(selectedJellyfish->node().position() + step, selectedSlot());
    // Asked again after the move, since selectedSlot() measures from where the piece is now.
    HighlightSlot(selectedSlot());
}

JellyfishSlot* JellyfishGamepadControl::selectedSlot() const {
    if (!activeLevel_ || !selectedJellyfish) return nullptr;
    for (const auto& slot : activeLevel_->jellyfishSlots) {
        // Depth is left out because a carried piece is at z = 0 and a slot may not be. Where slots
        // overlap the first in the list is taken, not the nearest.
        const float distance = DistanceNotIncludingZ(slot->node().position(), selectedJellyfish->node().position());
        if (distance <= selectedJellyfish->radius()) return slot;
    }
    return nullptr;
}

void JellyfishGamepadControl::Drop(JellyfishSlot* slot) {
    // Cleared before EndDrag, so that a setActiveLevel call made in answer to a level event would
    // not drop the piece a second time.
    carrying = false;
    HighlightSlot(nullptr);
    selectedJellyfish->EndDrag(slot);  // may solve the level, and so end the selection
    // Reads selectedJellyfish afresh: if the drop solved the level it is null by now, and the
    // marker is hidden.
    Mark(selectedJellyfish);
}

void JellyfishGamepadControl::CancelCarry() {
    if (!carrying) return;
    // Leaves a state other than TakeAction, such as Disabled, as it is.
    if (state == State::TakeAction) state = State::Select;
    Drop(nullptr);
}

void JellyfishGamepadControl::Choose(Jellyfish* jellyfish) {
    if (selectedJellyfish) selectedJellyfish->Select(false);
    selectedJellyfish = jellyfish;
    if (jellyfish) jellyfish->Select(true);
    Mark(jellyfish);
}

// Does nothing when there is no marker or it is of another type.
void JellyfishGamepadControl::Mark(Jellyfish* jellyfish) {
    if (auto* marker = dynamic_cast<JellyfishGoSelect*>(goSelect.get())) marker->SetGoal(jellyfish);
}

// Null clears every highlight. Needs an active level.
void JellyfishGamepadControl::HighlightSlot(const JellyfishSlot* hovered) {
    for (const auto& slot : activeLevel_->jellyfishSlots) slot->SetSelected(slot.get() == hovered);
}

}  // namespace Vesk::MiniGames::Jellyfish
