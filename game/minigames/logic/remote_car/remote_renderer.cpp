/*
 * Plays the lever clip of a press and then returns to the idle loop, with a counter that lets the
 * newest press win when several overlap.
 */
#include "game/minigames/logic/remote_car/remote_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DriverMap {

PLATFORM_TYPE(RemoteRenderer, Component);

void RemoteRenderer::Describe(Type<RemoteRenderer>& type) {
    type.Field("remoteClip", &RemoteRenderer::remoteClip)
        .Field("idleSequence", &RemoteRenderer::idleSequence)
        .Field("leftSequence", &RemoteRenderer::leftSequence)
        .Field("rightSequence", &RemoteRenderer::rightSequence)
        .Field("forwardSequence", &RemoteRenderer::forwardSequence)
        .Operation("GoLeft", &RemoteRenderer::GoLeft)
        .Operation("GoRight", &RemoteRenderer::GoRight)
        .Operation("GoForward", &RemoteRenderer::GoForward)
        .Operation("PlayIdle", &RemoteRenderer::PlayIdle);
}

std::vector<std::string> RemoteRenderer::sequenceNames() const {
    return remoteClip->SequenceNames();
}

void RemoteRenderer::PlayIdle() {
    remoteClip->SetSequence(idleSequence, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

// The name is taken by value, since the coroutine goes on after its caller has returned.
Routine RemoteRenderer::Press(std::string sequence) {
    const int press = ++serial;
    co_await remoteClip->PlaySeqDo(sequence);
    // If Right is pressed while the first press, Left, still waits, serial is 2 and Left, holding
    // 1, leaves the clip alone; the end of Right brings idle back.
    if (press == serial) PlayIdle();
}

}  // namespace Vesk::MiniGames::DriverMap
