/*
 * Shows one animal that can be picked, plays its sound on a click and tells whether a pointer's
 * ray falls on it. Selecting it changes only the looped sequence of its clip.
 */
#include "game/minigames/logic/animal_calls/animal_button.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::AnimalCalls {

using Tarnwick::ClipRefs::WrapMode;

PLATFORM_TYPE(AnimalButton, Component);

void AnimalButton::Describe(Type<AnimalButton>& type) {
    type.Field("audioTrigger", &AnimalButton::audioTrigger)
        .Field("value", &AnimalButton::value)
        .Field("clip", &AnimalButton::clip);
}

void AnimalButton::OnCreate() {
    collider = node().Get<Collider2D>();
}

void AnimalButton::Show() {
    clip->Show();
    // Each showing begins with the unselected face, whatever was selected before.
    Select(false);
    isShowing = true;
}

void AnimalButton::Hide() {
    // A button that is not showing leaves its clip alone, so repeated calls do no more.
    if (std::exchange(isShowing, false)) clip->Hide();
}

void AnimalButton::Select(bool selected) {
    clip->SetSequence("animal_" + EnumName(value) + (selected ? "2" : "1"), true, WrapMode::Loop);
}

void AnimalButton::Click(int /*orderNum*/) {
    if (audioTrigger) audioTrigger->Play();
}

bool AnimalButton::CollidesWithRay(const Ray& ray) const {
    // Only the x and y of the ray's origin count; its direction is ignored, which suits rays that
    // run straight along z.
    return collider->Contains(Vec2(ray.origin));
}

}  // namespace Vesk::MiniGames::AnimalCalls
