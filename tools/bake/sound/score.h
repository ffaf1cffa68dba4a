#pragma once

#include <string_view>
#include <vector>

#include "tools/bake/sound/instruments.h"

namespace Bake::Sound {

/// A note of a layer, placed in steps.
struct Note {
    int start = 0;
    int steps = 1;
    float pitch = 0;
    float endPitch = 0;
};

/// One instrument and what it plays.
struct Layer {
    const Instrument* instrument = nullptr;
    std::vector<Note> notes;
    int steps = 0;
    float step = 0.1f;  // seconds
    float at = 0;       // seconds before its first step
    float gain = 1;
    float pan = 0;
    float ring = 1;
    float strum = 0;    // seconds between the notes of a chord
    float scatter = 0;  // each note becomes this many, at random in its time and between its two pitches

    double seconds() const { return static_cast<double>(step) * steps; }
};

/// A sound or a tune, as read from its recipe. docs/engine/audio.md has the notation.
struct Score {
    std::vector<Layer> layers;
    float room = 0.08f;
    float level = 1;

    /// Throws std::runtime_error, naming the word that it cannot read.
    static Score Parse(std::string_view text);

    /// Of its longest layer, without what rings on.
    double seconds() const;
};

}  // namespace Bake::Sound
