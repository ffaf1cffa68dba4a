#include "game/minigames/assembly/jellyfish/jellyfish_mouse_control.h"

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Jellyfish {

PLATFORM_TYPE(JellyfishMouseControl, Tarnwick::Controls::MouseDragControl);

void JellyfishMouseControl::setActiveLevel(JellyfishLevel* level) {
    // The drop that solves the last net takes the level away while that drop is still being made.
    if (activeLevel_ && !activeLevel_->completed) CancelCarry();
    activeLevel_ = level;
}

std::vector<IDraggable*> JellyfishMouseControl::draggables() const {
    if (!activeLevel_) return {};
    return {activeLevel_->jellyfishes.begin(), activeLevel_->jellyfishes.end()};
}

std::vector<IDragSlot*> JellyfishMouseControl::slots() const {
    if (!activeLevel_) return {};
    return {activeLevel_->jellyfishSlots.begin(), activeLevel_->jellyfishSlots.end()};
}

bool JellyfishMouseControl::controlsEnabled() const {
    return MouseDragControl::controlsEnabled() && activeLevel_ && !activeLevel_->completed;
}

void JellyfishMouseControl::OnFrame() {
    if (!controlsEnabled()) CancelCarry();  // or the pad could place a jellyfish that the pointer still holds
    MouseDragControl::OnFrame();
}

void JellyfishMouseControl::CancelCarry() {
    state = State::Idle;
    if (const Ref<IDraggable> carried = std::exchange(dragging, nullptr)) carried->EndDrag(nullptr);
}

}  // namespace Vesk::MiniGames::Jellyfish
