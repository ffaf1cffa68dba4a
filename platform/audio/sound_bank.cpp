/*
 * Reads a bank's description into events, then supplies the recordings those events name. `Load`
 * may start a background job that decodes every take, and `Take` picks up the finished result or
 * opens a single file by itself. The job and the bank share only a promise and its future, so the
 * `recordings` map is touched by the bank's caller alone and needs no lock.
 */
#include "platform/audio/sound_bank.h"

#include <utility>

#include "platform/assets/data.h"
#include "platform/audio/bus_tree.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/thread_pool.h"

namespace Platform {
namespace {

// Takes count from 0, so an event with two takes has files ending in ".0.ogg" and ".1.ogg".
std::string FileOf(const SoundEvent& event, int take) {
    return fmt::format("sounds/{}/{}.{}.ogg", event.bank, event.name, take);
}

std::shared_ptr<const Recording> Open(const std::string& file, bool decode) {
    try {
        return std::make_shared<Recording>(Recording::Open(Content::BakedPath(file), decode));
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return std::make_shared<Recording>();
    }
}

}  // namespace

std::unique_ptr<SoundBank> SoundBank::Read(std::string name) {
    auto bank = std::make_unique<SoundBank>();
    bank->name_ = std::move(name);
    try {
        const std::string file = fmt::format("sounds/{}.yaml", bank->name_);
        if (!Content::Exists(file)) return nullptr;
        const Data data = Data::Load(file);
        for (const auto& [key, entry] : data.entries()) {
            const auto added = bank->events.emplace(key, SoundEvent::Read(bank->name_, key, entry)).first;
            // Adding the bus while reading lets its volume be set before any of the bank's sounds
            // has played.
            Engine::Get<BusTree>().Add(added->second.bus);
        }
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    return bank;
}

const SoundEvent* SoundBank::Find(std::string_view event) const {
    const auto found = events.find(event);
    return found == events.end() ? nullptr : &found->second;
}

void SoundBank::Load(bool decode) {
    // The flag is set even without `decode`. A later call that does ask for decoding then does
    // nothing until `Unload` has cleared it.
    if (std::exchange(loaded_, true) || !decode) return;
    std::vector<std::string> files;
    for (const auto& [key, event] : events) {
        for (int take = 0; take < event.takes; ++take) files.push_back(FileOf(event, take));
    }
    auto result = std::make_shared<std::promise<Recordings>>();
    decoding = result->get_future();
    // The job captures file names and the promise but not the bank. Unloading during the work is
    // therefore possible: the job runs on, and its result is dropped with the promise.
    Engine::Get<ThreadPool>().Run([result, files = std::move(files)] {
        Recordings decoded;
        for (const std::string& file : files) decoded[file] = Open(file, true);
        result->set_value(std::move(decoded));
    });
}

void SoundBank::Unload() {
    loaded_ = false;
    recordings.clear();
    decoding = {};
}

bool SoundBank::loading() const {
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::shared_ptr<const Recording> SoundBank::Take(const SoundEvent& event, int take) {
    // `get` empties the future, so the decoded set is taken over once per load. Until it is ready,
    // takes are opened below without decoding and stream from their files.
    if (decoding.valid() && !loading()) recordings = decoding.get();
    const std::string file = FileOf(event, take);
    auto& recording = recordings[file];
    if (!recording) recording = Open(file, false);
    return recording;
}

}  // namespace Platform
