/*
 * Turns written sequences into tracks of keys and appends them to the design. For each one,
 * `AddSequence` refuses a name already taken, has a fresh `SequenceReader` build the tracks, then
 * rounds the length to whole frames and numbers them after the last sequence. The reader settles
 * looping and length before it reads keys, because the phases of the keys depend on both. The
 * order of tracks matters throughout, as a later one overrides an earlier one of the same part and
 * channel.
 */
#include "platform/clips/sequence_reader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/assets/data.h"
#include "platform/clips/puppet_design.h"

namespace Platform {
namespace {

using Key = KeyTrack::Key;
using enum PartChannel;

constexpr float kDefaultLength = 1;

// One name can stand for several channels: "tint" has its keys read three times, once for each
// colour. `keys` is here only to report an unknown name.
const std::vector<PartChannel>& ChannelsNamed(const std::string& name, const Data& keys) {
    static const std::map<std::string, std::vector<PartChannel>> kChannels{{"x", {X}},
                                                                           {"y", {Y}},
                                                                           {"turn", {Turn}},
                                                                           {"scale", {Scale}},
                                                                           {"scaleX", {ScaleX}},
                                                                           {"scaleY", {ScaleY}},
                                                                           {"alpha", {Alpha}},
                                                                           {"tint", {Red, Green, Blue}},
                                                                           {"sprite", {Drawing}},
                                                                           {"show", {Shown}}};
    const auto found = kChannels.find(name);
    if (found == kChannels.end()) keys.Fail("unknown channel '" + name + "'");
    return found->second;
}

float TimeOf(const Data::Entry& key) {
    return Data::Scalar(key.key, key.value.place()).As<float>();
}

/// How long keys run when nothing else says so.
float NaturalLength(const Data& motions) {
    // The latest written time wins. Without one above zero, a list of keys gets the default length
    // and single values get 0, a still pose: {0: 1, 0.5: 3} lasts 0.5 seconds, [1, 3] lasts 1 and
    // a plain 3 lasts 0.
    float lastTime = 0;
    bool moves = false;
    for (const auto& [parts, channels] : motions.entries()) {
        for (const auto& [channel, keys] : channels.entries()) {
            moves = moves || keys.isList();
            if (!keys.isMap()) continue;
            for (const auto& key : keys.entries()) lastTime = std::max(lastTime, TimeOf(key));
        }
    }
    if (lastTime > 0) return lastTime;
    return moves ? kDefaultLength : 0;
}

// Builds one sequence and is then spent, as `Read` moves the result out. The design is held by
// reference and must outlive it.
class SequenceReader {
public:
    SequenceReader(const PuppetDesign& design, const Data& written)
        : design(design), data(written.isScalar() ? Data::Map({{"like", written}}, written.place()) : written) {}

    PuppetSequence Read(const std::string& name) {
        // What is left after the settings is taken for part names, so a new setting has to be
        // listed here too.
        const Data motions = data.Without(
            {"name", "length", "loop", "mirror", "reverse", "like", "after", "ease", "show", "hide", "only"});
        // The copy replaces the whole sequence, so it comes before anything that adds to it or
        // overrides it.
        if (data.Has("like")) sequence = Earlier(data["like"]);
        if (data.Has("after")) HoldEndOf(Earlier(data["after"]));
        sequence.name = name;
        sequence.loops = data["loop"].Or(PuppetSequence::LoopsByName(name) || sequence.loops);
        sequence.mirrored = data["mirror"].Or(sequence.mirrored);
        // A copied length comes before that of the new keys. If the copy lasts 2 seconds, a new
        // key at 3 seconds does not stretch it.
        sequence.length = data["length"].Or(sequence.length > 0 ? sequence.length : NaturalLength(motions));
        if (sequence.length < 0) data.Fail("a length cannot be negative");

        // With `like` it is what was taken over that runs backwards; what is added is written as it is to be seen.
        if (data.Has("like")) ReverseIfAsked();
        // These go in before the motions, so a part's own "show" channel overrides the lists.
        ReadShownParts();
        for (const auto& [parts, channels] : motions.entries()) {
            for (const std::size_t part : PartsNamed(parts, channels)) ReadChannels(part, channels);
        }
        if (!data.Has("like")) ReverseIfAsked();
        return std::move(sequence);
    }

private:
    // Searches only what is already in the design, so a sequence cannot name itself or a later
    // one. The reference stays valid during `Read`, since the new sequence is added afterwards.
    const PuppetSequence& Earlier(const Data& name) const {
        const auto found = std::ranges::find(design.sequences, name.text(), &PuppetSequence::name);
        if (found == design.sequences.end()) name.Fail("no earlier sequence is called '" + name.text() + "'");
        return *found;
    }

    void HoldEndOf(const PuppetSequence& earlier) {
        sequence.mirrored = earlier.mirrored;
        std::vector<KeyTrack> held;
        for (const KeyTrack& track : earlier.tracks)
            held.push_back(Constant(track.part, track.channel, track.Sample(1)));
        // The held pose goes in front, so that tracks copied by `like` override it.
        sequence.tracks.insert(sequence.tracks.begin(), held.begin(), held.end());
    }

    void ReverseIfAsked() {
        if (!data["reverse"].Or(false)) return;
        // Flipped rather than set, so reversing a copy of a reversed sequence runs it forwards
        // again.
        for (KeyTrack& track : sequence.tracks) track.reversed = !track.reversed;
    }

    static KeyTrack Constant(std::size_t part, PartChannel channel, float value) {
        return {.part = part, .channel = channel, .keys = {{0, value}}};
    }

    void ReadShownParts() {
        if (data.Has("only")) {
            // The children of a part that stays are left to follow it.
            for (const std::size_t part : design.drawOrder) {
                if (design.parts[part].parent == PuppetDesign::kWhole)
                    sequence.tracks.push_back(Constant(part, Shown, 0));
            }
        }
        // The order settles clashes: `only` shows its parts again after the hiding above, and a
        // part in both `show` and `hide` ends up hidden.
        for (const std::string_view list : {"only", "show", "hide"}) {
            const Data names = data[list];
            for (const Data& name : names.items()) {
                for (const std::size_t part : PartsNamed(name.text(), name)) {
                    sequence.tracks.push_back(Constant(part, Shown, list == "hide" ? 0 : 1));
                }
            }
        }
    }

    /// "head", "leg*" or "armL armR".
    std::vector<std::size_t> PartsNamed(const std::string& patterns, const Data& place) const {
        std::vector<std::size_t> parts;
        std::istringstream words(patterns);
        for (std::string pattern; words >> pattern;) {
            const std::size_t known = parts.size();
            const bool open = pattern.ends_with('*');
            const std::string stem = pattern.substr(0, pattern.find('*'));
            // A pattern with a star skips part 0, which must be named in full. A part that matches
            // two words is listed twice.
            for (std::size_t part = open ? 1 : 0; part < design.parts.size(); ++part) {
                const std::string& name = design.parts[part].name;
                if (open ? name.starts_with(stem) : name == pattern) parts.push_back(part);
            }
            // Checked word by word, so a mistyped name fails even when the others match.
            if (parts.size() == known) place.Fail("unknown part '" + pattern + "'");
        }
        return parts;
    }

    void ReadChannels(std::size_t part, const Data& written) {
        const Data channels = written.Without({"ease", "repeat", "shift"});
        for (const auto& [name, keys] : channels.entries()) {
            for (const PartChannel channel : ChannelsNamed(name, keys)) {
                KeyTrack track{.part = part, .channel = channel};
                track.ease = written["ease"].Or(data["ease"].Or(KeyEase()));
                // These channels hold choices with nothing in between, so they step whatever ease
                // was written. The test relies on the order of `PartChannel`.
                if (channel >= Drawing) track.ease.kind = KeyEase::Kind::Step;
                track.repeat = written["repeat"].Or(1.0f);
                track.shift = written["shift"].Or(0.0f);
                // Ease and repeat must be set by now: even keys look at the first, timed keys at
                // the second.
                keys.isMap() ? ReadTimedKeys(keys, track) : ReadEvenKeys(keys, track);
                sequence.tracks.push_back(std::move(track));
            }
        }
    }

    void ReadEvenKeys(const Data& keys, KeyTrack& track) const {
        if (keys.items().empty()) keys.Fail("expected a value");
        for (const Data& key : keys.items()) track.keys.push_back({0, ValueOf(key, track.channel)});

        // A stepped key holds for a share of its own, so the last needs an end as well.
        const bool stepped = track.ease.kind == KeyEase::Kind::Step;
        const float travel = track.keys.back().value - track.keys.front().value;
        // Whole rounds bring a turn back to where it began, so 0 to 360 is closed. Any other
        // channel must end on its first value, or a loop gets that value added as a last key.
        const bool closed = track.channel == Turn ? std::fmod(travel, 360.0f) == 0 : travel == 0;
        if (stepped) {
            track.keys.push_back(track.keys.back());
        } else if (sequence.loops && !closed) {
            track.keys.push_back(track.keys.front());
        }
        track.cyclic = sequence.loops;

        // Phases run evenly from 0 to 1, and a lone key stays at 0. Three stepped keys have become
        // four, at 0, 1/3, 2/3 and 1; a looping x of [0, 4] has become 0, 4, 0 at 0, 0.5 and 1.
        const auto steps = static_cast<float>(std::max<std::size_t>(track.keys.size() - 1, 1));
        for (std::size_t i = 0; i < track.keys.size(); ++i) track.keys[i].phase = static_cast<float>(i) / steps;
    }

    void ReadTimedKeys(const Data& keys, KeyTrack& track) const {
        // Times are written in seconds, but a phase is a share of one pass. With a length of 2 and
        // a repeat of 4 a pass takes 0.5 seconds, so a key at 0.25 gets phase 0.5. With no length,
        // all keys fall on phase 0.
        const float pass = sequence.length / track.repeat;
        for (const auto& key : keys.entries()) {
            track.keys.push_back({pass > 0 ? TimeOf(key) / pass : 0, ValueOf(key.value, track.channel)});
        }
        std::ranges::stable_sort(track.keys, {}, &Key::phase);
        // A track whose first key comes late sets out from what was there before it, such as the
        // pose held by `after`.
        if (track.keys.empty() || track.keys.front().phase > 0) {
            track.keys.insert(track.keys.begin(), {0, StartingValue(track)});
        }
    }

    /// What the channel would show without this track.
    float StartingValue(const KeyTrack& track) const {
        // The last matching track is the one that counts. The track being read is not in the list
        // yet, so it cannot find itself.
        float value = design.parts[track.part].rest[track.channel];
        for (const KeyTrack& earlier : sequence.tracks) {
            if (earlier.part == track.part && earlier.channel == track.channel) value = earlier.Sample(0);
        }
        return value;
    }

    float ValueOf(const Data& key, PartChannel channel) const {
        switch (channel) {
            case Red: return key.As<Color>().r;
            case Green: return key.As<Color>().g;
            case Blue: return key.As<Color>().b;
            case Shown: return key.As<bool>() ? 1 : 0;
            case Drawing:
                if (const auto drawing = design.FindDrawing(key.text())) return static_cast<float>(*drawing);
                key.Fail("the art has no group '" + key.text() + "'");
            default: return key.As<float>();
        }
    }

    const PuppetDesign& design;
    Data data;
    PuppetSequence sequence;
};

void AddSequence(const std::string& name, const Data& written, PuppetDesign& design) {
    if (std::ranges::count(design.sequences, name, &PuppetSequence::name) > 0) {
        written.Fail("there is a sequence '" + name + "' already");
    }
    PuppetSequence sequence = SequenceReader(design, written).Read(name);

    const auto rate = static_cast<float>(design.framesPerSecond);
    // Any length above zero gets at least one frame. At 24 frames a second, 0.3 seconds is 7.2
    // frames and becomes 7, and the length is then set to 7/24 to agree.
    const int frames = sequence.length > 0 ? std::max(1, RoundToInt(sequence.length * rate)) : 0;
    sequence.length = static_cast<float>(frames) / rate;
    // `endFrame` belongs to its sequence, so the next starts one further on: after 0 to 7 comes 8.
    // A still pose takes up one number.
    sequence.startFrame = design.sequences.empty() ? 0 : design.sequences.back().endFrame + 1;
    sequence.endFrame = sequence.startFrame + static_cast<unsigned>(frames);
    design.sequences.push_back(std::move(sequence));
}

}  // namespace

void ReadSequences(const Data& written, PuppetDesign& design) {
    // A list carries each name inside its item, while a map uses its keys. Either way, a sequence
    // must come after those it builds on.
    if (written.isList()) {
        for (const Data& sequence : written.items()) AddSequence(sequence.Require("name").text(), sequence, design);
    } else {
        for (const auto& [name, sequence] : written.entries()) AddSequence(name, sequence, design);
    }
}

}  // namespace Platform
