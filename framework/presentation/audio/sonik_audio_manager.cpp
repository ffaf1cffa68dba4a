/*
 * Keeps a volume for each audio channel, loads and unloads sound banks, and pauses, records and
 * restores the scene's emitters. Volumes are read from Prefs when first needed and reach a bus
 * only once the channel's Init has run; the start-up routine and LoadCommonBanks both call it, in
 * either order. Setting a volume does not store it: SaveSettings does. LoadLevelBanks ends by
 * raising the flag that banksLoaded reports.
 */
#include "framework/presentation/audio/sonik_audio_manager.h"

#include <utility>

#include "framework/core/settings/game_settings.h"
#include "framework/core/settings/level_settings.h"
#include "framework/core/singleton.h"
#include "framework/presentation/audio/sonik_parameters_serializer.h"
#include "platform/audio/sound_emitter.h"
#include "platform/audio/sounds.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"

namespace Tarnwick::Audio {

using Settings::GameSettings;
using Settings::Level;
using Settings::LevelSettings;

void SonikAudioManager::Channel::Describe(Type<Channel>& type) {
    type.Field("channel", &Channel::channel).Field("name", &Channel::name);
}

// Stored volumes are found by the enumerator's name, so renaming an enumerator would lose what
// players have saved under the old one.
std::string SonikAudioManager::Channel::key() const {
    return "AudioChannel_" + EnumName(channel);
}

float SonikAudioManager::Channel::volume() {
    Load();
    return volume_;
}

void SonikAudioManager::Channel::setVolume(float volume) {
    volume_ = volume;
    loaded = true;  // or the next read would bring the stored volume back
    // Before Init there is no bus to tell; the value waits in volume_ until Init hands it over.
    if (initialized) bus.setVolume(volume);
}

void SonikAudioManager::Channel::Init() {
    // A second call does nothing, so each caller can run this without knowing whether another has.
    if (std::exchange(initialized, true)) return;
    bus = SoundBus(name);
    // The bus must be found before this line: initialized is already true, so a first read of the
    // volume goes through setVolume, which writes to the bus.
    bus.setVolume(volume());
}

void SonikAudioManager::Channel::Load() {
    if (loaded) return;
    // With nothing stored the volume is 1, which is full. The range test is written as a negation
    // so that NaN, which fails both comparisons, is rejected too.
    float stored = Prefs::GetFloat(key(), 1);
    // The sliders go from silent to full; anything else was not written by them and would overdrive the bus.
    if (!(stored >= 0 && stored <= 1)) {
        Log::Error("The stored volume {} of {} is out of range; using full volume", stored, key());
        stored = 1;
    }
    // Going through setVolume also marks the channel as loaded, so the store is read, and a bad
    // value logged, just once.
    setVolume(stored);
}

void SonikAudioManager::Describe(Type<SonikAudioManager>& type) {
    type.Field("channels", &SonikAudioManager::channels);
}
PLATFORM_TYPE(SonikAudioManager, AudioManager);

SonikAudioManager* SonikAudioManager::S() {
    return Utils::Registered<SonikAudioManager>::instance;
}

SonikAudioManager::SonikAudioManager()
    : channels{{AudioChannel::Master, "master"},
               {AudioChannel::SFX, "sfx"},
               {AudioChannel::Speech, "speech"},
               {AudioChannel::Music, "music"},
               {AudioChannel::Ambience, "ambience"}} {}

void SonikAudioManager::OnFirstFrame() {
    // A later manager leaves here, before it can be kept across loads or start the routine.
    if (!Utils::Registered<SonikAudioManager>::Claim(this)) return node().Destroy();
    Scenes::KeepAcrossLoads(node());
    Start(InitChannelsInLevel());
}

Routine SonikAudioManager::InitChannelsInLevel() {
    // Both waits come before Init because it looks up buses, which needs the sound service to be
    // ready.
    co_await Until([] { return LevelSettings::instance() != nullptr; });
    co_await Until([this] { return initialized(); });
    for (Channel& channel : channels) channel.Init();
}

Level SonikAudioManager::level() const {
    return LevelSettings::currentLevel();
}

bool SonikAudioManager::initialized() const {
    return Sounds::ready();
}

// Throws if a scene's own list leaves the channel out. If a channel is listed twice, the first
// entry is the one used.
SonikAudioManager::Channel& SonikAudioManager::Find(AudioChannel channel) {
    const auto found = std::ranges::find(channels, channel, &Channel::channel);
    if (found == channels.end()) throw std::logic_error("The audio channel " + EnumName(channel) + " is not set up");
    return *found;
}

void SonikAudioManager::SetVolume(AudioChannel channel, float value) {
    Find(channel).setVolume(value);
}

float SonikAudioManager::GetVolume(AudioChannel channel) {
    return Find(channel).volume();
}

void SonikAudioManager::SaveSettings() {
    // Reading through volume() loads a channel that nobody has touched yet. A stored 0.4 is thus
    // written back as 0.4, not replaced by the member's initial 1.
    for (Channel& channel : channels) Prefs::SetFloat(channel.key(), channel.volume());
    Prefs::Flush();
}

// Acts once, on the emitters playing at the time of the call; one that starts later is not paused
// by it.
void SonikAudioManager::SetPause(bool paused) {
    for (const SoundEmitter* emitter : Scenes::FindAll<SoundEmitter>()) {
        if (emitter->isPlaying()) emitter->instance().setPaused(paused);
    }
}

Json SonikAudioManager::ToDict() const {
    Json record = Json::Map();
    for (SoundEmitter* emitter : Scenes::FindAll<SoundEmitter>()) {
        const SonikParametersSerializer serializer(*emitter);
        // Silent emitters get no entry, and FromDict relies on that. Entries are keyed by node
        // path, so emitters that share a path would share one entry.
        if (emitter->isPlaying()) record[serializer.key()] = serializer.ToDict();
    }
    return record;
}

void SonikAudioManager::FromDict(const Json& record) {
    for (SoundEmitter* emitter : Scenes::FindAll<SoundEmitter>()) {
        SonikParametersSerializer serializer(*emitter);
        if (const Json* saved = record.Find(serializer.key())) {
            serializer.FromDict(*saved);
        } else {
            // No entry means that the emitter was silent when the record was made, so a sound
            // begun since then must end.
            emitter->Stop();
        }
    }
}

// The list is taken by value so that the routine owns it while it is suspended. All loads are
// requested first and then waited for together.
Routine SonikAudioManager::LoadBanks(std::vector<std::string> banks) {
    for (const std::string& bank : banks) Sounds::LoadBank(bank);
    co_await PurgeBanks();
}

Routine SonikAudioManager::LoadCommonBanks() {
    Routine load = LoadBanks(commonBanksDirect);
    co_await load;
    for (Channel& channel : channels) channel.Init();
}

Routine SonikAudioManager::LoadLevelBanks(Level level) {
    // Without settings no bank is requested, but the flag below is still raised, so those waiting
    // on banksLoaded are not held up for ever.
    if (const GameSettings* settings = GameSettings::S()) {
        Routine load = LoadBanks(settings->GetAudioBanksDirect(level));
        co_await load;
    }
    co_await NextFrame();
    levelBanksLoaded = true;
}

// Unloads nothing: it waits until no bank is loading, whoever asked for it, and then for one more
// frame.
Routine SonikAudioManager::PurgeBanks() {
    co_await While([] { return Sounds::anyBankLoading(); });
    co_await NextFrame();
}

void SonikAudioManager::UnloadLevelBanks(Level level) {
    // With no level or no settings there is no list to unload, and the buses are left as they are
    // too.
    if (level == Level::None || !GameSettings::S()) return;
    for (const std::string& bank : GameSettings::S()->GetAudioBanksDirect(level)) {
        Log::Info("Unload : {}", bank);
        Sounds::UnloadBank(bank);
    }
    SoundBus::ResetBelowChannels();  // A level left in mid-scene must not hush the next.
}

void SonikAudioManager::UnloadLCommonBanks() {
    for (const std::string& bank : commonBanksDirect) Sounds::UnloadBank(bank);
}

}  // namespace Tarnwick::Audio
