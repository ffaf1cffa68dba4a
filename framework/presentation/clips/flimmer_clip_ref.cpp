/*
 * Carries out a clip reference's commands and questions on one puppet, held in `flimmerClip`.
 * Nearly all of them go through `movieClip()`, which returns the held puppet or else searches the
 * children again, making a puppet if a design is given. Commands that should keep the clip running
 * go through `Commanded()`, whose time stamp `isAwake()` reads at each physics step. OnLoaded
 * finds the puppet and checks its default sequence, OnCreate hands it the settings, and
 * OnFirstFrame starts or pauses it and listens to its frame events.
 */
#include "framework/presentation/clips/flimmer_clip_ref.h"

#include <utility>

#include "platform/clips/puppet.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::ClipRefs {
namespace {

// How long a clip that is not visible stays awake after its last command.
constexpr double kAwakeSeconds = 1;
// Stands in a saved record for a puppet without a design. FromDict then leaves sequence, frame and
// play state alone.
constexpr const char* kNoSequence = "_null_";

// Every mode other than Loop plays once.
Puppet::Wrap ToWrap(WrapMode mode) {
    return mode == WrapMode::Loop ? Puppet::Wrap::Loop : Puppet::Wrap::Once;
}

/// Under a scaled parent the hidden depth comes back from the world a hair short, and must still count as hidden.
void RestoreDepth(Node& clipNode, float worldDepth) {
    const Vec3 position = clipNode.position();
    clipNode.setPosition({position.x, position.y, worldDepth});
    // Within one unit of the hidden depth the whole local position is replaced, x and y included,
    // so the clip is back at exactly OFFSCREEN.
    if (std::abs(clipNode.localPosition().z - ClipRef::OFF_SCREEN_POINT_VALUE) < 1) {
        clipNode.setLocalPosition(ClipRef::OFFSCREEN);
    }
}

}  // namespace

PLATFORM_TYPE(FlimmerClipRef, ClipRef);

void FlimmerClipRef::Describe(Type<FlimmerClipRef>& type) {
    type.Field("puppet", &FlimmerClipRef::puppet)
        .Field("baked", &FlimmerClipRef::baked)
        .Field("actualSequences", &FlimmerClipRef::actualSequences)
        .Field("playOnStart", &FlimmerClipRef::playOnStart)
        .Field("flimmerClip", &FlimmerClipRef::flimmerClip)
        .Field("hasIndividualMaterial", &FlimmerClipRef::hasIndividualMaterial)
        .Field("preloadedResource", &FlimmerClipRef::preloadedResource)
        .ShortForm("puppet")
        .Operation("setUnsync", &FlimmerClipRef::setUnsync)
        .Operation("LoadFlimmerGO", &FlimmerClipRef::LoadFlimmerGO);
}

bool FlimmerClipRef::DefaultToLoop(std::string_view name) {
    return PuppetSequence::LoopsByName(name);
}

// Finding the puppet

Puppet* FlimmerClipRef::movieClip() const {
    if (flimmerClip) {
        hadClip = true;
        return flimmerClip;
    }
    // The exchange clears the flag, so the warning comes once for each puppet lost. The error
    // below comes at every call that finds none.
    if (std::exchange(hadClip, false)) Log::Warning("Probably replaced Flimmer");
    LoadFlimmer();
    if (!flimmerClip) Log::Error("Missing Flimmer Clip in Ref {}", name());
    return flimmerClip;
}

void FlimmerClipRef::setMovieClip(Puppet* clip) {
    flimmerClip = clip;
}

void FlimmerClipRef::LoadFlimmer() const {
    // Not one on this node: showing that would put the node itself back on its parent's origin.
    flimmerClip = nullptr;
    // The first match wins, though the loop runs on. With a design, only direct children whose
    // puppet has that same design count; without one, a puppet deeper down will do, even an
    // inactive one.
    for (const Node* child : node().children()) {
        // With a design of its own, this reference leaves the puppets of other props below it alone.
        auto* found = puppet ? child->Get<Puppet>() : child->FindBelow<Puppet>(Search::IncludeInactive);
        if (!flimmerClip && found && (!puppet || found->design == puppet)) flimmerClip = found;
    }
    if (!flimmerClip && puppet) MakePuppet();
    // A puppet found or made anew does not know this reference yet, so it is linked up here each
    // time.
    if (flimmerClip) SetCustomResourceDelegate();
}

void FlimmerClipRef::LoadFlimmerGO() {
    LoadFlimmer();
    SetGOLayer(node().layer());
}

void FlimmerClipRef::MakePuppet() const {
    auto made = std::make_unique<Puppet>();
    made->design = puppet;
    made->baked = baked;
    // The address is taken before ownership moves to the child node, because `made` is empty after
    // that.
    flimmerClip = made.get();

    Node& child = Scenes::CreateNode("Puppet", &node());
    child.setLayer(node().layer());
    child.Add(std::move(made));
}

void FlimmerClipRef::SetCustomResourceDelegate() const {
    // LoadFlimmer calls back here only once it holds a puppet, so the two cannot call each other
    // endlessly.
    if (!flimmerClip) return LoadFlimmer();
    flimmerClip->textureSource = const_cast<FlimmerClipRef*>(this);
    // The source must be set before the reload, or the reload would still see the former one.
    flimmerClip->Reload();
}

Asset<PuppetTextures> FlimmerClipRef::GetCustomResource(std::string_view) const {
    // One sheet answers for every name.
    return preloadedResource;
}

Puppet* FlimmerClipRef::Commanded() {
    // The stamp comes before the search, so a command counts as recent even when there is no
    // puppet.
    lastPlay = Time::Moment::Now();
    return movieClip();
}

Puppet* FlimmerClipRef::bakedClip() const {
    return isBaked() ? movieClip() : nullptr;
}

Puppet* FlimmerClipRef::normalClip() const {
    return isNormal() ? movieClip() : nullptr;
}

// Commands. Without a puppet they do nothing.

void FlimmerClipRef::SetLayer(int order) {
    // Kept even without a puppet, so that UpdateFlimmer can apply it to one that turns up later.
    sortingLayer = order;
    if (Puppet* clip = Commanded()) clip->sortingOrder = order;
}

// Pushes the stored order, wrap mode, layer and default sequence onto the puppet. The sequence is
// set without playing, which leaves the start to OnFirstFrame.
void FlimmerClipRef::UpdateFlimmer() {
    Puppet* clip = movieClip();
    if (!clip) return;
    SetLayer(sortingLayer);
    clip->wrap = ToWrap(wrapMode);
    clip->node().setLayer(node().layer());
    clip->SetSequence(defaultSequence, false);
}

void FlimmerClipRef::SetWrapMode(WrapMode mode) {
    wrapMode = mode;
    // Goes through `movieClip()` and not `Commanded()`, so a change of mode does not keep an
    // unseen clip awake. The same holds for Pause and the timing setters.
    if (Puppet* clip = movieClip()) clip->setWrap(ToWrap(mode));
}

void FlimmerClipRef::SetSequence(std::string_view sequence, bool play) {
    if (Puppet* clip = Commanded()) clip->SetSequence(sequence, play);
}

void FlimmerClipRef::Play() {
    if (Puppet* clip = Commanded()) clip->Play();
}

void FlimmerClipRef::Pause() {
    if (Puppet* clip = movieClip()) clip->Pause();
}

void FlimmerClipRef::GotoAndPlay(unsigned frame) {
    if (Puppet* clip = Commanded()) clip->GotoAndPlay(frame);
}

void FlimmerClipRef::GotoAndStop(unsigned frame) {
    if (Puppet* clip = Commanded()) clip->GotoAndStop(frame);
}

void FlimmerClipRef::OnUpdate(float seconds) {
    // Stepping by hand counts as a command, so a clip stepped at least once a second stays awake
    // unless it is frozen.
    if (Puppet* clip = Commanded()) clip->Step(seconds);
}

void FlimmerClipRef::setPerfectTiming(bool value) {
    if (Puppet* clip = movieClip()) clip->perfectTiming = value;
}

void FlimmerClipRef::setTargetFPS(unsigned rate) {
    if (Puppet* clip = movieClip()) clip->setFrameRate(rate);
}

void FlimmerClipRef::setStopWatch(float seconds) {
    if (Puppet* clip = movieClip()) clip->stopWatch = seconds;
}

void FlimmerClipRef::setStoredTime(float seconds) {
    if (Puppet* clip = movieClip()) clip->storedTime = seconds;
}

void FlimmerClipRef::setUnsync(bool unsync) {
    // A puppet that is not baked is left as it is.
    if (Puppet* clip = bakedClip()) clip->setUnsync(unsync);
}

void FlimmerClipRef::SetColor(Color color) {
    if (Puppet* clip = movieClip()) clip->setTint(color);
}

void FlimmerClipRef::Refresh() {
    if (Puppet* clip = movieClip()) clip->Invalidate();
}

void FlimmerClipRef::SetGOLayer(Node& top, int layer) {
    top.setLayer(layer);
    // Reaches every node below, including those that do not belong to the puppet.
    for (Node* child : top.children()) SetGOLayer(*child, layer);
}

void FlimmerClipRef::SetLoopingAudioEvent(std::string_view eventName) {
    sonikEventName = std::string(eventName);
    // An empty name also stops the event; a new name starts nothing here.
    if (eventName.empty()) StopSonikEvent();
}

// Questions

Node* FlimmerClipRef::movieClipGo() const {
    Puppet* clip = movieClip();
    return clip ? &clip->node() : nullptr;
}

const PuppetSequence* FlimmerClipRef::currentSequence() const {
    const Puppet* clip = movieClip();
    // The design is tested first because a puppet without one has no sequence to refer to. On
    // null, the name getter answers an empty string and the start and end frame getters answer 0.
    return clip && clip->design ? &clip->currentSequence() : nullptr;
}

std::span<const PuppetSequence> FlimmerClipRef::sequences() const {
    const Puppet* clip = movieClip();
    return clip ? clip->sequences() : std::span<const PuppetSequence>();
}

const PuppetSequence* FlimmerClipRef::GetSequence(std::string_view name) const {
    const Puppet* clip = movieClip();
    return clip ? clip->FindSequence(name) : nullptr;
}

bool FlimmerClipRef::isPlaying() const {
    const Puppet* clip = movieClip();
    return clip && clip->isPlaying();
}

float FlimmerClipRef::clipDuration() const {
    const Puppet* clip = movieClip();
    return clip ? clip->duration() : 0;
}

unsigned FlimmerClipRef::currentSequenceIndex() const {
    const Puppet* clip = movieClip();
    return clip ? clip->sequenceIndex() : 0;
}

unsigned FlimmerClipRef::currentFrameNumber() const {
    const Puppet* clip = movieClip();
    return clip ? clip->frame() : 0;
}

bool FlimmerClipRef::perfectTiming() const {
    const Puppet* clip = movieClip();
    return clip && clip->perfectTiming;
}

unsigned FlimmerClipRef::targetFPS() const {
    const Puppet* clip = movieClip();
    return clip ? clip->frameRate() : PuppetDesign::kUsualRate;
}

float FlimmerClipRef::stopWatch() const {
    const Puppet* clip = movieClip();
    return clip ? clip->stopWatch : 0;
}

float FlimmerClipRef::storedTime() const {
    const Puppet* clip = movieClip();
    return clip ? clip->storedTime : 0;
}

bool FlimmerClipRef::isBaked() const {
    const Puppet* clip = movieClip();
    return clip && clip->baked;
}

bool FlimmerClipRef::isNormal() const {
    const Puppet* clip = movieClip();
    return clip && !clip->baked;
}

bool FlimmerClipRef::nullAsset() const {
    const Puppet* clip = movieClip();
    return !clip || !clip->design;
}

bool FlimmerClipRef::visible() const {
    const Puppet* clip = movieClip();
    return clip && clip->activeAndEnabled() && !clip->hidden;
}

bool FlimmerClipRef::rendererVisible() const {
    const Puppet* clip = movieClip();
    // Without a puppet this is true, unlike `visible()`, and so `isAwake()` is true as well.
    return !clip || clip->isVisible();
}

std::string FlimmerClipRef::currentSequenceName() const {
    const PuppetSequence* sequence = currentSequence();
    return sequence ? sequence->name : "";
}

unsigned FlimmerClipRef::currentSequenceStartFrame() const {
    const PuppetSequence* sequence = currentSequence();
    return sequence ? sequence->startFrame : 0;
}

unsigned FlimmerClipRef::currentSequenceEndFrame() const {
    const PuppetSequence* sequence = currentSequence();
    return sequence ? sequence->endFrame : 0;
}

std::vector<std::string> FlimmerClipRef::SequenceNames() const {
    if (nullMovieClip()) return {};
    // A list set on this reference replaces the puppet's own and is not checked against it.
    if (!actualSequences.empty()) return actualSequences;
    std::vector<std::string> names;
    for (const PuppetSequence& sequence : sequences()) names.push_back(sequence.name);
    return names;
}

unsigned FlimmerClipRef::assetFPS() const {
    // `nullAsset()` has just gone through `movieClip()`, so both `flimmerClip` and its design are
    // set here.
    if (!nullAsset()) return flimmerClip->design->framesPerSecond;
    Log::Error("Missing asset {}", name());
    return PuppetDesign::kUsualRate;
}

float FlimmerClipRef::targetSPF() const {
    // A rate of 25 frames per second gives 0.04 seconds per frame.
    return 1.0f / static_cast<float>(targetFPS());
}

bool FlimmerClipRef::nullMovieClip() const {
    return movieClip() == nullptr;
}

int FlimmerClipRef::timelineID() const {
    return 0;  // a design holds one run of frames
}

bool FlimmerClipRef::noMesh() const {
    // Without a puppet `isBaked()` is false, so this is false too, although `nullAsset()` is true.
    return isBaked() && nullAsset();
}

bool FlimmerClipRef::isAwake() const {
    // An unseen clip commanded 0.4 seconds ago is awake, and after a full second it no longer is.
    // Freezing cancels only that grace time: a clip whose renderer is visible stays awake even
    // when frozen.
    return (!freeze && Time::SecondsSince(lastPlay) < kAwakeSeconds) || rendererVisible();
}

// Saving

Json FlimmerClipRef::ToDict() const {
    const Puppet* clip = movieClip();
    // This short record is enough, because FromDict stops after reading an inactive "a".
    if (!clip) return Json::Map({{"a", false}});
    const Node& clipNode = clip->node();
    const Vec3 position = clipNode.position();
    return Json::Map({{"a", clipNode.active()},
                      {"s", currentSequence() ? currentSequenceName() : kNoSequence},
                      {"l", EnumName(clip->wrap)},
                      {"i", clip->isPlaying()},
                      {"x", position.x},
                      {"y", position.y},
                      {"z", position.z},
                      {"f", static_cast<std::int64_t>(clip->frame())},
                      {"la", clip->sortingOrder},
                      {"gl", clipNode.layer()}});
}

void FlimmerClipRef::FromDict(const Json& record) {
    Puppet* clip = Commanded();
    if (!clip) return;
    Node& clipNode = clip->node();
    // The active state comes first. An inactive clip takes nothing else from the record and keeps
    // its former sequence, frame and depth.
    clipNode.SetActive(record.At("a").AsBool());
    if (!clipNode.active()) return;

    const Json& sequence = record.At("s");
    if (!sequence.isNull() && sequence.ToText() != kNoSequence) {
        // Set without playing, so that the one call below decides both the frame and whether the
        // clip runs.
        clip->SetSequence(sequence.ToText(), false);
        const auto frame = static_cast<unsigned>(record.At("f").AsInt64());
        record.At("i").AsBool() ? clip->GotoAndPlay(frame) : clip->GotoAndStop(frame);
    }
    // ToDict writes the enumerator's name, so renaming a value of Puppet::Wrap makes records saved
    // earlier fail here.
    const auto wrap = ParseEnum<Puppet::Wrap>(record.At("l").ToText());
    if (!wrap) throw JsonError("unknown wrap mode " + record.At("l").ToText());
    clip->wrap = *wrap;

    // Only the depth is restored. The saved x and y are not read, and the clip keeps its present
    // ones.
    RestoreDepth(clipNode, record.At("z").AsFloat());
    // A record without "la" leaves the order as it is.
    if (const Json* order = record.Find("la")) SetLayer(order->AsInt());
    SetGOLayer(record.At("gl").AsInt());
}

// Life

void FlimmerClipRef::OnLoaded() {
    if (!flimmerClip) LoadFlimmer();
    // A misspelt default sequence is thrown out at loading, before anything plays. An empty name
    // or a missing puppet passes.
    if (flimmerClip && !defaultSequence.empty() && !GetSequence(defaultSequence)) {
        throw ContentError("unknown sequence '" + defaultSequence + "'");
    }
}

void FlimmerClipRef::OnCreate() {
    SetCustomResourceDelegate();
    if (!flimmerClip) return Log::Error("Missing Flimmer : {}", name());

    flimmerClip->alwaysRender = alwaysRender;
    flimmerClip->playOnStart = playOnStart;
    flimmerClip->individualMaterial = hasIndividualMaterial;
    // A puppet that is already running must be stopped here, since `playOnStart` was only now
    // handed to it.
    if (!playOnStart && isPlaying()) flimmerClip->Stop();
    SetGOLayer(node().layer());
    if (hideOnStart) Hide();
    UpdateFlimmer();
}

void FlimmerClipRef::OnFirstFrame() {
    // Tests the held puppet directly, so one already reported missing in OnCreate is not searched
    // for and logged again.
    if (!flimmerClip) return;
    playOnStart ? Play() : Pause();
    flimmerClip->ignoreTimeScale = false;
    // Only a baked puppet is listened to, so for a normal one the two handlers below are not
    // called from here.
    if (!isBaked()) return;
    flimmerClip->onFirstFrame.AddOnce(this, &FlimmerClipRef::OnFirstSequenceFrame);
    flimmerClip->onFrameChange.AddOnce(this, &FlimmerClipRef::OnUpdateFrame);
}

void FlimmerClipRef::OnPhysicsStep() {
    // Testing `flimmerClip` first keeps a reference without a puppet from searching and logging at
    // every physics step.
    if (flimmerClip && isBaked()) flimmerClip->awake = isAwake();
}

void FlimmerClipRef::OnDestroy() {
    preloadedResource = nullptr;
    // Uses the held puppet, because `movieClip()` could search for a lost one or even make a new
    // child during destruction.
    if (flimmerClip) flimmerClip->Clear();
}

void FlimmerClipRef::OnFirstSequenceFrame() {
    onFirstFrameFlimmer(*this);
    // Listeners are told whether or not the clip can be seen, but the sound is started only for a
    // visible one.
    if (rendererVisible()) PlaySonikEvent();
}

void FlimmerClipRef::OnUpdateFrame() {
    onUpdateFlimmer(*this);
}

}  // namespace Tarnwick::ClipRefs
