/*
 * Reads a puppet's design, then finds its sequences, parts and drawings by name and works out the
 * poses for a frame. A pose starts from each part's rest, and the sequence's tracks replace single
 * channels of it.
 */
#include "platform/clips/puppet_design.h"

#include <algorithm>

#include "platform/assets/data.h"
#include "platform/clips/part_reader.h"
#include "platform/clips/sequence_reader.h"

namespace Platform {
namespace {

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace

void PuppetDesign::Read(const Data& data, LoadContext&) {
    data.AllowOnly({"art", "origin", "fps", "parts", "sequences"});
    // At least 1, since frame times are divided by it.
    framesPerSecond = std::max(1U, data["fps"].Or(framesPerSecond));
    allFrames.name = "Default";

    ReadParts(data, *this);
    ReadSequences(data["sequences"], *this);
    // `back()` below, `SequenceAt` and a puppet's choice of its first sequence need at least one
    // entry.
    if (sequences.empty()) sequences.push_back(allFrames);
    allFrames.endFrame = sequences.back().endFrame;
    allFrames.length = static_cast<float>(allFrames.frames()) / static_cast<float>(framesPerSecond);
}

const PuppetSequence* PuppetDesign::FindSequence(std::string_view name) const {
    if (const auto index = IndexOf(sequences, name)) return &sequences[*index];
    // Asked last, so a written "Default" wins.
    return name == allFrames.name ? &allFrames : nullptr;
}

std::optional<std::size_t> PuppetDesign::FindPart(std::string_view name) const {
    return IndexOf(parts, name);
}

std::optional<std::size_t> PuppetDesign::FindDrawing(std::string_view name) const {
    return IndexOf(drawings, name);
}

const PuppetSequence& PuppetDesign::SequenceAt(float frame) const {
    const auto start = [](const PuppetSequence& sequence) { return static_cast<float>(sequence.startFrame); };
    // With starts at 0, 10 and 20, frame 10 finds 20 and steps back to 10. The starts must ascend,
    // and the frame must not lie before the first.
    return *std::prev(std::ranges::upper_bound(sequences, frame, {}, start));
}

void PuppetDesign::PoseAt(const PuppetSequence& sequence, float frame, std::vector<PartPose>& poses) const {
    poses.resize(parts.size());
    // Resets channels without a track, as `poses` may hold an earlier picture.
    std::ranges::transform(parts, poses.begin(), &Part::rest);

    const float progress =
        InverseLerp(static_cast<float>(sequence.startFrame), static_cast<float>(sequence.endFrame), frame);
    for (const KeyTrack& track : sequence.tracks) poses[track.part][track.channel] = track.Sample(progress);
}

}  // namespace Platform
