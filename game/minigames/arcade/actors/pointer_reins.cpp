/*
 * Turns a held pointer into the same kind of push that a stick gives, and passes it to the
 * controllable's Move in each frame while the state above accepts input.
 */
#include "game/minigames/arcade/actors/pointer_reins.h"

#include <glm/common.hpp>

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::Controllables {

namespace Controls = Tarnwick::Controls;

PLATFORM_TYPE(PointerReins, Component);

void PointerReins::Describe(Type<PointerReins>& type) {
    type.Field("controllable", &PointerReins::controllable).Field("reach", &PointerReins::reach);
}

void PointerReins::OnFrame() {
    if (!Controls::ControlsSettings::isTouchMouse() || !Controls::MiniGamePointer::MouseIsDown()) return;
    const auto* state = node().FindAbove<Tarnwick::PnC::States::TimelineState>();
    // Without a state above, or while it takes no input, the pointer is ignored.
    if (!state || !state->receiveInput()) return;

    const Vec2 way =
        state->cam()->ScreenToWorldPoint(Controls::MiniGamePointer::mousePosition()) - controllable->position();
    // Each axis is scaled and capped by itself, so reach must not be zero in either. With reach
    // 100, a pointer 50 to the right and 250 up gives (0.5, 1).
    const Vec2 push = glm::clamp(way / reach, -1.0f, 1.0f);
    controllable->Move(push.x, push.y);
}

}  // namespace Vesk::Controllables
