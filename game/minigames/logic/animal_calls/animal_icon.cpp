/*
 * Shows one place in the row of calls, either as a question or as an animal that plays an entry
 * sequence and then settles into a looped idle one. The entry runs as a routine kept in comingIn,
 * so that Hide can stop it halfway.
 */
#include "game/minigames/logic/animal_calls/animal_icon.h"

#include <cmath>

#include "framework/presentation/clips/clip_ref.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"

namespace Vesk::MiniGames::AnimalCalls {

using Tarnwick::ClipRefs::WrapMode;

PLATFORM_TYPE(AnimalIcon, Component);

void AnimalIcon::Describe(Type<AnimalIcon>& type) {
    type.Field("value", &AnimalIcon::value)
        .Field("clipRef", &AnimalIcon::clipRef)
        .Field("in_sequences", &AnimalIcon::in_sequences)
        .Field("idle_sequences", &AnimalIcon::idle_sequences);
}

std::vector<std::string> AnimalIcon::markerNames() const {
    return clipRef->SequenceNames();
}

void AnimalIcon::Show() {
    isShowing = true;
    // The question face goes straight to its idle loop, without an entry sequence.
    if (value == Animal::question) {
        ShowIdleFace();
    } else {
        comingIn = Start(ComeIn());
    }
}

void AnimalIcon::Hide() {
    comingIn.Stop();  // or its idle face would show the clip again
    Tween::RewindAll(node());
    if (std::exchange(isShowing, false)) clipRef->Hide();
}

void AnimalIcon::Shake() {
    constexpr float kSeconds = 1.4f;
    constexpr float kDegrees = 22;
    constexpr float kSwings = 4;
    Tween::RewindAll(node());
    Tween::Run(node(), kSeconds, [&icon = node()](float t) {
        // The factor 1 - t lets the swing die away, so the icon ends upright. The first peak comes
        // at t = 1/16, where the sine is 1 and the angle is 22 * 15/16, about 20.6 degrees.
        icon.setLocalEulerAngles({0, 0, kDegrees * (1 - t) * std::sin(t * kSwings * 2 * kPi)});
    }).With(Ease::Linear);
}

Routine AnimalIcon::ComeIn() {
    clipRef->Show();
    co_await clipRef->PlaySeqDo(in_sequences.at(static_cast<std::size_t>(value)));
    ShowIdleFace();
}

void AnimalIcon::ShowIdleFace() {
    clipRef->Show();
    // The animal's enum value is the index, so the list must follow the order of the enum; at()
    // throws if it is too short.
    clipRef->SetSequence(idle_sequences.at(static_cast<std::size_t>(value)), true, WrapMode::Loop);
}

}  // namespace Vesk::MiniGames::AnimalCalls
