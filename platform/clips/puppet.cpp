// A puppet's playing. What it looks like is in puppet_picture.cpp.

#include "platform/clips/puppet.h"

#include <utility>

#include "platform/math/random.h"
#include "platform/scene/roster.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

// Moves on the puppets of the roster, which `OnEnable` joins and `OnDisable` leaves. Driven ones
// are passed over, or they would advance twice in a frame.
struct Puppets {
    Puppets() {
        Engine::on(Phase::Clips).Add([] {
            Roster<Puppet>::ForEach([](Puppet& puppet) {
                if (!puppet.driven) puppet.Advance(puppet.ignoreTimeScale ? Time::unscaledDelta() : Time::delta());
            });
        });
    }
};

}  // namespace

PLATFORM_SERVICE(Puppets);
PLATFORM_TYPE(Puppet, Renderer);

void Puppet::Describe(Type<Puppet>& type) {
    type.Field("design", &Puppet::design)
        .Field("textureSource", &Puppet::textureSource)
        .Field("sequence", &Puppet::sequence)
        .Field("playOnStart", &Puppet::playOnStart)
        .Field("wrap", &Puppet::wrap)
        .Field("flipped", &Puppet::flipped)
        .Field("ignoreTimeScale", &Puppet::ignoreTimeScale)
        .Field("baked", &Puppet::baked)
        .Field("individualMaterial", &Puppet::individualMaterial)
        .Field("unsync", &Puppet::unsynced)
        .Field("onStop", &Puppet::onStop)
        .ShortForm("design")
        .Operation("Play", &Puppet::Play)
        .Operation("Pause", &Puppet::Pause)
        .Operation("Stop", &Puppet::Stop)
        .Operation("SetSequence", [](Puppet& puppet, std::string_view name) { puppet.SetSequence(name); });
}

std::span<const PuppetSequence> Puppet::sequences() const {
    return design ? design->sequences : std::span<const PuppetSequence>();
}

const PuppetSequence* Puppet::FindSequence(std::string_view name) const {
    return design ? design->FindSequence(name) : nullptr;
}

const PuppetSequence& Puppet::currentSequence() const {
    // An empty sequence spares callers a null check while nothing is chosen.
    static const PuppetSequence kNone;
    return current ? *current : kNone;
}

unsigned Puppet::sequenceIndex() const {
    const auto all = sequences();
    const auto found = std::ranges::find(all, currentSequence().name, &PuppetSequence::name);
    // Also 0 for a sequence outside the list, such as "Default" beside written ones.
    return found == all.end() ? 0 : static_cast<unsigned>(found - all.begin());
}

void Puppet::SetSequence(std::string_view name, bool play) {
    const PuppetSequence* chosen = FindSequence(name);
    if (!chosen) return;
    // `Reload` picks a starting sequence by calling back here. By then `loaded` equals `design`,
    // so it goes no deeper, and the choice below replaces that one.
    if (loaded != design) Reload();
    current = chosen;
    storedTime = 0;
    // A `setWrap` made since the last `Advance` holds for this sequence; taking the mark away
    // keeps it from reaching the next one.
    onceOnly = std::exchange(wrapJustSet, false) && wrap == Wrap::Once;
    Seek(chosen->startFrame, play);
    ShiftPhase();
}

void Puppet::setWrap(Wrap mode) {
    wrap = mode;
    onceOnly = mode == Wrap::Once;
    wrapJustSet = true;
}

bool Puppet::looping() const {
    // The field `wrap` alone does not stop a sequence that loops by itself; `onceOnly`, which
    // `setWrap` sets, does.
    return wrap == Wrap::Loop || (currentSequence().loops && !onceOnly);
}

void Puppet::setUnsync(bool unsync) {
    unsynced = unsync;
    ShiftPhase();
}

void Puppet::ShiftPhase() {
    const PuppetSequence& shown = currentSequence();
    // A sequence that plays once keeps its start, and an empty one has no frame to choose.
    if (!unsynced || !looping() || shown.frames() == 0) return;
    Seek(shown.startFrame + static_cast<unsigned>(Random::shared().Range(0, static_cast<int>(shown.frames()))),
         playing);
}

void Puppet::Play() {
    const PuppetSequence& shown = currentSequence();
    // `passBegins` lets a sequence start whose first frame is also its last. Once that has been
    // played, the mark is gone and it stays ended.
    playing = playing || looping() || frame_ < shown.endFrame || passBegins;
}

void Puppet::GotoAndPlay(unsigned frame) {
    Seek(frame, true);
}

void Puppet::GotoAndStop(unsigned frame) {
    Seek(frame, false);
}

void Puppet::Seek(unsigned frame, bool play) {
    const PuppetSequence& shown = currentSequence();
    frame_ = std::clamp(frame, shown.startFrame, shown.endFrame);
    playing = play;
    passBegins = frame_ == shown.startFrame;
    stopWatch = 0;
    // Lets `Advance` hold this frame for the rest of the engine's frame when `perfectTiming` is
    // set.
    soughtInFrame = Time::frameCount();
    stale = true;
    MovePartNodes();
}

float Puppet::duration() const {
    return static_cast<float>(currentSequence().frames()) * secondsPerFrame();
}

unsigned Puppet::frameRate() const {
    if (frameRate_ > 0) return frameRate_;
    return design ? design->framesPerSecond : PuppetDesign::kUsualRate;
}

void Puppet::Advance(float seconds) {
    wrapJustSet = false;
    if (blendLeft > 0) {
        blendLeft -= seconds;
        stale = true;
    }
    // A step of 0 still runs, so that `onFirstFrame` is raised for a pass that has just begun.
    if (playing) Step(perfectTiming && soughtInFrame == Time::frameCount() ? 0 : seconds);
    MovePartNodes();
}

void Puppet::Step(float seconds) {
    constexpr float kSlack = 1e-3f;  // of a frame, so that n frames' time is n frames whatever the rounding
    const PuppetSequence& shown = currentSequence();
    storedTime += seconds;
    // Negative time lowers `storedTime` but never moves the frames back.
    stopWatch += std::max(seconds, 0.0f);
    // At 25 frames a second, 0.1 s makes 2 steps and leaves 0.02 s. 0.03999 s counts as a whole
    // frame thanks to the slack, and the remainder, then just below zero, is raised to 0.
    const auto steps = static_cast<unsigned>(stopWatch / secondsPerFrame() + kSlack);
    stopWatch = std::max(0.0f, stopWatch - static_cast<float>(steps) * secondsPerFrame());
    stale = true;

    const unsigned before = frame_;
    bool newPass = std::exchange(passBegins, false);
    bool ended = false;
    frame_ += steps;
    if (frame_ >= shown.endFrame && looping() && shown.frames() > 0) {
        // Keeps the overshoot: with a start at 10 and 5 frames, 17 becomes 12.
        frame_ = shown.startFrame + (frame_ - shown.startFrame) % shown.frames();
        newPass = true;
    } else if (frame_ >= shown.endFrame) {
        frame_ = shown.endFrame;
        // Only a puppet that was playing reports its end, so stepping a stopped one further does
        // not raise `onStop` again.
        ended = !looping() && std::exchange(playing, false);
    }

    // Events come last, when all state is settled, so a handler may choose another sequence or
    // frame without having it overwritten.
    if (frame_ != before) onFrameChange();
    if (newPass) onFirstFrame();
    if (ended) onStop();
}

void Puppet::OnLoaded() {
    if (design && !sequence.empty() && !FindSequence(sequence))
        throw ContentError("unknown sequence '" + sequence + "'");
    if (loaded != design) Reload();
}

void Puppet::OnCreate() {
    if (loaded != design) Reload();
    // Called for its effect: it creates the part nodes of a puppet that is not baked.
    parts();
}

void Puppet::OnEnable() {
    Renderer::OnEnable();
    Roster<Puppet>::Join(*this);
}

void Puppet::OnDisable() {
    Renderer::OnDisable();
    Roster<Puppet>::Leave(*this);
}

}  // namespace Platform
