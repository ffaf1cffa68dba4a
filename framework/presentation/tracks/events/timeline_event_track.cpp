/*
 * Reads `call` cues and runs their handlers when the playhead enters. Reading stores a target node
 * and a text key, either given outright or built from a call resolved at load. Entering the cue
 * turns that key into a component and an operation, keeps the result, and invokes it with the
 * cue's argument text.
 */
#include "framework/presentation/tracks/events/timeline_event_track.h"

#include <stdexcept>

#include "framework/presentation/tracks/events/primitive_extensions.h"
#include "platform/core/application.h"
#include "platform/timeline/cue_line.h"

namespace Tarnwick::Timeline::TimelineEvents {
namespace {

/// `{call: Lamp.Dim, value: 2}`: checked as the scene loads, then written out as a handler's key.
void ReadNamedCall(CueLine& line, const Data& value, TimelineEventBehaviour& settings) {
    std::vector<Data::Entry> written{{"call", line.Subject<Data>()}};
    if (value) written.push_back({"with", value});
    // The cue is rewritten as a map of `call` and, if there is a value, `with`, since that is the
    // form handed to ResolveCall.
    const BoundCall call = line.context().ResolveCall(Data::Map(std::move(written), line.data().place()));

    auto* component = dynamic_cast<Component*>(call.target.get());
    if (!component || call.operation->parameter == OperationInfo::Parameter::Object) {
        line.data().Fail("'call' passes plain values to components; 'signal' can do this");
    }
    settings.TargetObject = &component->node();
    // Joined by a dot because GetInvocationInfo splits the key at its last one.
    settings.HandlerKey = TypeInfo::Of(*component)->fullName() + "." + std::string(call.operation->name);
    // An argument resolved to an int replaces the text that was read from the cue.
    if (const int* number = std::get_if<int>(&call.argument)) settings.ArgValue = std::to_string(*number);
}

}  // namespace

PLATFORM_TYPE(TimelineEventTrack, Track);

std::unique_ptr<Cue> TimelineEventTrack::ReadCue(CueLine& line) const {
    auto cue = std::make_unique<TimelineEventClip>();
    TimelineEventBehaviour& settings = cue->settings;
    const Data value = line.Take("value");
    settings.IsMethodWithParam = !value.isNull();
    settings.ArgValue = value.Or(std::string());
    settings.InvokeEventsInEditMode = line.Get("inPreview", false);

    // A key given as `handler` is stored as it stands; its form is not checked until
    // UpdateDelegates looks it up.
    if (const Data handler = line.Take("handler")) {
        settings.TargetObject = line.Read<Ref<Node>>(line.subject());
        settings.HandlerKey = handler.text();
    } else {
        ReadNamedCall(line, value, settings);
    }
    // Both lines need the settings that the branches above fill in.
    cue->target = settings.TargetObject;
    cue->displayName = settings.displayName();
    return cue;
}

void TimelineEventBehaviour::OnEnter(const TimelineFrame&) {
    UpdateDelegates();
    if (invocationInfo) invocationInfo->Invoke(IsMethodWithParam, ArgValue);
}

void TimelineEventBehaviour::UpdateDelegates() {
    if (invocationInfo && invocationInfo->Key == HandlerKey) return;
    // Emptied before the lookup, so neither a throw nor a key of "none" leaves the previous
    // handler in place.
    invocationInfo.reset();
    const bool named = !HandlerKey.empty() && !Extensions::PrimitiveExtensions::EqualsIgnoringCase(HandlerKey, "none");
    // Outside play, a cue without InvokeEventsInEditMode gets no handler, and OnEnter then does
    // nothing.
    if (named && (Application::current().isPlaying || InvokeEventsInEditMode)) invocationInfo = GetInvocationInfo();
}

EventInvocationInfo TimelineEventBehaviour::GetInvocationInfo() const {
    // "Vesk.Props.Lamp.Light" splits into the type "Vesk.Props.Lamp" and the operation "Light".
    // Keys such as "Light", ".Light" or "Lamp." lack one half and throw.
    const auto dot = HandlerKey.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == HandlerKey.size()) {
        throw std::runtime_error("Unable to parse callback method: " + HandlerKey);
    }
    if (!TargetObject) throw std::runtime_error("No target set for key " + HandlerKey);

    const std::string typeName = HandlerKey.substr(0, dot);
    for (Component* component : TargetObject->components()) {
        const TypeInfo* type = TypeInfo::Of(*component);
        // The full type name must match exactly, and the first such component on the node is used.
        if (!type || type->fullName() != typeName) continue;
        return {HandlerKey, component, type->FindOperation(HandlerKey.substr(dot + 1), IsMethodWithParam)};
    }
    throw std::runtime_error("Unable to find target behaviour: key " + HandlerKey + " typename " + typeName);
}

}  // namespace Tarnwick::Timeline::TimelineEvents
