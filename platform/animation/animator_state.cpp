/*
 * Turns one written state into an `AnimatorState`, deriving what was left out from the fields that
 * were given.
 */
#include "platform/animation/animator_state.h"

#include "platform/clips/puppet.h"
#include "platform/timeline/cue_sheet_reader.h"

namespace Platform {

AnimatorState AnimatorState::Read(const std::string& name, const Data& written, Node& owner, const Puppet* puppet) {
    // A value that is no map is short for its `when`: `walk: Walking` equals `walk: {when:
    // Walking}`.
    const Data data = written.isMap() ? written : Data::Map({{"when", written}}, written.place());
    data.AllowOnly({"when", "on", "from", "next", "once", "loop", "speed", "play", "cues", "hidden"});

    AnimatorState state{.name = name, .when = ParameterCondition(data["when"])};
    state.trigger = data["on"].Or(std::string());
    const Data from = data["from"];
    for (const Data& earlier : from.items()) state.from.push_back(earlier.text());
    state.next = data["next"].Or(std::string());
    state.once = data["once"].Or(!state.trigger.empty() || !state.next.empty());
    state.speed = data["speed"].Or(1.0f);
    state.hidden = data["hidden"].Or(false);

    if (data.Has("cues")) {
        state.cues = std::make_shared<const CueSheet>(ReadCues(data["cues"], owner));
        state.length = state.cues->duration();
    }
    // With a puppet but neither cues nor `hidden`, the state's own name serves as the sequence.
    if (data.Has("play") || (puppet && !state.cues && !state.hidden)) {
        state.sequence = data["play"].Or(name);
        const PuppetSequence* sequence = puppet ? puppet->FindSequence(state.sequence) : nullptr;
        if (!sequence) data.Fail("unknown sequence '" + state.sequence + "'");
        state.length = std::max<double>(state.length, sequence->length);
        // A `when` may hold for longer than the sequence lasts, so such a state loops even if the
        // sequence does not, unless it is `once`.
        state.loop = !state.once && (sequence->loops || !state.when.empty());
    }
    state.loop = data["loop"].Or(state.loop);
    return state;
}

}  // namespace Platform
