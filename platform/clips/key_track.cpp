#include "platform/clips/key_track.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace Platform {

void PartPose::MixIn(const PartPose& other, float amount) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(PartChannel::Drawing); ++i) {
        values[i] = Lerp(values[i], other.values[i], amount);
    }
}

float KeyTrack::Sample(float progress) const {
    float phase = (reversed ? 1 - progress : progress) * repeat + shift;
    if (phase > 1) phase -= std::ceil(phase) - 1;  // the end of a pass stays its end
    if (phase < 0) phase -= std::floor(phase);

    const auto after = std::ranges::upper_bound(keys, phase, {}, &Key::phase);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    return Between(static_cast<std::size_t>(after - keys.begin()) - 1, phase);
}

float KeyTrack::Between(std::size_t index, float phase) const {
    const Key from = keys[index];
    const Key to = keys[index + 1];
    const float t = InverseLerp(from.phase, to.phase, phase);
    const float eased = LerpUnclamped(from.value, to.value, ease(t));
    if (ease.kind != KeyEase::Kind::Smooth) return eased;

    // A Hermite curve: the smooth step plus what the two tangents add.
    const float tangents = (1 - t) * TangentAt(index) - t * TangentAt(index + 1);
    return eased + (to.phase - from.phase) * t * (1 - t) * tangents;
}

float KeyTrack::SlopeAfter(std::size_t index) const {
    const float span = keys[index + 1].phase - keys[index].phase;
    return span > 0 ? (keys[index + 1].value - keys[index].value) / span : 0;
}

/// Flat at the ends and at turning points. Elsewhere the slopes' harmonic mean, which never overshoots a key.
float KeyTrack::TangentAt(std::size_t index) const {
    const std::size_t last = keys.size() - 1;
    if (!cyclic && (index == 0 || index == last)) return 0;
    const float before = SlopeAfter(index == 0 ? last - 1 : index - 1);
    const float after = SlopeAfter(index == last ? 0 : index);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Platform
