/*
 * Shows how many parts a container holds by putting the count into sequence names. Each change
 * starts a coroutine that may first play an arrival clip, then settles on the idle sequence. A
 * serial number lets a later run take over from one that is still waiting.
 */
#include "game/minigames/assembly/robot/renderers/container_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/container.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Renderers {

PLATFORM_TYPE(ContainerRenderer, IkeaPartRenderer);

void ContainerRenderer::Describe(Type<ContainerRenderer>& type) {
    type.Field("idleSequenceTemplate", &ContainerRenderer::idleSequenceTemplate)
        .Field("inSequenceTemplate", &ContainerRenderer::inSequenceTemplate)
        .Field("currentCount", &ContainerRenderer::currentCount)
        .Field("takePieceAudio", &ContainerRenderer::takePieceAudio)
        .Field("putPieceAudio", &ContainerRenderer::putPieceAudio)
        .Operation("SetCount", &ContainerRenderer::SetCount);
}

int ContainerRenderer::count() const {
    return part<Parts::Container>().count();
}

// Each '#' is replaced, so "in_#" with a count of 3 gives "in_3". The loop ends because a number's
// text holds no '#'.
std::string ContainerRenderer::Format(std::string sequenceTemplate) const {
    for (std::size_t at = 0; (at = sequenceTemplate.find('#')) != std::string::npos;) {
        sequenceTemplate.replace(at, 1, std::to_string(count()));
    }
    return sequenceTemplate;
}

void ContainerRenderer::SetCount(bool immediate) {
    if (immediate) currentCount = count();
    Start(ShowCount(immediate));
}

// Say the count goes from 2 to 3 and run 1 waits on the arrival clip. If it then reaches 4, run 2
// raises the serial, and run 1 wakes, sees 1 against 2 and leaves. It must not touch currentCount
// or the interacting flag, which run 2 still needs.
Routine ContainerRenderer::ShowCount(bool immediate) {
    ikeaPart->interacting = true;
    const int run = ++serial;
    const std::string arrival = Format(inSequenceTemplate);
    if (!immediate && !arrival.empty() && currentCount < count()) {
        PlayIfSet(putPieceAudio);
        co_await clipRef->PlaySeqDo(arrival);
    }
    if (run != serial) co_return;  // the newer run finishes the work

    // The comparison needs the old currentCount, so it has to come before the update.
    if (!immediate && count() < currentCount) PlayIfSet(takePieceAudio);
    currentCount = count();
    clipRef->SetSequence(Format(idleSequenceTemplate));
    ikeaPart->interacting = false;
}

}  // namespace Vesk::MiniGames::Ikea::Renderers
