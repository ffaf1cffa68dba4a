#pragma once

#include <optional>
#include <string>

#include "framework/presentation/tracks/events/event_invocation_info.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::TimelineEvents {

/// Calls an operation of one of its target's components each time the playhead enters the cue.
class TimelineEventBehaviour : public CueBehaviour {
public:
    /// "Vesk.Props.Lamp.Light"; empty or "none" for no call.
    std::string HandlerKey;
    bool IsMethodWithParam = false;
    std::string ArgValue;
    bool InvokeEventsInEditMode = false;
    Ref<Node> TargetObject;
    std::optional<EventInvocationInfo> invocationInfo;

    std::string displayName() const { return HandlerKey + " " + (IsMethodWithParam ? ArgValue : HandlerKey); }
    /// Finds the handler, unless that has been done for this key. Throws when the key leads to no component.
    void UpdateDelegates();

    void OnEnter(const TimelineFrame& frame) override;

private:
    EventInvocationInfo GetInvocationInfo() const;
};

using TimelineEventClip = CueOf<TimelineEventBehaviour>;

/// The verb `call`.
class TimelineEventTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"call"}; }
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
};

}  // namespace Tarnwick::Timeline::TimelineEvents
