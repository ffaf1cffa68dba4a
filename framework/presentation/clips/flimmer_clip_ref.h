#pragma once

#include <span>

#include "framework/presentation/clips/clip_ref.h"
#include "platform/clips/puppet_textures.h"

namespace Platform {
class Puppet;
class PuppetDesign;
}  // namespace Platform

namespace Tarnwick::ClipRefs {

/// The clip reference over one puppet, which lives on a child node. Given a design, it makes that child itself.
class FlimmerClipRef : public ClipRef, public IPuppetTextureSource {
public:
    static void Describe(Type<FlimmerClipRef>& type);
    /// Whether a sequence of this name loops unless it is told otherwise.
    static bool DefaultToLoop(std::string_view name);

    /// For the puppet that this reference makes when there is none below it.
    Asset<PuppetDesign> puppet;
    bool baked = true;
    /// The sequences on offer; empty for all that the puppet has.
    std::vector<std::string> actualSequences;
    bool playOnStart = true;
    mutable Ref<Puppet> flimmerClip;
    bool hasIndividualMaterial = false;
    Asset<PuppetTextures> preloadedResource;
    /// When the clip was last commanded.
    Time::Moment lastPlay;

    /// Looks for the puppet again when it has been lost; null, and an error, when there is none.
    Puppet* movieClip() const;
    void setMovieClip(Puppet* clip);
    Puppet* bakedClip() const;
    Puppet* normalClip() const;
    bool isEmpty() const { return !flimmerClip; }
    const PuppetSequence* currentSequence() const;
    std::span<const PuppetSequence> sequences() const;
    /// The scales that the art was baked for: always just one.
    std::vector<float> csfs() const { return {1}; }
    void setUnsync(bool unsync);

    /// Tints every clip of the same design too, unless this one has an individual material.
    void SetColor(Color color);
    void SetGOLayer(int layer) { SetGOLayer(node(), layer); }
    static void SetGOLayer(Node& top, int layer);
    void LoadFlimmer() const;
    void LoadFlimmerGO();
    /// Has the puppet work out its picture anew.
    void Refresh();
    void SetCustomResourceDelegate() const;
    Asset<PuppetTextures> GetCustomResource(std::string_view name) const override;
    void SetLoopingAudioEvent(std::string_view eventName) override;

    Node* movieClipGo() const override;
    void SetLayer(int order) override;
    void UpdateFlimmer() override;

    using ClipRef::SetSequence;
    void SetSequence(std::string_view sequence, bool play = true) override;
    void SetWrapMode(WrapMode mode) override;
    void Play() override;
    void Pause() override;
    void GotoAndPlay(unsigned frame) override;
    void GotoAndStop(unsigned frame) override;
    void OnUpdate(float seconds) override;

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

    Json ToDict() const override;
    void FromDict(const Json& record) override;

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    /// Others command their clips as they are created, and must find them set up.
    int executionOrder() const override { return -100; }

private:
    void MakePuppet() const;
    /// Stamps `lastPlay`.
    Puppet* Commanded();
    void OnFirstSequenceFrame();
    void OnUpdateFrame();

    mutable bool hadClip = false;
};

}  // namespace Tarnwick::ClipRefs
