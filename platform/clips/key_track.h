#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/clips/key_ease.h"

namespace Platform {

/// What can change about a part. Those from `Drawing` on never blend.
enum class PartChannel { X, Y, Turn, Scale, ScaleX, ScaleY, Alpha, Red, Green, Blue, Drawing, Shown, Count };

/// A value for each of a part's channels.
struct PartPose {
    static constexpr float kNoDrawing = -1;

    float& operator[](PartChannel channel) { return values[static_cast<std::size_t>(channel)]; }
    float operator[](PartChannel channel) const { return values[static_cast<std::size_t>(channel)]; }

    /// Takes `amount`, 0..1, of another pose.
    void MixIn(const PartPose& other, float amount);

    std::array<float, static_cast<std::size_t>(PartChannel::Count)> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, kNoDrawing, 1};
};

/// The keys of one channel of one part through a sequence.
struct KeyTrack {
    struct Key {
        /// 0 at the start of a pass, 1 at its end.
        float phase;
        float value;
    };

    /// `progress` runs from 0 to 1 through the sequence.
    float Sample(float progress) const;

    std::size_t part = 0;
    PartChannel channel = PartChannel::X;
    std::vector<Key> keys;
    KeyEase ease;
    /// The last key is the first again, and the motion flows through it.
    bool cyclic = false;
    bool reversed = false;
    float repeat = 1;
    float shift = 0;

private:
    float Between(std::size_t index, float phase) const;
    float SlopeAfter(std::size_t index) const;
    float TangentAt(std::size_t index) const;
};

}  // namespace Platform
