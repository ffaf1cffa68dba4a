#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace Platform {

class Data;
class LoadContext;

/// A named value that changes how an event sounds while it plays. Until it is set it changes nothing.
struct SoundParameter {
    std::string name;
    Vec2 range{0, 1};
    Vec2 volume{1, 1};  ///< at the two ends of the range
    Vec2 pitch{0, 0};   ///< semitones, likewise
    bool picksTake = false;
};

/// A parameter's place in its event.
using SoundParameterId = std::size_t;

/// What a bank says about one of its sounds.
struct SoundEvent {
    std::string bank;
    std::string name;
    std::string bus = "sfx";
    /// Alternative recordings. A parameter picks one, or else chance does.
    int takes = 1;
    bool loop = false;
    /// Heard from the side of the screen that its node is on.
    bool placed = false;
    float volume = 1;
    float vary = 0;     ///< semitones by which each playing may differ
    float fade = 0.1f;  ///< seconds that it takes to stop
    std::vector<SoundParameter> parameters;

    /// Reads a bank's entry: a recipe, or a map that holds one.
    static SoundEvent Read(std::string bank, std::string name, const Data& data);

    std::optional<SoundParameterId> FindParameter(std::string_view parameter) const;
};

/// A field that names a sound: "tap" in the common bank, "forest/owl" in another. It is used as a string is; a name
/// that no bank has is reported when the scene loads.
struct SoundName : std::string {
    using std::string::string;
    SoundName(std::string name) : std::string(std::move(name)) {}

    void Read(const Data& data, LoadContext& context);
};

}  // namespace Platform
