/*
 * Holds the table of named instruments that scores choose from. Each entry is only a set of
 * parameters for one of the three kinds, and the kind decides how it is rendered. FindInstrument
 * builds the table on first use and then hands out pointers into it. To add a sound, add an entry;
 * nothing else here needs to know its name.
 */
#include <map>

#include "tools/bake/sound/instruments.h"

namespace Bake::Sound {
namespace {

/// The partials of a string plucked near its end. The higher ones die first.
std::vector<Struck::Partial> String(int count, float brightness) {
    std::vector<Struck::Partial> partials;
    float level = 1;
    for (int i = 1; i <= count; ++i) {
        const auto number = static_cast<float>(i);
        // Overtones of a stiff string run slightly sharp: the ninth gets a factor of 1.016 and so
        // lies at 9.144 times the note, not 9.
        const float stiffness = 1 + 0.0002f * (number * number - 1);
        // With a brightness of 0.85, the third partial has level 0.7225 / 3, about 0.24, and lives
        // 1 / 1.9, about 0.53 of the decay. The first comes out as ratio 1, level 1 and life 1.
        partials.push_back({number * stiffness, level / number, 1 / (0.55f + 0.45f * number)});
        // Comes after the push, so the first partial keeps its full level.
        level *= brightness;
    }
    return partials;
}

// The keys are views of string literals, which last as long as the program. A key made from a
// temporary string would dangle.
std::map<std::string_view, Instrument> MakeOrchestra() {
    using enum Airy::Shape;
    // Partials are written as ratio, level, life. Two close ratios beat against each other: the
    // bell's 1 and 1.003 at 440 Hz differ by 1.32 Hz, a slow shimmer. Fields left out take the
    // defaults of their struct, so a held sound without harmonics gets the buzz, and its formants
    // then give it a vowel. Named fields must keep the order of their declaration.
    return {
        {"pluck", Struck{.partials = String(9, 0.85f), .decay = 1.1f, .knock = 0.1f}},
        {"harp", Struck{.partials = String(6, 0.6f), .decay = 2.4f, .attack = 0.004f}},
        {"bass", Struck{.partials = String(6, 0.75f), .decay = 1.0f, .attack = 0.008f}},
        {"box", Struck{.partials = {{1, 1, 1}, {2, 0.08f, 0.5f}, {6.27f, 0.12f, 0.12f}}, .decay = 2.2f}},
        {"bell",
         Struck{.partials = {{1, 1, 1}, {1.003f, 0.3f, 1}, {2, 0.4f, 0.6f}, {3.01f, 0.2f, 0.4f}, {4.2f, 0.14f, 0.2f}},
                .decay = 2.8f}},
        {"glass", Struck{.partials = {{1, 1, 1}, {2.32f, 0.2f, 0.5f}, {4.25f, 0.08f, 0.25f}}, .decay = 1.5f}},
        {"marimba", Struck{.partials = {{1, 1, 1}, {4, 0.25f, 0.25f}, {9.9f, 0.05f, 0.1f}}, .decay = 0.7f}},
        {"wood", Struck{.partials = {{1, 1, 1}, {2.57f, 0.4f, 0.6f}, {4.1f, 0.2f, 0.3f}},
                        .decay = 0.12f,
                        .attack = 0.001f,
                        .knock = 0.5f}},
        {"stone", Struck{.partials = {{1, 1, 1}, {1.47f, 0.8f, 0.8f}, {2.09f, 0.6f, 0.7f}, {3.4f, 0.4f, 0.4f}},
                         .decay = 0.08f,
                         .attack = 0.001f,
                         .knock = 1.2f}},
        {"metal",
         Struck{
             .partials = {{1, 1, 1}, {1.59f, 0.7f, 0.8f}, {2.76f, 0.5f, 0.6f}, {3.93f, 0.3f, 0.5f}, {5.4f, 0.2f, 0.3f}},
             .decay = 0.6f,
             .attack = 0.001f,
             .knock = 0.4f}},
        {"drum", Struck{.partials = {{1, 1, 1}, {1.59f, 0.4f, 0.5f}, {2.3f, 0.25f, 0.3f}},
                        .decay = 0.2f,
                        .knock = 0.5f,
                        .bend = -4}},
        {"drop", Struck{.partials = {{1, 1, 1}}, .decay = 0.14f, .attack = 0.003f, .bend = 12}},

        {"flute", Held{.harmonics = {1, 0.22f, 0.08f, 0.02f}, .fade = 0.06f, .vibrato = 0.1f, .breath = 0.12f}},
        {"reed", Held{.harmonics = {1, 0.05f, 0.42f, 0.04f, 0.16f, 0.02f, 0.05f}, .vibrato = 0.05f, .breath = 0.05f}},
        {"horn", Held{.harmonics = {1, 0.8f, 0.5f, 0.28f, 0.14f, 0.06f, 0.03f}, .fade = 0.05f, .roughness = 0.06f}},
        {"strings",
         Held{.harmonics = {1, 0.4f, 0.22f, 0.1f, 0.05f, 0.02f}, .fade = 0.6f, .vibrato = 0.04f, .chorus = 0.08f}},
        {"whistle", Held{.harmonics = {1, 0.02f}, .fade = 0.015f}},
        {"cricket", Held{.harmonics = {1}, .fade = 0.02f, .tremolo = 1, .tremoloRate = 28}},
        {"motor", Held{.formants = {180, 520}, .fade = 0.1f, .tremolo = 0.4f, .tremoloRate = 16}},
        {"creak", Held{.formants = {640, 1150, 1900}, .fade = 0.04f, .roughness = 3}},

        {"hum", Held{.harmonics = {1, 0.35f, 0.1f, 0.04f}, .fade = 0.035f, .vibrato = 0.1f, .roughness = 0.15f}},
        {"ooh", Held{.formants = {380, 850}, .fade = 0.05f, .vibrato = 0.1f, .roughness = 0.1f, .breath = 0.1f}},
        {"aah", Held{.formants = {850, 1300}, .vibrato = 0.15f, .roughness = 0.2f, .breath = 0.1f}},
        {"bleat", Held{.formants = {720, 1800}, .tremolo = 0.65f, .tremoloRate = 11, .roughness = 0.5f}},
        {"quack", Held{.formants = {1050, 1700, 2600}, .fade = 0.015f, .roughness = 0.8f}},
        {"croak", Held{.formants = {520, 1400}, .fade = 0.015f, .tremolo = 1, .tremoloRate = 32, .roughness = 0.6f}},
        {"growl", Held{.formants = {420, 900},
                       .fade = 0.02f,
                       .tremolo = 0.4f,
                       .tremoloRate = 45,
                       .roughness = 2,
                       .breath = 0.3f}},

        {"brush", Airy{.shape = Burst}},
        {"crunch", Airy{.shape = Burst, .grains = 500}},
        {"air", Airy{.shape = Swell, .sharpness = 1.6f}},
        {"rustle", Airy{.shape = Swell, .grains = 260}},
        {"hiss", Airy{.shape = Steady, .sharpness = 0.7f}},
        {"wind", Airy{.shape = Steady, .sharpness = 3, .gust = 0.7f}},
    };
}

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
    // A local static is initialised once even if several threads arrive together, which matters as
    // jobs run in parallel.
    static const auto orchestra = MakeOrchestra();
    const auto found = orchestra.find(name);
    // The table is const and lives until the program ends, so the pointer stays valid and the
    // caller does not own it.
    return found == orchestra.end() ? nullptr : &found->second;
}

}  // namespace Bake::Sound
