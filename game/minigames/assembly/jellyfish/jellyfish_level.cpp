/*
 * Gathers the pieces and slots of one level and judges the board whenever a slot reports a change.
 * OnJellyFishPlaced passes the event on, then either completes the level or, if the slots are full
 * but wrong, starts the routine that shakes the misplaced pieces and sends them home. levelActive
 * is set by StartLevel and cleared on completion, and the routine tests it after each wait.
 */
#include "game/minigames/assembly/jellyfish/jellyfish_level.h"

#include "platform/render/line_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Jellyfish {
namespace {

constexpr double kSettleSeconds = 0.4;
constexpr double kShakeSeconds = 0.6;  // as long as `Jellyfish::Shake`

}  // namespace

PLATFORM_TYPE(JellyfishLevel, Component);

void JellyfishLevel::OnCreate() {
    // OnEnable, OnDisable and the checks below walk these lists, so they must be filled first.
    const auto pieces = node().FindAllBelow<Jellyfish>();
    const auto slots = node().FindAllBelow<JellyfishSlot>();
    jellyfishes.assign(pieces.begin(), pieces.end());
    jellyfishSlots.assign(slots.begin(), slots.end());
}

void JellyfishLevel::OnEnable() {
    for (const auto& slot : jellyfishSlots) slot->onAttach.AddOnce(this, &JellyfishLevel::OnJellyFishPlaced);
}

void JellyfishLevel::OnDisable() {
    for (const auto& slot : jellyfishSlots) {
        if (slot) slot->onAttach.Remove(this, &JellyfishLevel::OnJellyFishPlaced);
    }
}

void JellyfishLevel::StartLevel() {
    levelActive = true;
    for (const auto& jellyfish : jellyfishes) jellyfish->StartLevel();
    onStart(*this);
}

void JellyfishLevel::OnJellyFishPlaced(JellyfishSlot& slot) {
    (slot.currentJellyfish ? onAttach : onDetach)(slot);
    // Tested before IsFull, since a solved board may be full too.
    if (IsSolved()) {
        completed = true;
        CompleteLevel();
    } else if (levelActive && IsFull()) {
        Start(SendBackWrongOnes());
    }
}

bool JellyfishLevel::IsFull() const {
    return std::ranges::all_of(jellyfishSlots, [](const auto& slot) { return slot->currentJellyfish != nullptr; });
}

Routine JellyfishLevel::SendBackWrongOnes() {
    const auto wrong = [](const JellyfishSlot& slot) { return !slot.solved() && !slot.locked(); };
    co_await Seconds(kSettleSeconds);  // the last one is seen to land
    // The player may have lifted a piece during the wait. A full board also means that no occupant
    // is null in the loop below.
    if (!levelActive || !IsFull()) co_return;
    for (const auto& slot : jellyfishSlots) {
        if (wrong(*slot)) slot->currentJellyfish->Shake();
    }
    co_await Seconds(kShakeSeconds);
    if (!levelActive) co_return;
    for (const auto& slot : jellyfishSlots) {
        const Ref<Jellyfish> occupant = slot->currentJellyfish;
        // During the shake a slot may have been emptied, corrected or had its piece picked up
        // again; those are left alone.
        if (!occupant || !wrong(*slot) || occupant->state == Jellyfish::State::Drag) continue;
        // Clears the piece's own link, so that it heads for its base. `occupant` was copied
        // beforehand because the slot is about to let go of it.
        occupant->Detach();
        slot->DetachChild(*occupant);
    }
}

bool JellyfishLevel::IsSolved() const {
    return std::ranges::all_of(jellyfishSlots, [](const auto& slot) { return slot->solved(); });
}

void JellyfishLevel::CompleteLevel() {
    // Raised while the pieces and lines are still in place; onComplete comes last, when
    // levelActive is already false.
    onLevelComplete(*this);
    for (const auto& slot : jellyfishSlots) {
        slot->ClearParticleLines();
        for (const auto& line : slot->lineRendererList) line->setEnabled(false);
    }
    for (const auto& jellyfish : jellyfishes) jellyfish->CompleteLevel();
    levelActive = false;
    onComplete(*this);
}

void JellyfishLevel::EmptySlots() {
    for (const auto& slot : jellyfishSlots) {
        const Ref<Jellyfish> occupant = slot->currentJellyfish;
        if (!occupant) continue;
        // A locked piece stays where it is, though its slot is still reset. Empty slots are passed
        // over entirely.
        if (!occupant->locked) {
            occupant->Detach();
            slot->DetachChild(*occupant);
        }
        slot->Reset();
    }
}

void JellyfishLevel::EnableCollisions(bool enable) {
    for (const auto& slot : jellyfishSlots) slot->EnableCollisions(enable);
    for (const auto& jellyfish : jellyfishes) jellyfish->EnableCollisions(enable);
}

}  // namespace Vesk::MiniGames::Jellyfish
