#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// The volume of every bus, by path.
class BusTree {
public:
    static constexpr std::array<std::string_view, 4> kChannels{"sfx", "speech", "music", "ambience"};

    BusTree();

    /// Adds the bus and those above it, at full volume where they are new.
    void Add(std::string_view path);
    float* Find(std::string_view path);
    void ResetBelowChannels();
    /// The product of the volumes from this bus up to the master.
    float Gain(std::string_view path) const;

private:
    std::map<std::string, float, std::less<>> volumes;
};

}  // namespace Platform
