/*
 * Declares a clip reference that has no picture of its own and overrides the clip interface by
 * forwarding to a list of others.
 */
#pragma once

#include "framework/presentation/clips/clip_ref.h"

namespace Tarnwick::ClipRefs {

/// Stands for several clips: all take its commands, and the first answers its questions. Hiding moves only the first
/// member's node, so the others belong below that.
class MultiClipRef : public ClipRef {
public:
    static void Describe(Type<MultiClipRef>& type);

    // The order matters: the front entry answers for the group and provides its node. Put the clip
    // whose timing and names should count there.
    std::vector<Ref<ClipRef>> clipRefs;

    // Null when the list is empty, so callers must test it or know that there is a member.
    Ref<ClipRef> clipRef0() const { return clipRefs.empty() ? nullptr : clipRefs.front(); }

    Node* movieClipGo() const override;
    void SetLayer(int order) override;
    void UpdateFlimmer() override;

    using ClipRef::SetSequence;
    // Without the using line above, this override would hide the base's other overloads, such as
    // the one that also takes a wrap mode.
    void SetSequence(std::string_view sequence, bool play = true) override;
    void SetWrapMode(WrapMode mode) override;
    void Play() override;
    void Pause() override;
    void GotoAndPlay(unsigned frame) override;
    void GotoAndStop(unsigned frame) override;
    void OnUpdate(float seconds) override;

    // True only if all members play, whereas the frame and sequence getters below speak for the
    // first alone.
    bool isPlaying() const override;
    float clipDuration() const override;
    const PuppetSequence* GetSequence(std::string_view name) const override;
    std::vector<std::string> SequenceNames() const override;
    std::string currentSequenceName() const override;
    unsigned currentSequenceIndex() const override;
    unsigned currentSequenceStartFrame() const override;
    unsigned currentSequenceEndFrame() const override;
    unsigned currentFrameNumber() const override;

    bool perfectTiming() const override;
    void setPerfectTiming(bool value) override;
    unsigned assetFPS() const override;
    unsigned targetFPS() const override;
    void setTargetFPS(unsigned rate) override;
    float targetSPF() const override;
    float stopWatch() const override;
    void setStopWatch(float seconds) override;
    float storedTime() const override;
    void setStoredTime(float seconds) override;

    bool isBaked() const override;
    bool isNormal() const override;
    bool nullMovieClip() const override;
    bool nullAsset() const override;
    int timelineID() const override;
    bool noMesh() const override;
    bool visible() const override;
    bool rendererVisible() const override;
    bool isAwake() const override;

    // Holds the first member's state only; what sets the others apart is not saved.
    Json ToDict() const override;
    void FromDict(const Json& record) override;
};

}  // namespace Tarnwick::ClipRefs
