/*
 * Turns cue lines into commands for a character and sends them as the timeline runs. One table
 * ties each verb to its command and label; verbs() lists its words and ReadCue looks them up, then
 * fills in the marker, leader, trigger and priority that the command needs. The mixer sends the
 * command of the first weighted cue to the bound character at every frame, or Off when there is
 * none. CreateFiller supplies a cue that carries the loose free walk.
 */
#include "framework/presentation/tracks/controllable_playable_track.h"

#include <algorithm>
#include <array>

#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/timeline/cue_line.h"

namespace Tarnwick::Timeline::Controllable {
namespace {

using PnC::Controllables::CharacterMarker;
using PnC::Controllables::Controllable;
using enum ControllableCommand::CommandName;

struct Verb {
    std::string_view word;
    ControllableCommand::CommandName command;
    std::string_view label;
};

// A new verb needs a row here and a larger array size, and a place in NeedsMarker or IsGesture if
// it takes a marker or is fired as a gesture.
constexpr std::array<Verb, 12> kVerbs{{{"put", JumpToMarker, "▶▶\uFE0E "},
                                       {"free", FreeWalk, "❤\uFE0E"},
                                       {"off", Off, "X"},
                                       {"pending", PendingMarker, "● "},
                                       {"walk", WalkToMarker, "▶\uFE0E "},
                                       {"centre", JumpToPosition, "ControllableClip"},
                                       {"leave", LooseFreeWalk, "- ❤\uFE0E -"},
                                       {"follow", Follow, "Follow"},
                                       {"sleep", Sleep, "ZZZ"},
                                       {"wake", WakeUp, "!!! ZZZ"},
                                       {"refuse", SayNo, "NO"},
                                       {"gesture", CustomTrigger, "T: "}}};

bool NeedsMarker(ControllableCommand::CommandName command) {
    return command == JumpToMarker || command == PendingMarker || command == WalkToMarker;
}

bool IsGesture(ControllableCommand::CommandName command) {
    return command == SayNo || command == CustomTrigger;
}

// A gesture with the trigger wave reads "T: wave", or "T: wave!" when skipping. A marker command
// without its marker loses its symbol and reads "_missing_".
std::string LabelOf(const Verb& verb, const ControllableCommand& command) {
    std::string label = std::string(verb.label) + command.trigger;
    if (NeedsMarker(verb.command)) label = command.marker ? label + command.marker->name() : "_missing_";
    return command.skipping ? label + "!" : label;
}

class ControllablePlayableMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        auto* controllable = track().binding<Controllable>();
        if (!controllable) return;
        const auto* input = FirstWeighted<ControllablePlayableBehaviour>();
        // An interaction leaves its character parked at the marker, and a gesture is meant to be seen.
        const bool entered = std::exchange(previous, input) != input;
        // Sent once, on the gesture's first frame and ahead of the gesture itself, to release a
        // parked character.
        if (entered && input && IsGesture(input->command.commandName))
            controllable->RunCommand(ControllableCommand(FreeWalk));
        controllable->RunCommand(input ? input->command : offCommand);
        // Touched only if the cue wrote one, so a cue without a priority leaves the character's as
        // it is, and a written 0 still counts.
        if (input && input->setPriority) controllable->SetPriority(input->priority);
    }

private:
    ControllableCommand offCommand{Off};
    // Compared by address to notice a change of cue, and never read through. A gap sets it to
    // null, so coming back to the same cue counts as entering it.
    const ControllablePlayableBehaviour* previous = nullptr;
};

}  // namespace

PLATFORM_TYPE(ControllablePlayableTrack, Track);

std::vector<std::string_view> ControllablePlayableTrack::verbs() const {
    // Sized beforehand, because the transform overwrites elements and doesn't append any.
    std::vector<std::string_view> words(kVerbs.size());
    std::ranges::transform(kVerbs, words.begin(), &Verb::word);
    return words;
}

std::unique_ptr<Cue> ControllablePlayableTrack::ReadCue(CueLine& line) const {
    // Used without a check for a miss, so the line's verb must be one that verbs() lists.
    const Verb& verb = *std::ranges::find(kVerbs, line.verb(), &Verb::word);
    // Only a custom gesture has a name after its character; for the other verbs the trigger stays
    // empty.
    const auto subject =
        verb.command == CustomTrigger ? line.SplitSubject() : CueLine::Dotted{line.Subject<Data>(), ""};

    auto cue = std::make_unique<ControllablePlayableClip>();
    ControllableCommand& command = cue->settings.command;
    command.commandName = verb.command;
    command.trigger = subject.name;
    command.skipping = line.Get("skipping", false);
    command.debug = line.Get("debug", false);
    if (NeedsMarker(verb.command)) command.marker = line.Require<Ref<CharacterMarker>>("to");
    if (verb.command == Follow) command.follow = line.Require<Ref<Controllable>>("leader");
    cue->settings.setPriority = line.data().Has("priority");
    cue->settings.priority = line.Get("priority", 0);

    cue->target = &line.Read<Ref<Controllable>>(subject.node)->node();
    // Gestures are fired anew at every frame of their cue, so theirs are kept short.
    cue->pace = IsGesture(verb.command) ? Cue::Pace::Moment : Cue::Pace::Lasting;
    // Built last, since it reads the trigger, marker and skipping set above.
    cue->displayName = LabelOf(verb, command);
    return cue;
}

std::unique_ptr<TrackMixer> ControllablePlayableTrack::CreateMixer() {
    return std::make_unique<ControllablePlayableMixerBehaviour>();
}

std::unique_ptr<Cue> ControllablePlayableTrack::CreateFiller() const {
    auto cue = std::make_unique<ControllablePlayableClip>();
    cue->settings.command.commandName = LooseFreeWalk;
    return cue;
}

}  // namespace Tarnwick::Timeline::Controllable
