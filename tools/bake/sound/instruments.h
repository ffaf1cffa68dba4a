#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "tools/bake/sound/signal.h"

namespace Bake::Sound {

/// One sounding of an instrument.
struct Tone {
    float pitch = 69;     // semitones; 69 is A4
    float endPitch = 69;  // where a slide ends
    float seconds = 0;    // how long it is held
    float ring = 1;       // stretches the instrument's own decay or its fades

    auto operator<=>(const Tone&) const = default;
};

/// Something plucked or hit: partials that die away, however long the note is held.
struct Struck {
    struct Partial {
        float ratio;  // to the note's frequency
        float level;
        float life;  // as a share of `decay`
    };
    std::vector<Partial> partials;
    float decay = 1;  // seconds to silence at A4; low notes ring longer
    float attack = 0.002f;
    float knock = 0;  // noise at the moment of impact
    float bend = 0;   // semitones that the pitch moves as it dies
};

/// Something blown, bowed or sung: it sounds for as long as the note is held.
struct Held {
    std::vector<float> harmonics = {};  // none: a throat's buzz
    std::vector<float> formants = {};   // hertz; the vowel
    float fade = 0.04f;                 // seconds in, and out again
    float vibrato = 0;                  // semitones
    float tremolo = 0;                  // depth, 0 to 1
    float tremoloRate = 0;              // hertz
    float roughness = 0;                // semitones of random wobble
    float breath = 0;
    float chorus = 0;  // semitones between two players
};

/// Noise in a band round the note's pitch.
struct Airy {
    enum class Shape { Burst, Swell, Steady };
    Shape shape = Shape::Burst;
    float sharpness = 1;
    float gust = 0;    // how far pitch and level wander, 0 to 1
    float grains = 0;  // crackles a second; 0 is smooth
};

using Instrument = std::variant<Struck, Held, Airy>;

/// The instrument that recipes call by this name, or null.
const Instrument* FindInstrument(std::string_view name);

/// The tone from its start to silence. All instruments come out about equally loud.
Signal Play(const Instrument& instrument, const Tone& tone, Dice& dice);

}  // namespace Bake::Sound
