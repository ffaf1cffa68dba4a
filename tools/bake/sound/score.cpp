/*
 * Parses the text form of a tune into layers. Lines are first joined where a bar line continues
 * them; each resulting line is split into words, and a LayerReader applies these in order to one
 * layer. A word with an equals sign is a setting, the first other word names the instrument, and
 * the rest are steps: chords, holds, rests and bar lines. Anything not understood throws with the
 * offending word quoted.
 */
#include "tools/bake/sound/score.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace Bake::Sound {
namespace {

[[noreturn]] void Refuse(std::string_view word, std::string_view reason) {
    throw std::runtime_error(fmt::format("'{}' {}", word, reason));
}

// Empty pieces are dropped, so repeated separators do no harm. The pieces are views into `text`,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

float Number(std::string_view text, float least, float most) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters are refused, as in "3x". The range test is negated as a whole so that
    // NaN, which fails every comparison, is refused too.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= least && value <= most)) {
        Refuse(text, fmt::format("is not a number from {} to {}", least, most));
    }
    return value;
}

/// "C4", "F#5" or "Bb2" in semitones.
float Pitch(std::string_view name) {
    // A letter's position is its semitone above C: E is at 4, F at 5 and B at 11. The spaces stand
    // for the altered notes.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t letter = name.empty() ? kScale.npos : kScale.find(name.front());
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == kScale.npos || (name.size() != 2 && !altered) || name.back() < '0' || name.back() > '9') {
        Refuse(name, "is not a note");
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // "A4" gives 12 * 5 + 9 = 69, and "Bb2" gives 12 * 3 + 11 - 1 = 46.
    return static_cast<float>(12 * (name.back() - '0' + 1) + static_cast<int>(letter) + accidental);
}

/// The text with each line that starts with a bar line joined to the one above.
std::string JoinLines(std::string_view text) {
    std::string joined;
    for (std::string_view line : Split(text, "\n")) {
        const size_t first = line.find_first_not_of(' ');
        // A continued line is joined by a space, any other starts with the semicolon that Parse
        // splits at. A blank line has no first character to look at, hence the test for npos.
        joined += first != line.npos && line[first] == '|' ? ' ' : ';';
        joined += line;
    }
    return joined;
}

/// Reads the words of one line into a layer.
class LayerReader {
public:
    LayerReader(Score& score, Layer& layer) : score(score), layer(layer) {}

    void Read(std::string_view word) {
        if (const size_t equals = word.find('='); equals != word.npos) {
            Set(word.substr(0, equals), word.substr(equals + 1));
        } else if (layer.instrument == nullptr) {
            layer.instrument = FindInstrument(word);
            if (layer.instrument == nullptr) Refuse(word, "is not an instrument");
        } else if (word == "|") {
            EndBar();
        } else if (word == "-") {
            Hold();
        } else if (word == ".") {
            ++layer.steps;
        } else {
            AddChord(word);
        }
    }

    /// Bar lines are optional, but those that are written must be evenly spaced: it catches a miscounted tune.
    void EndBar() {
        const int length = layer.steps - barStart;
        // Lets a bar line open a tune, and lets the closing check pass when the line already ended
        // with one.
        if (length == 0) return;
        if (barLength && length != *barLength) {
            // With bars of 8 steps, a third bar of 7 starts at step 16 and is reported as bar 16 /
            // 8 + 1 = 3.
            Refuse("|",
                   fmt::format("ends bar {} after {} steps, not {}", barStart / *barLength + 1, length, *barLength));
        }
        barLength = length;
        barStart = layer.steps;
    }

private:
    // `room` and `level` belong to the whole score, so the last value written wins whichever line
    // it is on. The others affect only the layer, and all its notes, wherever in the line they
    // stand.
    void Set(std::string_view name, std::string_view value) {
        if (name == "step")
            layer.step = Number(value, 0.005f, 60);
        else if (name == "at")
            layer.at = Number(value, 0, 60);
        else if (name == "gain")
            layer.gain = Number(value, 0, 10);
        else if (name == "pan")
            layer.pan = Number(value, -1, 1);
        else if (name == "ring")
            layer.ring = Number(value, 0.05f, 10);
        else if (name == "strum")
            layer.strum = Number(value, 0, 2);
        else if (name == "scatter")
            layer.scatter = Number(value, 0, 1000);
        else if (name == "room")
            score.room = Number(value, 0, 1);
        else if (name == "level")
            score.level = Number(value, 0, 2);
        else
            Refuse(name, "is not a setting");
    }

    void Hold() {
        for (Note& note : layer.notes) {
            // Only notes that end exactly here grow, so a whole chord is held together. After a
            // rest nothing matches, and the hold is just another silent step.
            if (note.start + note.steps == layer.steps) ++note.steps;
        }
        ++layer.steps;
    }

    void AddChord(std::string_view chord) {
        // In "C4+E4>G4" both notes start on the same step; C4 stays put while E4 slides to G4.
        for (std::string_view name : Split(chord, "+")) {
            const size_t slide = name.find('>');
            const float pitch = Pitch(name.substr(0, slide));
            const float endPitch = slide == name.npos ? pitch : Pitch(name.substr(slide + 1));
            layer.notes.push_back({.start = layer.steps, .pitch = pitch, .endPitch = endPitch});
        }
        ++layer.steps;
    }

    Score& score;
    Layer& layer;
    int barStart = 0;
    std::optional<int> barLength;
};

}  // namespace

Score Score::Parse(std::string_view text) {
    Score score;
    Layer shared;
    // Needs a name of its own, because the lines and words below are views into it.
    const std::string lines = JoinLines(text);
    for (std::string_view line : Split(lines, ";")) {
        Layer layer = shared;
        LayerReader reader(score, layer);
        for (std::string_view word : Split(line, " \t")) reader.Read(word);
        reader.EndBar();
        if (layer.instrument == nullptr) {
            // Since the copy began from `shared`, settings add up: a line "gain=0.5" and then
            // "pan=1" leave both in force.
            shared = layer;  // a line of settings alone holds for the lines after it
        } else if (layer.notes.empty()) {
            Refuse(line, "has no notes");
        } else {
            score.layers.push_back(std::move(layer));
        }
    }
    // Also guarantees the layer that seconds() relies on.
    if (score.layers.empty()) Refuse(text, "names no instrument");
    return score;
}

double Score::seconds() const {
    // The score lasts as long as its longest layer. Without layers there would be no element to
    // dereference.
    return std::ranges::max_element(layers, {}, &Layer::seconds)->seconds();
}

}  // namespace Bake::Sound
