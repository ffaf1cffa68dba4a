/*
 * The parts of a clip handle that do not depend on the kind of clip are built here on the virtual
 * methods of ClipRef. Hiding and pausing each stop the clip and remember in a flag of their own
 * whether it was playing, so that undoing one does not rely on the other's record. The sound is
 * kept apart from both and has its own flag, audioPlaying.
 */
#include "framework/presentation/clips/clip_ref.h"

#include "framework/core/utils/scene_tools.h"
#include "platform/audio/sounds.h"
#include "platform/scene/type.h"

namespace Tarnwick::ClipRefs {

PLATFORM_TYPE(ClipRef, Component);

void ClipRef::Describe(Type<ClipRef>& type) {
    type.Field("isSavable", &ClipRef::isSavable)
        .Field("alwaysRender", &ClipRef::alwaysRender)
        .Field("onUpdateFlimmer", &ClipRef::onUpdateFlimmer)
        .Field("onFirstFrameFlimmer", &ClipRef::onFirstFrameFlimmer)
        .Field("hideOnStart", &ClipRef::hideOnStart)
        .Field("defaultLayer", &ClipRef::defaultLayer)
        .Field("sortingLayer", &ClipRef::sortingLayer)
        .Field("order", &ClipRef::sortingLayer)
        .Field("wrapMode", &ClipRef::wrapMode)
        .Field("defaultSequence", &ClipRef::defaultSequence)
        .Field("lowPriority", &ClipRef::lowPriority)
        .Field("sonikEventName", &ClipRef::sonikEventName)
        .Field("audioStopMode", &ClipRef::audioStopMode)
        .Operation("Show", &ClipRef::Show)
        .Operation("Hide", &ClipRef::Hide)
        .Operation("Play", &ClipRef::Play)
        .Operation("Pause", &ClipRef::Pause)
        .Operation("SetLayer", &ClipRef::SetLayer)
        .Operation("SetWrapMode", &ClipRef::SetWrapMode)
        .Operation("SetSequence", [](ClipRef& clip, std::string_view name) { clip.SetSequence(name); })
        .Operation("ResetFlimmerLocalPosition", &ClipRef::ResetFlimmerLocalPosition)
        .Operation("CopyToFlimmer", &ClipRef::CopyToFlimmer);
}

bool ClipRef::IsOffScreen() const {
    const Node* clipNode = movieClipGo();
    // A clip without a node counts as hidden. The size of the depth is compared, so 100000 in
    // either direction is off screen.
    return !clipNode || std::abs(clipNode->localPosition().z) >= OFF_SCREEN_POINT_VALUE_SIZE;
}

void ClipRef::SetOffScreen() {
    if (Node* clipNode = movieClipGo()) clipNode->setLocalPosition(OFFSCREEN);
}

void ClipRef::SetOnScreen() {
    if (Node* clipNode = movieClipGo()) clipNode->setLocalPosition({});
}

void ClipRef::ResetFlimmerLocalPosition() {
    SetOnScreen();
}

void ClipRef::Hide() {
    SetOffScreen();
    // The state must be read before Pause, or Show would never find anything to resume.
    wasPlaying = isPlaying();
    Pause();
}

void ClipRef::Show() {
    SetOnScreen();
    if (wasPlaying && !isPlaying()) Play();
}

void ClipRef::SetSequence(std::string_view sequence, bool play, WrapMode mode) {
    // The mode goes first, so that the sequence already starts under it.
    SetWrapMode(mode);
    SetSequence(sequence, play);
}

Routine ClipRef::PlaySeqDo(std::string sequence) {
    SetSequence(sequence, true, WrapMode::Once);
    // The duration is that of the current sequence, so it can only be asked for after the switch.
    // The name is a string by value because a coroutine may outlive the text its caller passed.
    co_await Seconds(clipDuration());
}

void ClipRef::SetPause(bool value) {
    // A repeated pause finds the clip stopped and leaves the flag as it is, so the clip still
    // resumes when the pause ends.
    if (value && isPlaying()) {
        wasPlayingPause = true;
        Pause();
    } else if (!value && wasPlayingPause) {
        Play();
        wasPlayingPause = false;
    }
}

bool ClipRef::atLastFrame() const {
    // The end frame is one past the last: with an end of 30 this holds from frame 29 on. The casts
    // matter for an end of 0, where an unsigned 0 - 1 would wrap to a huge number that no frame
    // reaches.
    return static_cast<int>(currentFrameNumber()) >= static_cast<int>(currentSequenceEndFrame()) - 1;
}

void ClipRef::PlaySonikEvent() {
    // The old sound is stopped before the name is checked, so a clip whose name has been emptied
    // also falls silent.
    if (audioPlaying) StopSonikEvent();
    if (sonikEventName.empty()) return;
    sonikEventInstance = Sounds::Create(sonikEventName);
    sonikEventInstance.Start();
    audioPlaying = true;
}

void ClipRef::StopSonikEvent() {
    audioPlaying = false;
    EndSound(sonikEventInstance, audioStopMode);
}

std::string ClipRef::GetKey() const {
    return Utils::GeneralHelper::GetPath(node());
}

}  // namespace Tarnwick::ClipRefs
