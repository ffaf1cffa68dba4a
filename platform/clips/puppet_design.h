#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/clips/puppet_sequence.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace Platform {

class Data;
class LoadContext;
class Sprite;

/// A puppet's parts and sequences, shared by all that use them.
class PuppetDesign {
public:
    static constexpr const char* kFolder = "puppets";
    static constexpr unsigned kUsualRate = 25;
    /// The first part: it draws nothing, and all others hang from it.
    static constexpr std::size_t kWhole = 0;

    struct Drawing {
        /// Its group's name without the design's prefix.
        std::string name;
        Asset<Sprite> sprite;
        /// Where its pivot lies when it stays as it was drawn.
        Vec2 place;
        bool hasPivot = false;
    };

    struct Part {
        std::string name;
        std::string label;
        std::size_t parent = kWhole;
        /// The point it turns about, at rest.
        Vec2 joint;
        /// How far it rests from where it was drawn.
        Vec2 shift;
        bool hasPivot = false;
        PartPose rest;
    };

    void Read(const Data& data, LoadContext& context);

    /// Unless one is written, "Default" is a sequence over all frames.
    const PuppetSequence* FindSequence(std::string_view name) const;
    std::optional<std::size_t> FindPart(std::string_view name) const;
    std::optional<std::size_t> FindDrawing(std::string_view name) const;

    /// The written sequence that holds this frame.
    const PuppetSequence& SequenceAt(float frame) const;
    /// One pose for each part.
    void PoseAt(const PuppetSequence& sequence, float frame, std::vector<PartPose>& poses) const;

    std::string sheet;
    unsigned framesPerSecond = kUsualRate;
    std::vector<Drawing> drawings;
    /// Parents come before their children.
    std::vector<Part> parts;
    /// The parts, back to front.
    std::vector<std::size_t> drawOrder;
    /// Never empty.
    std::vector<PuppetSequence> sequences;
    /// The tint of those puppets that have none of their own.
    Color sharedTint;

private:
    PuppetSequence allFrames;
};

}  // namespace Platform
