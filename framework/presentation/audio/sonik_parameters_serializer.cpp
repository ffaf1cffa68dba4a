/*
 * Turns one emitter's state into a Json record and back, under a key made from its node's path.
 */
#include "framework/presentation/audio/sonik_parameters_serializer.h"

#include "platform/audio/sound_emitter.h"

namespace Tarnwick::Audio {

std::string SonikParametersSerializer::key() const {
    return eventEmitter.node().path('.');
}

Json SonikParametersSerializer::ToDict() const {
    Json record = Json::Map();
    for (const auto& [name, authored] : eventEmitter.parameters) {
        // Without a valid instance there is no live value to read, so the authored one is
        // recorded.
        record["Parameters"][name] = eventEmitter.instance().valid() ? eventEmitter.GetParameter(name) : authored;
    }
    record["IsPlaying"] = eventEmitter.isPlaying();
    return record;
}

void SonikParametersSerializer::FromDict(const Json& record) {
    if (record.At("IsPlaying").AsBool()) {
        eventEmitter.Play();
    } else {
        eventEmitter.Stop();
    }
    // ToDict creates this entry only for an emitter with authored parameters, so it may be absent.
    if (const Json* parameters = record.Find("Parameters")) {
        for (const auto& [name, value] : parameters->members()) eventEmitter.SetParameter(name, value.AsFloat());
    }
}

}  // namespace Tarnwick::Audio
