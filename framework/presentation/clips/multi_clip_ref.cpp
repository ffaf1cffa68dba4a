/*
 * Passes each command on to all members in list order, and answers questions in one of two ways.
 * Those that need a single value, such as a frame number or a name, go to the first member.
 * Yes-or-no questions about state are mostly put to all of them, and one member is then enough to
 * decide the answer. No position or state is kept here, so the members stay in step only as long
 * as they are commanded through this class.
 */
#include "framework/presentation/clips/multi_clip_ref.h"

#include <algorithm>

#include "platform/scene/type.h"

namespace Tarnwick::ClipRefs {

PLATFORM_TYPE(MultiClipRef, ClipRef);

void MultiClipRef::Describe(Type<MultiClipRef>& type) {
    type.Field("clipRefs", &MultiClipRef::clipRefs).ShortForm("clipRefs");
}

Node* MultiClipRef::movieClipGo() const {
    // Needs at least one member, as do the other questions that go straight to `clipRef0()`.
    return &clipRef0()->node();
}

// Commands go to every member.

void MultiClipRef::SetLayer(int order) {
    // Members are used without a test, so the list must hold no null entries. An empty list makes
    // this and the other commands do nothing.
    for (const auto& member : clipRefs) member->SetLayer(order);
}

void MultiClipRef::UpdateFlimmer() {
    for (const auto& member : clipRefs) member->UpdateFlimmer();
}

void MultiClipRef::SetSequence(std::string_view sequence, bool play) {
    for (const auto& member : clipRefs) member->SetSequence(sequence, play);
}

void MultiClipRef::SetWrapMode(WrapMode mode) {
    for (const auto& member : clipRefs) member->SetWrapMode(mode);
}

void MultiClipRef::Play() {
    for (const auto& member : clipRefs) member->Play();
}

void MultiClipRef::Pause() {
    for (const auto& member : clipRefs) member->Pause();
}

void MultiClipRef::GotoAndPlay(unsigned frame) {
    for (const auto& member : clipRefs) member->GotoAndPlay(frame);
}

void MultiClipRef::GotoAndStop(unsigned frame) {
    for (const auto& member : clipRefs) member->GotoAndStop(frame);
}

void MultiClipRef::OnUpdate(float seconds) {
    for (const auto& member : clipRefs) member->OnUpdate(seconds);
}

void MultiClipRef::setPerfectTiming(bool value) {
    for (const auto& member : clipRefs) member->setPerfectTiming(value);
}

void MultiClipRef::setTargetFPS(unsigned rate) {
    for (const auto& member : clipRefs) member->setTargetFPS(rate);
}

void MultiClipRef::setStopWatch(float seconds) {
    for (const auto& member : clipRefs) member->setStopWatch(seconds);
}

void MultiClipRef::setStoredTime(float seconds) {
    for (const auto& member : clipRefs) member->setStoredTime(seconds);
}

void MultiClipRef::FromDict(const Json& record) {
    // All members get the same record, which ToDict took from the first, so each is given that
    // one's sequence, frame and depth.
    for (const auto& member : clipRefs) member->FromDict(record);
}

// The first member answers.

const PuppetSequence* MultiClipRef::GetSequence(std::string_view name) const {
    // Can be asked of an empty list, and then finds nothing.
    return clipRefs.empty() ? nullptr : clipRef0()->GetSequence(name);
}

float MultiClipRef::clipDuration() const {
    // Members of other lengths are not considered: with 2 and 3 seconds the answer is 2.
    return clipRef0()->clipDuration();
}

std::vector<std::string> MultiClipRef::SequenceNames() const {
    return clipRef0()->SequenceNames();
}

std::string MultiClipRef::currentSequenceName() const {
    return clipRef0()->currentSequenceName();
}

unsigned MultiClipRef::currentSequenceIndex() const {
    return clipRef0()->currentSequenceIndex();
}

unsigned MultiClipRef::currentSequenceStartFrame() const {
    return clipRef0()->currentSequenceStartFrame();
}

unsigned MultiClipRef::currentSequenceEndFrame() const {
    return clipRef0()->currentSequenceEndFrame();
}

unsigned MultiClipRef::currentFrameNumber() const {
    return clipRef0()->currentFrameNumber();
}

bool MultiClipRef::perfectTiming() const {
    return clipRef0()->perfectTiming();
}

unsigned MultiClipRef::assetFPS() const {
    return clipRef0()->assetFPS();
}

unsigned MultiClipRef::targetFPS() const {
    return clipRef0()->targetFPS();
}

float MultiClipRef::targetSPF() const {
    return clipRef0()->targetSPF();
}

float MultiClipRef::stopWatch() const {
    return clipRef0()->stopWatch();
}

float MultiClipRef::storedTime() const {
    return clipRef0()->storedTime();
}

bool MultiClipRef::isBaked() const {
    return clipRef0()->isBaked();
}

bool MultiClipRef::isNormal() const {
    return clipRef0()->isNormal();
}

int MultiClipRef::timelineID() const {
    return clipRef0()->timelineID();
}

Json MultiClipRef::ToDict() const {
    return clipRef0()->ToDict();
}

// All members answer together.

bool MultiClipRef::isPlaying() const {
    // One stopped member makes this false, so a wait for the end is over when the shortest clip
    // ends. An empty list counts as playing.
    return std::ranges::all_of(clipRefs, &ClipRef::isPlaying);
}

bool MultiClipRef::nullMovieClip() const {
    // One member without a clip is enough for true. An empty list gives false, here and in the
    // questions below.
    return std::ranges::any_of(clipRefs, &ClipRef::nullMovieClip);
}

bool MultiClipRef::nullAsset() const {
    return std::ranges::any_of(clipRefs, &ClipRef::nullAsset);
}

bool MultiClipRef::noMesh() const {
    return std::ranges::any_of(clipRefs, &ClipRef::noMesh);
}

bool MultiClipRef::visible() const {
    return std::ranges::any_of(clipRefs, &ClipRef::visible);
}

bool MultiClipRef::rendererVisible() const {
    return std::ranges::any_of(clipRefs, &ClipRef::rendererVisible);
}

bool MultiClipRef::isAwake() const {
    // The group counts as awake while a single member is, though each member still sleeps or wakes
    // by itself.
    return std::ranges::any_of(clipRefs, &ClipRef::isAwake);
}

}  // namespace Tarnwick::ClipRefs
