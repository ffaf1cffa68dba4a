/*
 * Keeps a volume for each bus path and multiplies them from a bus up to the master. `Above` steps
 * from "sfx/steps" to "sfx", then to the master, then to an empty path, which ends the loops in
 * `Add` and `Gain`.
 */
#include "platform/audio/bus_tree.h"

#include "platform/audio/sound_bus.h"

namespace Platform {
namespace {

/// Empty above the master.
std::string_view Above(std::string_view path) {
    if (path == SoundBus::kMaster) return {};
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? SoundBus::kMaster : path.substr(0, slash);
}

}  // namespace

BusTree::BusTree() {
    for (std::string_view channel : kChannels) Add(channel);
}

void BusTree::Add(std::string_view path) {
    for (; !path.empty(); path = Above(path)) volumes.emplace(path, 1.0f);
}

float* BusTree::Find(std::string_view path) {
    const auto found = volumes.find(path);
    return found == volumes.end() ? nullptr : &found->second;
}

void BusTree::ResetBelowChannels() {
    for (auto& [path, volume] : volumes) {
        if (path.find('/') != path.npos) volume = 1;
    }
}

float BusTree::Gain(std::string_view path) const {
    float gain = 1;
    for (; !path.empty(); path = Above(path)) {
        // A bus that was never added counts as 1. With "sfx" at 0.5 and the master at 0.8,
        // "sfx/steps" gets 0.4.
        if (const auto found = volumes.find(path); found != volumes.end()) gain *= found->second;
    }
    return gain;
}

}  // namespace Platform
