/*
 * Synthesises single notes. Play picks the Render overload for the instrument's kind, then fades
 * the end and evens out the loudness. Struck notes are sums of decaying partials, held notes read
 * a wave table and may pass through vowel resonators, and airy ones are filtered noise. Randomness
 * comes from the caller's Dice, so the order and number of draws are part of the result: an extra
 * draw changes the sound of what follows. Pitches are in semitones until Hertz converts them.
 */
#include "tools/bake/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace Bake::Sound {
namespace {

constexpr float kConcertPitch = 69;
constexpr float kHighestHertz = 0.42f * kSampleRate;
constexpr float kSilenceAfter = 6.9f;  // time constants for a fall of 60 dB
constexpr size_t kRetuneEvery = 16;    // samples

float Hertz(float pitch) {
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880.
    return 440 * std::exp2((pitch - kConcertPitch) / 12);
}

float PitchAt(const Tone& tone, float time) {
    // Past the held time the slide stays at endPitch, so a release does not drift on.
    return std::lerp(tone.pitch, tone.endPitch, std::min(time / tone.seconds, 1.0f));
}

/// Rises over `fade` and falls over `fade` once the note is let go. A fall and a rise that overlap keep a steady
/// power, which is what makes a looped bed of noise seamless.
float HeldLevel(float time, float seconds, float fade) {
    // With seconds 1 and fade 0.2, the share is 0.5 both at 0.1 and at 1.1, a level of about 0.71.
    // The squares of two such levels add up to 1.
    const float share = std::min({time / fade, 1.0f, 1 - (time - seconds) / fade});
    return share >= 1 ? 1 : std::sin(kTau / 4 * std::max(share, 0.0f));
}

/// A random value in [-1, 1] that moves smoothly to a new one `rate` times a second.
class Wander {
public:
    // Members initialise in the order they are declared, so `from` takes its draw before `to`.
    Wander(Dice& dice, float rate) : dice(dice), step(rate / kSampleRate), from(dice.Signed()), to(dice.Signed()) {}

    float Next() {
        progress += step;
        if (progress >= 1) {
            progress -= 1;
            from = to;
            to = dice.Signed();
        }
        // This curve is flat at both ends, so successive stretches join without a kink.
        return from + (to - from) * progress * progress * (3 - 2 * progress);
    }

private:
    Dice& dice;
    float step, from, to;
    float progress = 0;
};

/// One period of a wave, read at any speed.
class Oscillator {
public:
    // The extra entry repeats the start of the period, so that reading index + 1 needs no wrap.
    Oscillator(const std::vector<float>& harmonics, float topHertz) : table(kSize + 1) {
        constexpr size_t kBuzzHarmonics = 80;
        // Harmonics that would pass kHighestHertz at the top pitch are left out, since those
        // beyond half the sample rate would fold back as false tones.
        const auto audible = static_cast<size_t>(kHighestHertz / topHertz);
        const size_t count = std::min(audible, harmonics.empty() ? kBuzzHarmonics : harmonics.size());
        for (size_t h = 0; h < count; ++h) {
            const auto number = static_cast<float>(h + 1);
            const float level = harmonics.empty() ? 1 / number : harmonics[h];
            for (size_t i = 0; i <= kSize; ++i)
                table[i] += level * std::sin(kTau * number * static_cast<float>(i) / kSize);
        }
    }

    float Next(float hertz) {
        phase += hertz / kSampleRate;
        phase -= std::floor(phase);
        const float place = phase * kSize;
        const size_t index = std::min(static_cast<size_t>(place), kSize - 1);
        return table[index] + (table[index + 1] - table[index]) * (place - static_cast<float>(index));
    }

private:
    static constexpr size_t kSize = 1024;
    Signal table;
    float phase = 0;
};

void AddPartial(Signal& out, const Struck& struck, const Struck::Partial& partial, const Tone& tone, float decay) {
    const float life = decay * partial.life;
    const size_t count = std::min(out.size(), SampleCount(life));
    // The loss per sample, chosen so that after `life` seconds the level is exp(-6.9), about a
    // thousandth.
    const float loss = std::exp(-kSilenceAfter / (life * kSampleRate));
    const bool steady = struck.bend == 0 && tone.pitch == tone.endPitch;
    // It starts as a real number, so the imaginary part that is heard begins at 0 and the partial
    // enters without a jump.
    std::complex<float> wave = partial.level;
    std::complex<float> turn;
    for (size_t i = 0; i < count; ++i) {
        // A steady partial needs its rotation worked out once; a moving one is retuned every 16
        // samples, which spares the costly functions.
        if (i == 0 || (!steady && i % kRetuneEvery == 0)) {
            const float time = SecondsAt(i);
            // The bend is complete at half the decay: with a bend of -4, a quarter of the way
            // through it stands at -2 semitones.
            const float bend = struck.bend * std::min(2 * time / decay, 1.0f);
            const float hertz = Hertz(PitchAt(tone, time) + bend) * partial.ratio;
            // Too high from the start, the partial is silent; carried there by a slide, it ends at
            // that point for good.
            if (hertz > kHighestHertz) return;
            turn = std::polar(loss, kTau * hertz / kSampleRate);
        }
        out[i] += wave.imag();
        wave *= turn;
    }
}

void AddKnock(Signal& out, float level, float hertz, Dice& dice) {
    constexpr float kSeconds = 0.03f;
    Resonator body;
    body.Tune(2 * hertz, 0.8f);
    for (size_t i = 0; i < std::min(out.size(), SampleCount(kSeconds)); ++i) {
        out[i] += 2 * level * body.Filter(dice.Signed()) * std::exp(-kSilenceAfter * SecondsAt(i) / kSeconds);
    }
}

Signal Render(const Struck& struck, const Tone& tone, Dice& dice) {
    constexpr float kSemitonesToHalve = 36;
    // Decay halves for every 36 semitones up: pitch 105 rings half as long as 69, and pitch 33
    // twice as long.
    const float decay = struck.decay * tone.ring * std::exp2((kConcertPitch - tone.pitch) / kSemitonesToHalve);
    Signal out(SampleCount(decay));
    for (const auto& partial : struck.partials) AddPartial(out, struck, partial, tone, decay);
    AddKnock(out, struck.knock, Hertz(tone.pitch), dice);
    for (size_t i = 0; i < std::min(out.size(), SampleCount(struck.attack)); ++i)
        out[i] *= SecondsAt(i) / struck.attack;
    return out;
}

void ShapeVowel(Signal& signal, const std::vector<float>& formants) {
    constexpr float kSharpness = 5;
    if (formants.empty()) return;
    std::vector<Resonator> mouth(formants.size());
    for (size_t i = 0; i < mouth.size(); ++i) mouth[i].Tune(formants[i], kSharpness);
    for (float& sample : signal) {
        float sum = 0;
        // The resonators work side by side on the same input and their outputs are added. Chained,
        // each would remove what the others let through.
        for (Resonator& formant : mouth) sum += formant.Filter(sample);
        sample = sum;
    }
}

Signal Render(const Held& held, const Tone& tone, Dice& dice) {
    constexpr float kVibratoRate = 5;
    constexpr float kVibratoOnset = 0.4f;
    constexpr float kWobbleRate = 40;
    // A fade longer than the note would let the release begin before the rise is over.
    const float fade = std::min(held.fade * tone.ring, tone.seconds);
    // The table is built for the higher end of a slide, so its harmonics fit at the lower end too.
    Oscillator first(held.harmonics, Hertz(std::max(tone.pitch, tone.endPitch)));
    Oscillator second = first;
    const float detune = std::exp2(held.chorus / 12);
    Wander wobble(dice, kWobbleRate);
    Resonator breath;
    breath.Tune(2 * Hertz(tone.pitch), 2);

    Signal out(SampleCount(tone.seconds + fade));
    float hertz = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float time = SecondsAt(i);
        // Drawn for every sample though used at every 16th, because Wander counts its time in
        // calls.
        const float rough = held.roughness * wobble.Next();
        if (i % kRetuneEvery == 0) {
            const float vibrato =
                held.vibrato * std::min(time / kVibratoOnset, 1.0f) * std::sin(kTau * kVibratoRate * time);
            hertz = Hertz(PitchAt(tone, time) + vibrato + rough);
        }
        float sample = first.Next(hertz) + held.breath * 2 * breath.Filter(dice.Signed());
        if (held.chorus > 0) sample += 0.5f * second.Next(hertz * detune);
        // The level swings between 1 - tremolo and 1: with 0.4, from 0.6 to 1, starting at the low
        // point.
        if (held.tremolo > 0) sample *= 1 - held.tremolo * (0.5f + 0.5f * std::cos(kTau * held.tremoloRate * time));
        out[i] = sample * HeldLevel(time, tone.seconds, fade);
    }
    ShapeVowel(out, held.formants);
    return out;
}

float AiryLevel(Airy::Shape shape, float time, float seconds, float fade) {
    constexpr float kAttack = 0.004f;
    if (shape == Airy::Shape::Steady) return HeldLevel(time, seconds, fade);
    if (shape == Airy::Shape::Swell) return 0.5f - 0.5f * std::cos(kTau * time / seconds);
    // A burst has fallen to exp(-4.83), under a hundredth, when its time is up.
    return std::min(time / kAttack, 1.0f) * std::exp(-0.7f * kSilenceAfter * time / seconds);
}

Signal Render(const Airy& airy, const Tone& tone, Dice& dice) {
    constexpr float kGustRate = 0.6f;
    constexpr float kGustSemitones = 8;
    constexpr float kGrainLoss = 0.985f;
    const bool steady = airy.shape == Airy::Shape::Steady;
    // For a steady sound `ring` stretches the fade; for the other shapes it stretches the whole
    // length.
    const float seconds = steady ? tone.seconds : tone.seconds * tone.ring;
    const float fade = steady ? std::min(0.5f * tone.ring, seconds / 2) : 0;
    Wander gusts(dice, kGustRate);
    Resonator first;
    Resonator second;
    float grain = 1;

    Signal out(SampleCount(seconds + fade));
    for (size_t i = 0; i < out.size(); ++i) {
        const float time = SecondsAt(i);
        const float gust = airy.gust * gusts.Next();
        if (i % kRetuneEvery == 0) {
            const float hertz = Hertz(PitchAt(tone, time) + gust * kGustSemitones);
            first.Tune(hertz, airy.sharpness);
            second.Tune(hertz, airy.sharpness / 2);
        }
        // The chance per sample is set so that `grains` crackles start in an average second. Each
        // starts at a random strength and loses 1.5% per sample; without grains the factor stays
        // 1.
        if (airy.grains > 0) grain = dice.Unit() < airy.grains / kSampleRate ? dice.Unit() : grain * kGrainLoss;
        const float noise = second.Filter(first.Filter(dice.Signed() * grain));
        out[i] = noise * (1 + gust) * AiryLevel(airy.shape, time, seconds, fade);
    }
    return out;
}

}  // namespace

Signal Play(const Instrument& instrument, const Tone& tone, Dice& dice) {
    constexpr float kJudgedOver = 0.05f;
    constexpr float kLastMoment = 0.004f;
    Signal out = std::visit([&](const auto& kind) { return Render(kind, tone, dice); }, instrument);
    FadeOut(out, kLastMoment);
    // A held note of the same strength as a struck one seems much louder.
    const float strength = std::holds_alternative<Held>(instrument) ? 0.6f : 1.0f;
    // A silent signal has loudness 0 and is left alone, which avoids dividing by it.
    if (const float loudness = Loudness(out, kJudgedOver); loudness > 0) Amplify(out, strength / loudness);
    return out;
}

}  // namespace Bake::Sound
