/*
 * Plays, holds, scrubs or hides an animated clip from timeline cues. ReadCue resolves the clip and
 * sequence and picks the cue's pace, and CreateMixer hands every cue the mixer they share. At each
 * frame a behaviour checks its gates, presents the clip, then holds a frame, plays, or seeks for a
 * preview. The mixer's lastPlay tells a behaviour whether it has just taken over, which decides
 * when to seek and when to change the sound.
 */
#include "framework/presentation/tracks/clip_ref_timeline_track.h"

#include "framework/core/settings/editor_settings.h"
#include "framework/input/controls_settings.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/clips/puppet_sequence.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"

namespace Tarnwick::Timeline::ClipRefs {

using PnC::GameEvents::GameEvent;
using Tarnwick::ClipRefs::FlimmerClipRef;
using Tarnwick::ClipRefs::WrapMode;

namespace {

// Editor sync makes even a running game scrub frame by frame, as it does when nothing is playing.
bool IsPreview() {
    const auto* settings = Settings::EditorSettings::instance();
    return !Application::current().isPlaying || (settings && settings->EditorSync());
}

// Never below 1, since ReadCue divides by it. A speed of 1.5 on a 24 fps clip gives 36; a speed of
// 0.01 rounds to 0 and becomes 1.
unsigned RateAt(float speed, const ClipRef& clip) {
    return static_cast<unsigned>(std::max(1, RoundToInt(speed * static_cast<float>(clip.assetFPS()))));
}

void ReadOptions(CueLine& line, ClipRefTimelineBehaviour& settings, const PuppetSequence* sequence) {
    // The sequence's own looping is the default, and the cue may override it either way.
    settings.loop = line.Get("loop", sequence && sequence->loops);
    settings.sync = line.Get("sync", false);
    settings.speed = line.Get("speed", 1.0f);
    settings.mustHappened = line.Get<Ref<GameEvent>>("if");
    settings.mustNotHappened = line.Get<Ref<GameEvent>>("unless");
    settings.supportedControls = line.Get<std::vector<Controls::ControlType>>("controls");
    settings.parentTransform = line.Get<Ref<Node>>("place");
    // Kept apart from the value, so that an order of 0 written in the cue differs from none at
    // all.
    settings.setLayer = line.data().Has("order");
    settings.sortingLayer = line.Get("order", 0);
    settings.sonikEventName = line.Get<SoundName>("sound");
    if (const Data hold = line.Take("hold")) {
        settings.holdFrame = hold.text() == "end" && sequence ? static_cast<int>(sequence->frames()) : hold.As<int>();
    }
}

}  // namespace

PLATFORM_TYPE(ClipRefTimelineTrack, Track);

std::vector<std::string> ClipRefTimelineTrack::SequenceNames(const ClipRef& clip) {
    std::vector<std::string> names = clip.SequenceNames();
    names.insert(names.end(), {DISABLED_SEQUENCE, CURRENT_SEQUENCE});
    return names;
}

std::unique_ptr<Cue> ClipRefTimelineTrack::ReadCue(CueLine& line) const {
    // Concealing has no sequence part: the whole subject names the clip, and the reserved name
    // sends it down the same path as playing.
    const auto subject =
        line.verb() == "play" ? line.SplitSubject() : CueLine::Dotted{line.subject(), DISABLED_SEQUENCE};
    const auto clip = line.Read<Ref<FlimmerClipRef>>(subject.node);
    if (!clip) line.data().Fail(line.verb() + " missing clipRef");
    const PuppetSequence* sequence = clip->GetSequence(subject.name);
    // The reserved names aren't looked for among the clip's own, so for them a null sequence is no
    // error, and the code below has to allow for it.
    const bool reserved = subject.name == DISABLED_SEQUENCE || subject.name == CURRENT_SEQUENCE;
    if (!sequence && !reserved) line.data().Fail("unknown sequence '" + subject.name + "'");

    auto cue = std::make_unique<ClipRefTimelineClip>();
    ClipRefTimelineBehaviour& settings = cue->settings;
    settings.clipRef = clip;
    settings.sequence = cue->displayName = subject.name;
    ReadOptions(line, settings, sequence);

    cue->target = &clip->node();
    cue->clipIn = line.Get("clipIn", 0.0);
    cue->pace = Cue::Pace::Lasting;
    // Only a sequence that plays once has a length of its own. With 48 frames at 24 fps, a speed
    // of 2 and a clipIn of 0.25, that is 48 / 48 - 0.25 = 0.75 seconds. Loops, holds and reserved
    // names last as long as the cue does.
    if (sequence && sequence->frames() > 0 && !settings.loop && settings.holdFrame < 0) {
        cue->pace = Cue::Pace::Action;
        cue->length =
            std::max(0.0, static_cast<double>(sequence->frames()) / RateAt(settings.speed, *clip) - cue->clipIn);
    }
    return cue;
}

std::unique_ptr<TrackMixer> ClipRefTimelineTrack::CreateMixer() {
    auto mixer = std::make_unique<ClipRefTimelineMixerBehaviour>();
    // The cues keep a bare pointer and use it unchecked, so the mixer has to exist before their
    // first frame and outlast their last.
    for (const auto& cue : cues) static_cast<ClipRefTimelineClip&>(*cue).settings.mixer = mixer.get();
    return mixer;
}

void ClipRefTimelineMixerBehaviour::OnFrame(const TimelineFrame&) {
    // After a gap, even the same cue counts as taking over again, and so seeks and restarts its
    // sound.
    if (!FirstWeighted()) lastPlay = nullptr;
}

// Reads the bounds of the clip's current sequence, so the right one must be selected first. With
// frames 10 to 20 and 0.04 seconds a frame, 0.5 seconds in gives an offset of 12: a loop wraps it
// to 2 and shows frame 12, while a single run is clamped to 20.
unsigned ClipRefTimelineBehaviour::GetCurrentFrame(double time, const ClipRef& clip) const {
    const auto first = static_cast<int>(clip.currentSequenceStartFrame());
    const auto last = static_cast<int>(clip.currentSequenceEndFrame());
    int offset = first == last ? 0 : FloorToInt(static_cast<float>(time - cue().start) / clip.targetSPF());
    // A sequence of one frame is left out, as its span of 0 can't be a divisor.
    if (loop && first != last) offset %= last - first;
    // The clip-in comes after the wrapping, so a loop that has one rests on its last frame for as long.
    const int skipped = RoundToInt(static_cast<float>(cue().clipIn) / clip.targetSPF());
    return static_cast<unsigned>(std::clamp(first + offset + skipped, first, last));
}

void ClipRefTimelineBehaviour::PlaySonikEvent() {
    clipRef->SetLoopingAudioEvent(sonikEventName);
}

void ClipRefTimelineBehaviour::StopSonikEvent() {
    clipRef->SetLoopingAudioEvent({});
}

void ClipRefTimelineBehaviour::OnFrame(const TimelineFrame& frame) {
    if (!clipRef || !GatesAreOpen()) return;
    const bool keepsSequence = sequence == ClipRefTimelineTrack::CURRENT_SEQUENCE;
    // Has to come before Present, which would show a clip that is meant to stay as it is.
    if (keepsSequence && clipRef->isHidden()) return;
    if (sequence == ClipRefTimelineTrack::DISABLED_SEQUENCE) return Disable();

    Present(frame);
    if (holdFrame >= 0) {
        // A hold comes first, so it looks the same in a preview as in play.
        Hold();
    } else if (!IsPreview()) {
        PlayAt(frame.time);
    } else if (!keepsSequence) {
        SelectSequence();
        clipRef->GotoAndStop(GetCurrentFrame(frame.time, *clipRef));
    }
}

bool ClipRefTimelineBehaviour::GatesAreOpen() const {
    if (!supportedControls.empty() && !Controls::ControlsSettings::S()->Supported(supportedControls)) return false;
    // Story events count only in play, so a preview shows cues whatever their conditions; the
    // check on controls applies in both.
    if (!Application::current().isPlaying) return true;
    return (!mustHappened || mustHappened->happened()) && (!mustNotHappened || !mustNotHappened->happened());
}

void ClipRefTimelineBehaviour::Disable() {
    if (clipRef->isPlaying()) clipRef->Pause();
    if (!clipRef->isHidden()) clipRef->Hide();
    StopSonikEvent();
    // Whichever cue plays next then finds another driver here and seeks. If nothing had played,
    // null does the same already.
    if (mixer->lastPlay) mixer->SetLastPlay(this);
}

void ClipRefTimelineBehaviour::Present(const TimelineFrame& frame) {
    clipRef->Show();
    if (Node* clipNode = clipRef->movieClipGo()) clipNode->SetActive(true);
    clipRef->setPerfectTiming(true);
    // A world position written as a local one: such clips have their parents at the origin.
    if (parentTransform) clipRef->node().setLocalPosition(parentTransform->position());
    if (clipRef->nullAsset()) Log::Warning("No Asset on {}", frame.id);
    if (clipRef->nullMovieClip()) Log::Warning("No MovieClip on {}", frame.id);
    clipRef->setTargetFPS(RateAt(speed, *clipRef));

    if (setLayer) {
        clipRef->SetLayer(sortingLayer);
    } else if (clipRef->defaultLayer != 0 && clipRef->defaultLayer != clipRef->sortingLayer) {
        clipRef->SetLayer(clipRef->defaultLayer);
    }
}

void ClipRefTimelineBehaviour::Hold() {
    if (mixer->lastPlay) {
        // The sound belongs to the cue that played before, and a held frame has none of its own.
        mixer->lastPlay->StopSonikEvent();
        mixer->SetLastPlay(this);
    }
    if (clipRef->isPlaying()) clipRef->Pause();
    if (sequence == ClipRefTimelineTrack::CURRENT_SEQUENCE) return;

    SelectSequence();
    const unsigned target = clipRef->currentSequenceStartFrame() + static_cast<unsigned>(holdFrame);
    // Seeks only when the frame differs, so a held clip isn't sought again at every frame.
    if (clipRef->currentFrameNumber() != target) clipRef->GotoAndStop(target);
}

void ClipRefTimelineBehaviour::PlayAt(double time) {
    clipRef->SetWrapMode(loop ? WrapMode::Loop : WrapMode::Once);
    SelectSequence();

    const bool takesOver = mixer->lastPlay != this;
    // Runs once per takeover: the old sound has to stop before the new one starts, as both are set
    // on a clip.
    if (takesOver) {
        if (mixer->lastPlay) mixer->lastPlay->StopSonikEvent();
        PlaySonikEvent();
        mixer->SetLastPlay(this);
    }

    const unsigned lockedFrame = GetCurrentFrame(time, *clipRef);
    if (sync) {
        StepTo(lockedFrame + 1);
    } else if (takesOver || (clipRef->visible() && !clipRef->isPlaying() && !clipRef->atLastFrame())) {
        clipRef->GotoAndPlay(lockedFrame);
    }
}

// From frame 10 to a target of 13, the clip is updated by three frames' worth of time. The clocks
// are then cleared, so that no leftover time adds to the next step. A clip up to 3 frames ahead
// waits for the timeline; one further ahead, as after a loop wraps, is sent back.
void ClipRefTimelineBehaviour::StepTo(unsigned target) {
    constexpr unsigned kTooFarAhead = 4;  // frames
    const unsigned shown = clipRef->currentFrameNumber();
    if (shown < target) {
        clipRef->OnUpdate(clipRef->targetSPF() * static_cast<float>(target - shown));
        clipRef->setStopWatch(0);
        clipRef->setStoredTime(0);
    } else if (shown - target >= kTooFarAhead) {
        clipRef->GotoAndStop(target);
    }
}

void ClipRefTimelineBehaviour::SelectSequence() {
    if (clipRef->currentSequenceName() != sequence) clipRef->SetSequence(sequence, false);
}

}  // namespace Tarnwick::Timeline::ClipRefs
