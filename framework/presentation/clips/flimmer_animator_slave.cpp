/*
 * A clip is made to show the same frame as a puppet, after the puppet has had the normal frame
 * pass to advance.
 */
#include "framework/presentation/clips/flimmer_animator_slave.h"

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/clips/puppet.h"
#include "platform/scene/type.h"

namespace Tarnwick::Flimmers {

PLATFORM_TYPE(FlimmerAnimatorSlave, Component);

void FlimmerAnimatorSlave::Describe(Type<FlimmerAnimatorSlave>& type) {
    type.Field("flimmerAnimator", &FlimmerAnimatorSlave::flimmerAnimator)
        .Field("clipRef", &FlimmerAnimatorSlave::clipRef);
}

void FlimmerAnimatorSlave::OnLateFrame() {
    constexpr std::string_view kAllFrames = "Default";
    const unsigned frame = flimmerAnimator->frame();
    // Nothing is done while the frames agree, whatever sequence the clip is in.
    if (frame == clipRef->currentFrameNumber()) return;
    // The sequence is switched before the jump, and without playing, so that GotoAndStop has the
    // last word on the frame shown.
    if (clipRef->currentSequenceName() != kAllFrames) clipRef->SetSequence(kAllFrames, false);
    clipRef->GotoAndStop(frame);
}

}  // namespace Tarnwick::Flimmers
