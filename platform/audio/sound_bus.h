#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// A volume control that sounds pass through. "master" holds "sfx", "speech", "music" and "ambience"; a bank makes
/// further ones, such as "ambience/deep", by sending an event there. Setting a bus that does not exist does nothing.
class SoundBus {
public:
    static constexpr std::string_view kMaster = "master";
    /// Whether the path is one of the four channels or lies below one.
    static bool IsUnderChannel(std::string_view path);
    /// Puts the buses that banks made back to full volume.
    static void ResetBelowChannels();

    SoundBus() = default;
    explicit SoundBus(std::string path) : path(std::move(path)) {}

    bool valid() const;
    float volume() const;
    void setVolume(float volume) const;

private:
    std::string path;
};

}  // namespace Platform
