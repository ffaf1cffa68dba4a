#pragma once

#include <map>
#include <string>

#include "platform/audio/sound_instance.h"
#include "platform/scene/component.h"

namespace Platform {

/// A sound that belongs to a node: `SoundEmitter: chime`. When the emitter is disabled or destroyed a loop fades out,
/// while any other sound rings on to its end.
class SoundEmitter : public Component {
public:
    static void Describe(Type<SoundEmitter>& type);

    SoundName sound;
    /// Plays whenever it is enabled.
    bool autoplay = false;
    float volume = 1;
    /// The values that each playing starts with.
    std::map<std::string, float> parameters;

    /// Starts the sound anew, over whatever is left of the last playing. A loop that is playing just goes on.
    void Play();
    void Stop();
    /// Also true while paused.
    bool isPlaying() const { return instance_.playing(); }

    /// Holds for the sound now playing and for later ones.
    void SetParameter(const std::string& parameter, float value);
    float GetParameter(const std::string& parameter) const;

    /// The latest playing.
    SoundInstance instance() const { return instance_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool loops() const;

    SoundInstance instance_;
    std::map<std::string, float> changedParameters;
};

}  // namespace Platform
