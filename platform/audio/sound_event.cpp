/*
 * Turns a bank's entries into `SoundEvent` values, filling whatever is left out from the defaults
 * of the structs. The order of `parameters` matters beyond this code, because a parameter's index
 * serves as its id in each playing.
 */
#include "platform/audio/sound_event.h"

#include <algorithm>

#include "platform/assets/data.h"
#include "platform/audio/sound_bus.h"
#include "platform/audio/sounds.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

constexpr float kLoopFade = 0.5f;

SoundParameter ReadParameter(std::string name, const Data& data) {
    data.AllowOnly({"range", "volume", "pitch"});
    SoundParameter parameter{.name = std::move(name)};
    parameter.range = data["range"].Or(parameter.range);
    parameter.volume = data["volume"].Or(parameter.volume);
    parameter.pitch = data["pitch"].Or(parameter.pitch);
    return parameter;
}

}  // namespace

SoundEvent SoundEvent::Read(std::string bank, std::string name, const Data& data) {
    SoundEvent event{.bank = std::move(bank), .name = std::move(name)};
    if (!data.isMap()) {
        // The short form gives only recordings, so a list of three means three takes and the rest
        // stays at its defaults. At least one take is kept, as later code relies on `takes - 1`
        // not being negative.
        event.takes = std::max(1, static_cast<int>(data.items().size()));
        return event;
    }
    data.AllowOnly({"sound", "loop", "by", "bus", "placed", "volume", "vary", "fade", "parameters"});
    event.loop = data.Has("loop");
    event.takes = std::max(1, static_cast<int>(data.Require(event.loop ? "loop" : "sound").items().size()));
    event.bus = data["bus"].Or(event.bus);
    if (!SoundBus::IsUnderChannel(event.bus)) data["bus"].Fail("a bus is sfx, speech, music, ambience or below one");
    event.placed = data["placed"].Or(event.placed);
    event.volume = data["volume"].Or(event.volume);
    event.vary = data["vary"].Or(event.vary);
    // A loop fades for half a second unless the entry says otherwise; other sounds keep the
    // default of 0.1.
    event.fade = data["fade"].Or(event.loop ? kLoopFade : event.fade);
    // This parameter goes in first and so has id 0. Its volume ends stay at 1 and its pitch ends
    // at 0, which means that it chooses the take without altering gain or speed.
    if (data.Has("by")) event.parameters.push_back({.name = data["by"].text(), .picksTake = true});
    const Data parameters = data["parameters"];
    for (const auto& [key, value] : parameters.entries()) event.parameters.push_back(ReadParameter(key, value));
    return event;
}

std::optional<SoundParameterId> SoundEvent::FindParameter(std::string_view parameter) const {
    // With two parameters of the same name the earlier one is found, so the one from "by" comes
    // before any under "parameters".
    const auto found = std::ranges::find(parameters, parameter, &SoundParameter::name);
    if (found == parameters.end()) return std::nullopt;
    return static_cast<SoundParameterId>(found - parameters.begin());
}

void SoundName::Read(const Data& data, LoadContext&) {
    // The name is stored before it is checked and stays even when no bank has it.
    assign(data.Or(std::string()));
    // A missing sound is no reason to lose whatever else the scene says here.
    if (!empty() && !Sounds::FindEvent(*this)) Log::Error("{}: no sound is named '{}'", data.where(), data.text());
}

}  // namespace Platform
