#pragma once

#include "framework/presentation/audio/audio_manager.h"
#include "platform/audio/sound_bus.h"

namespace Tarnwick::Audio {

/// The audio manager over the engine's sound service. The first one lasts the whole run; later ones remove themselves.
class SonikAudioManager : public AudioManager {
public:
    /// A volume that the player can set, and the bus that it stands for.
    class Channel {
    public:
        static void Describe(Type<Channel>& type);

        Channel() = default;
        Channel(AudioChannel channel, std::string name) : channel(channel), name(std::move(name)) {}

        AudioChannel channel = AudioChannel::Master;
        std::string name;

        std::string key() const;
        /// The stored volume until another is set.
        float volume();
        void setVolume(float volume);
        /// Finds the bus and gives it the volume.
        void Init();

    private:
        void Load();

        SoundBus bus;
        bool initialized = false;
        bool loaded = false;
        float volume_ = 1;
    };

    static void Describe(Type<SonikAudioManager>& type);

    /// Null before its first frame.
    static SonikAudioManager* S();

    SonikAudioManager();

    /// Unless the scene lists others, each channel has the bus of its name.
    std::vector<Channel> channels;

    Settings::Level level() const;

    void SetVolume(AudioChannel channel, float value) override;
    float GetVolume(AudioChannel channel) override;
    void SaveSettings() override;
    void SetPause(bool paused) override;

    bool initialized() const override;
    bool banksLoaded() const override { return initialized() && levelBanksLoaded; }

    Json ToDict() const override;
    void FromDict(const Json& record) override;

    Routine LoadLevelBanks(Settings::Level level) override;
    Routine LoadCommonBanks() override;
    Routine PurgeBanks() override;
    void UnloadLevelBanks(Settings::Level level) override;
    void UnloadLCommonBanks() override;

protected:
    void OnFirstFrame() override;

private:
    Channel& Find(AudioChannel channel);
    Routine InitChannelsInLevel();
    Routine LoadBanks(std::vector<std::string> banks);

    bool levelBanksLoaded = false;
};

}  // namespace Tarnwick::Audio
