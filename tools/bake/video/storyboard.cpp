/*
 * Reads a video's recipe from YAML and works out where things are at a given time. Parse checks
 * field names and values as it goes and fills a Storyboard, whose motions hold a separate set of
 * keys for each channel. Channel::At interpolates between those keys, and Motion::PoseAt joins the
 * results into one matrix.
 */
#include "tools/bake/video/storyboard.h"

#include <algorithm>
#include <cmath>

#include <yaml-cpp/yaml.h>

#include "tools/bake/geometry.h"

namespace Bake {
namespace {

constexpr int kBlockSide = 16;  // Theora codes pictures in blocks.

// The exception's message includes the position of the node, which is how the author of a recipe
// learns the line.
[[noreturn]] void Fail(const YAML::Node& node, const std::string& message) {
    throw YAML::Exception(node.Mark(), message);
}

// Rejects a misspelt field, which would otherwise be ignored without a word.
void AllowOnly(const YAML::Node& map, std::initializer_list<std::string_view> names) {
    if (!map.IsMap()) Fail(map, "expected a map");
    for (const auto& entry : map) {
        const auto name = entry.first.as<std::string>();
        if (std::ranges::find(names, name) == names.end()) Fail(entry.first, "unknown field \"" + name + '"');
    }
}

Platform::Pixel ReadColor(const YAML::Node& node) {
    const auto text = node.as<std::string>();
    const bool isHex = text.size() == 7 && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isHex) Fail(node, "expected \"#rrggbb\"");
    // Reads two digits at a time: "#ff8000" gives 255, 128 and 0. The check above keeps stoi from
    // meeting anything but hex digits.
    const auto byte = [&](int at) { return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
    return {byte(1), byte(3), byte(5), 255};
}

void ReadKey(const YAML::Node& node, Motion& motion) {
    // A layer's own fields are read through here as well. They may not include a time, so they
    // become keys at 0.
    const float time = node["t"] ? node["t"].as<float>() : 0;
    const bool linear = node["linear"] && node["linear"].as<bool>();
    const auto read = [&](const YAML::Node& value, Channel& channel) {
        // A field that is left out adds no key, so each channel runs between its own keys whatever
        // the others do. A second key at the same time replaces the first.
        if (value) channel.keys[time] = {value.as<float>(), linear};
    };
    if (const YAML::Node at = node["at"]) {
        if (at.size() != 2) Fail(at, "expected [x, y]");
        read(at[0], motion.x);
        read(at[1], motion.y);
    }
    read(node["scale"], motion.scale);
    read(node["turn"], motion.turn);
    read(node["alpha"], motion.alpha);
}

void ReadKeys(const YAML::Node& keys, Motion& motion) {
    for (const YAML::Node& key : keys) {
        AllowOnly(key, {"t", "at", "scale", "turn", "alpha", "linear"});
        ReadKey(key, motion);
    }
}

Storyboard::Layer ReadLayer(const YAML::Node& node) {
    // A bare name is a sprite without keys, which stays at its home position, unturned, at full
    // size and opacity.
    if (node.IsScalar()) return {node.as<std::string>()};
    AllowOnly(node, {"sprite", "at", "scale", "turn", "alpha", "keys"});
    if (!node["sprite"]) Fail(node, "a layer needs a sprite");
    Storyboard::Layer layer{node["sprite"].as<std::string>()};
    ReadKey(node, layer.motion);
    // Comes after the layer's own fields, so a key at time 0 overrides them. Without a list the
    // loop has nothing to visit.
    ReadKeys(node["keys"], layer.motion);
    return layer;
}

}  // namespace

float Channel::At(float time, float fallback) const {
    if (keys.empty()) return fallback;
    // The first key strictly after the time, so the two times below always differ and the division
    // is sound.
    const auto next = keys.upper_bound(time);
    if (next == keys.begin()) return next->second.value;
    const auto& [start, from] = *std::prev(next);
    if (next == keys.end()) return from.value;
    const float share = (time - start) / (next->first - start);
    // The key being approached decides the curve. From 0 at second 0 to 10 at second 4, second 1
    // has a share of 0.25: a linear key gives 2.5, a gentle one 1.5625.
    return std::lerp(from.value, next->second.value, next->second.linear ? share : share * share * (3 - 2 * share));
}

glm::mat3 Motion::PoseAt(float time, glm::vec2 home) const {
    // Works from right to left: scales and turns about the layer's own origin, then moves it into
    // place.
    return Translation({x.At(time, home.x), y.At(time, home.y)}) * Rotation(turn.At(time, 0)) *
           Scaling(glm::vec2(scale.At(time, 1)));
}

Storyboard Storyboard::Parse(const std::string& yaml) {
    const YAML::Node root = YAML::Load(yaml);
    AllowOnly(root, {"seconds", "size", "rate", "background", "camera", "layers"});
    Storyboard board;
    if (root["seconds"]) board.seconds = root["seconds"].as<float>();
    if (root["rate"]) board.rate = root["rate"].as<int>();
    // Seconds default to 0, so a recipe that leaves them out fails here too.
    if (board.seconds <= 0 || board.rate <= 0) Fail(root, "seconds and rate must be above 0");
    if (const YAML::Node size = root["size"]) {
        std::tie(board.width, board.height) = size.as<std::pair<int, int>>();
        const auto fits = [](int side) { return side > 0 && side % kBlockSide == 0; };
        if (!fits(board.width) || !fits(board.height)) Fail(size, "width and height must be multiples of 16");
    }
    if (root["background"]) board.background = ReadColor(root["background"]);
    ReadKeys(root["camera"], board.camera);
    for (const YAML::Node& layer : root["layers"]) board.layers.push_back(ReadLayer(layer));
    return board;
}

}  // namespace Bake
