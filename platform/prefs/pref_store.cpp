#include "platform/prefs/pref_store.h"

#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

/// Changes that come in a burst go out in one write.
constexpr auto kGatherTime = std::chrono::milliseconds(200);

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

}  // namespace

PrefStore::PrefStore() : PrefStore(Engine::options().dataDir) {}

PrefStore::PrefStore(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file = folder / "prefs.json";
    spare = folder / "prefs.spare.json";
    if (!LoadFrom(file) && LoadFrom(spare)) NoteChange();
    if (mayWrite) writer = std::thread(&PrefStore::WriteChanges, this);
}

PrefStore::~PrefStore() {
    if (!writer.joinable()) return;
    Flush();
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    signal.notify_all();
    writer.join();
}

void PrefStore::Set(std::string_view key, Json value) {
    if (const Json* old = Find(key); old && *old == value) return;
    const std::scoped_lock lock(mutex);
    values[key] = std::move(value);
    NoteChange();
}

void PrefStore::Delete(std::string_view key) {
    if (!Find(key)) return;
    const std::scoped_lock lock(mutex);
    values.Erase(key);
    NoteChange();
}

void PrefStore::DeleteAll() {
    const std::scoped_lock lock(mutex);
    values = Json::Map();
    NoteChange();
}

void PrefStore::Flush() {
    if (!writer.joinable()) return;
    std::unique_lock lock(mutex);
    if (changesTried == changes && failing) ++changes;  // The disk may have room again.
    urgent = true;
    signal.notify_all();
    signal.wait(lock, [this] { return changesTried == changes; });
    urgent = false;
}

bool PrefStore::LoadFrom(const std::filesystem::path& source) {
    if (!Exists(source)) return false;
    try {
        Json stored = Json::Parse(Files::Read(source));
        if (!stored.isMap()) throw JsonError("it holds no preferences");
        values = std::move(stored);
        return true;
    } catch (const std::runtime_error& error) {
        SetAside(source, error.what());
        return false;
    }
}

void PrefStore::SetAside(const std::filesystem::path& damaged, std::string_view reason) {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", damaged.string(), number);
    }
    std::error_code error;
    std::filesystem::rename(damaged, aside, error);
    if (error) {
        mayWrite = false;
        Log::Error("{} is damaged and cannot be moved, so nothing will be saved: {}", damaged.string(), reason);
    } else {
        Log::Error("{} is damaged and has been kept as {}: {}", damaged.string(), aside.filename().string(), reason);
    }
}

void PrefStore::NoteChange() {
    ++changes;
    signal.notify_all();
}

void PrefStore::WriteChanges() {
    std::unique_lock lock(mutex);
    while (true) {
        signal.wait(lock, [this] { return closing || changesTried != changes; });
        if (closing) return;
        signal.wait_for(lock, kGatherTime, [this] { return urgent; });

        const Json snapshot = values;
        const long covered = changes;
        lock.unlock();
        Write(snapshot);
        lock.lock();
        changesTried = covered;
        signal.notify_all();
    }
}

void PrefStore::Write(const Json& snapshot) {
    try {
        const std::string text = snapshot.Dump();
        Files::Replace(file, text);
        Files::Replace(spare, text);
        failing = false;
    } catch (const std::runtime_error& error) {
        if (!std::exchange(failing, true)) Log::Error("Progress cannot be saved: {}", error.what());
    }
}

}  // namespace Platform
