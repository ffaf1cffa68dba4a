#pragma once

#include <string>
#include <vector>

#include "framework/core/save/savable.h"
#include "framework/core/settings/level.h"

namespace Tarnwick::Audio {

/// The game's one front to sound: volume channels, banks, the pause, and the "audio" record of a save.
class AudioManager : public Component, public Save::ISavable {
public:
    PLATFORM_MEMBER_ENUM(AudioChannel, Master, SFX, Speech, Music, Ambience);

    static void Describe(Type<AudioManager>& type);

    /// Loaded at boot, for the whole run.
    std::vector<std::string> commonBanksDirect;

    /// Both throw for a channel that has not been set up.
    virtual void SetVolume(AudioChannel channel, float value) = 0;
    virtual float GetVolume(AudioChannel channel) = 0;
    /// Nothing else stores the volumes.
    virtual void SaveSettings() = 0;
    virtual void SetPause(bool paused) = 0;

    bool shouldSerialize() const override { return false; }
    virtual bool initialized() const { return true; }
    virtual bool banksLoaded() const { return true; }

    virtual Routine LoadLevelBanks(Settings::Level level) = 0;
    virtual Routine LoadCommonBanks() = 0;
    /// Waits until no bank is on its way in or out.
    virtual Routine PurgeBanks() = 0;
    virtual void UnloadLevelBanks(Settings::Level level) = 0;
    virtual void UnloadLCommonBanks() = 0;
};

}  // namespace Tarnwick::Audio
