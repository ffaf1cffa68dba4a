#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/recording.h"
#include "platform/audio/sound_event.h"

namespace Platform {

/// The events of one file under "sounds/", and their recordings for as long as it is loaded.
class SoundBank {
public:
    /// Null when there is no such file. What is wrong in it is logged and left out.
    static std::unique_ptr<SoundBank> Read(std::string name);

    const std::string& name() const { return name_; }
    const SoundEvent* Find(std::string_view event) const;

    /// With `decode`, the short recordings are decoded in the background so that playing them costs nothing later.
    void Load(bool decode);
    void Unload();
    bool loaded() const { return loaded_; }
    bool loading() const;

    /// Never null: a recording that cannot be read is logged once, and is empty.
    std::shared_ptr<const Recording> Take(const SoundEvent& event, int take);

private:
    using Recordings = std::map<std::string, std::shared_ptr<const Recording>>;

    std::string name_;
    std::map<std::string, SoundEvent, std::less<>> events;
    bool loaded_ = false;
    Recordings recordings;
    std::future<Recordings> decoding;
};

}  // namespace Platform
