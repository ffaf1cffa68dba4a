/*
 * Lights and unlights one key of the door by swapping its sprite, and tests whether a pointer ray
 * falls on it. It holds no part of the code itself: the game reads its value and decides when it
 * is lit or reset.
 */
#include "game/minigames/logic/keypads/door/doorway_button.h"

#include "framework/ui/selectors/selector.h"
#include "game/minigames/logic/keypads/code_minigame.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Doorway {

PLATFORM_TYPE(DoorwayButton, Component);

void DoorwayButton::Describe(Type<DoorwayButton>& type) {
    type.Field("value", &DoorwayButton::value)
        .Field("collider", &DoorwayButton::collider)
        .Field("spriteRenderer", &DoorwayButton::spriteRenderer)
        .Field("normalSprite", &DoorwayButton::normalSprite)
        .Field("selectedSprite", &DoorwayButton::selectedSprite)
        .Field("selector", &DoorwayButton::selector);
}

void DoorwayButton::OnCreate() {
    // No emitter below the node is fine, since PlayUnlessPlaying accepts null.
    studioEmitter = node().FindBelow<SoundEmitter>();
    Reset();
}

bool DoorwayButton::isSelected() const {
    return spriteRenderer->enabled();
}

void DoorwayButton::Reset() {
    isHighligted = false;
    // The renderer is used unchecked, here already at creation, so it must be assigned; the
    // selector may be missing.
    spriteRenderer->sprite = normalSprite;
    Select(false);
}

void DoorwayButton::Click(bool muted) {
    spriteRenderer->sprite = selectedSprite;
    isHighligted = true;
    if (!muted) PlayUnlessPlaying(studioEmitter.get());
}

bool DoorwayButton::CollidesWithRay(const Ray& ray) const {
    // Just the x and y of the ray's origin count; its direction is ignored.
    return collider->Contains(Vec2(ray.origin));
}

void DoorwayButton::Select(bool selected) {
    if (selector) selector->Select(selected);
}

void DoorwayButton::UpdateSelection() {
    if (selector) selector->UpdateSelection();
}

}  // namespace Vesk::MiniGames::Doorway
