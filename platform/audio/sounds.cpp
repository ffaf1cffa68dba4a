/*
 * Owns the banks and the running playbacks in one engine service, which the static `Sounds`
 * functions call. A name leads to a bank, then to an event, and `Create` turns that event into a
 * playback held by the service, with a weak handle for the caller. The audio phase updates each
 * playback, then the speakers, and last removes what is finished. There may be no speakers, and
 * playbacks still keep time then.
 */
#include "platform/audio/sounds.h"

#include <algorithm>
#include <map>

#include "platform/assets/content.h"
#include "platform/audio/output/speakers.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_playback.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

constexpr std::string_view kCommonBank = "common";

/// The banks that have been read and the instances that exist.
class SoundService {
public:
    SoundService() {
        if (!Engine::options().headless) speakers = Speakers::OpenDevice();
        Engine::on(Phase::Audio).Add(this, &SoundService::Update);
    }

    /// Reads the bank's description on first use. Null when there is no such bank.
    SoundBank* FindBank(std::string_view name) {
        auto found = banks.find(name);
        // A missing bank is stored as null too, so its file is not looked for again. Entries are
        // not removed, which keeps pointers to banks and their events valid for as long as the
        // service lives.
        if (found == banks.end()) found = banks.emplace(name, SoundBank::Read(std::string(name))).first;
        return found->second.get();
    }

    const SoundEvent* FindEvent(std::string_view name) {
        // The last slash divides the name: "a/b/c" is event "c" of bank "a/b", while "tap" is
        // looked up in the common bank.
        const std::size_t slash = name.rfind('/');
        SoundBank* bank = FindBank(slash == name.npos ? kCommonBank : name.substr(0, slash));
        return bank ? bank->Find(slash == name.npos ? name : name.substr(slash + 1)) : nullptr;
    }

    // Without speakers nothing will be heard, so the bank is marked as loaded and no decoding
    // starts.
    void Load(SoundBank& bank) const { bank.Load(speakers != nullptr); }

    void Unload(SoundBank& bank) {
        // Destroying the playbacks hushes their voices and turns the handles to them invalid. The
        // events themselves stay, so the bank can be played from again.
        std::erase_if(playbacks, [&](const auto& playback) { return playback->event().bank == bank.name(); });
        bank.Unload();
    }

    bool anyLoading() const {
        return std::ranges::any_of(banks, [](const auto& entry) { return entry.second && entry.second->loading(); });
    }

    SoundInstance Create(const SoundEvent& event) {
        SoundBank& bank = *FindBank(event.bank);
        Load(bank);
        // The list holds the lasting reference; the handle gets a weak one.
        return SoundInstance(playbacks.emplace_back(std::make_shared<SoundPlayback>(bank, event, random)));
    }

    std::unique_ptr<Speakers> speakers;

private:
    void Update() {
        const float seconds = Time::unscaledDelta();
        for (const auto& playback : playbacks) {
            // Sounding before advancing starts a new voice at the position that was set, not one
            // frame past it.
            if (speakers) playback->Sound(*speakers);
            playback->Advance(seconds);
        }
        if (speakers) speakers->Update(seconds);
        // A stopped instance that has not been released stays, because its holder may start it
        // again.
        std::erase_if(playbacks, [](const auto& playback) { return playback->finished(); });
    }

    // Sound draws from a source of its own, so that adding one to a scene does not change how a seeded game plays.
    Random random{1};
    std::map<std::string, std::unique_ptr<SoundBank>, std::less<>> banks;
    // Declared after the banks and the speakers, and so destroyed before them: a playback refers
    // to its bank and hushes its voice as it goes.
    std::vector<std::shared_ptr<SoundPlayback>> playbacks;
};

SoundService& service() {
    return Engine::Get<SoundService>();
}

}  // namespace

bool Sounds::ready() {
    return Engine::exists();
}

void Sounds::LoadBank(std::string_view name) {
    if (SoundBank* bank = service().FindBank(name)) {
        service().Load(*bank);
    } else {
        Log::Error("No sound bank is named '{}'", name);
    }
}

void Sounds::UnloadBank(std::string_view name) {
    // An unknown name is passed over silently here, whereas `LoadBank` logs it.
    if (SoundBank* bank = service().FindBank(name)) service().Unload(*bank);
}

bool Sounds::IsBankLoaded(std::string_view name) {
    const SoundBank* bank = service().FindBank(name);
    // `loaded` turns true as soon as loading begins, so the background decoding has to be checked
    // as well.
    return bank && bank->loaded() && !bank->loading();
}

bool Sounds::anyBankLoading() {
    return service().anyLoading();
}

const SoundEvent* Sounds::FindEvent(std::string_view name) {
    return service().FindEvent(name);
}

double Sounds::LengthOf(std::string_view name) {
    const SoundEvent* event = FindEvent(name);
    // The length is that of the first take at normal speed. An unreadable recording gives 0, like
    // an unknown name.
    return event ? service().FindBank(event->bank)->Take(*event, 0)->seconds() : 0;
}

SoundInstance Sounds::Create(std::string_view name) {
    if (const SoundEvent* event = FindEvent(name)) return service().Create(*event);
    Log::Error("No sound is named '{}'", name);
    return {};
}

SoundInstance Sounds::PlayOnce(std::string_view name, Node* source, float volume) {
    SoundInstance instance = Create(name);
    instance.AttachTo(source);
    instance.setVolume(volume);
    instance.Start();
    // Without the release the playback would stay in the list after its end. The returned handle
    // still works until then.
    instance.Release();
    return instance;
}

void Sounds::StartCapture() {
    // Speakers that are already open are kept. Banks loaded before this point were not decoded,
    // and their sounds stream from file until they are unloaded and loaded again.
    if (!service().speakers) service().speakers = Speakers::OpenLoopback(kCaptureRate);
}

std::vector<float> Sounds::TakeCapture() {
    return service().speakers ? service().speakers->TakeCapture() : std::vector<float>();
}

}  // namespace Platform
