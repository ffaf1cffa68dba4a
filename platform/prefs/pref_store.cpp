#include "platform/prefs/pref_store.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

/// Changes that come in a burst go out in one write.
constexpr auto kGatherTime = std::chrono::milliseconds(200);
/// While writing fails, the values are tried again this often: the disk may have room again.
constexpr auto kRetryTime = std::chrono::seconds(3);
/// Eighteen chapters' saves come to a few hundred kilobytes. A file far larger holds something that is not ours, and
/// would be read at every start and written at every change.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{4} << 20;
/// Of the files set aside, the newest ones are kept.
constexpr std::size_t kKeptAside = 3;
/// How often the writer looks whether its folder is still there, when it has nothing to write.
constexpr auto kLookTime = std::chrono::seconds(1);

}  // namespace

PrefStore::PrefStore() : PrefStore(Engine::options().dataDir, Engine::dataFolder()) {}

PrefStore::PrefStore(const std::filesystem::path& folder, Files::FolderHold* hold, Reader read) : hold(hold) {
    if (folder.empty()) return;
    file = folder / "prefs.json";
    spare = folder / "prefs.spare.json";
    const Found found = LoadFrom(file, read);
    if (found != Found::Values) {
        const Found spared = LoadFrom(spare, read);
        if (spared == Found::Values) NoteChange();
        if (spared == Found::Unreadable) mayWrite = false;
    }
    if (found == Found::Unreadable) mayWrite = false;
    failing_ = !mayWrite;  // and the sign that says so shows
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
    if (changesTried == changes && failing_) ++changes;  // Try again now.
    urgent = true;
    signal.notify_all();
    signal.wait(lock, [this] { return changesTried == changes; });
    urgent = false;
}

PrefStore::Found PrefStore::LoadFrom(const std::filesystem::path& source, Reader read) {
    std::error_code error;
    const auto status = std::filesystem::status(source, error);
    if (status.type() == std::filesystem::file_type::not_found) return Found::Nothing;
    // A file that cannot be read, say for want of permission, may hold the player's whole progress.
    const bool plain = std::filesystem::is_regular_file(status);
    const std::uintmax_t size = plain ? std::filesystem::file_size(source, error) : 0;
    std::string text;
    try {
        if (error) throw std::filesystem::filesystem_error("cannot be looked at", source, error);
        if (plain && size <= kLargestFile) text = read(source);
    } catch (const std::runtime_error& failure) {
        Log::Error("{} cannot be read, so nothing will be saved until the game starts again: {}", source.string(),
                   failure.what());
        return Found::Unreadable;
    }
    try {
        if (!plain) throw std::runtime_error("it is not a plain file");
        if (size > kLargestFile) throw std::runtime_error(fmt::format("it is over {} MB", kLargestFile >> 20));
        Json stored = Json::Parse(text);
        if (!stored.isMap()) throw JsonError("it holds no preferences");
        values = std::move(stored);
        return Found::Values;
    } catch (const std::runtime_error& failure) {
        SetAside(source, failure.what());
        return Found::Damage;
    }
}

void PrefStore::SetAside(const std::filesystem::path& damaged, std::string_view reason) {
    const std::string prefix = damaged.filename().string() + ".damaged-";
    std::vector<int> numbers;  // of the files set aside before
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(damaged.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        int number = 0;
        const char* end = name.data() + name.size();
        if (name.starts_with(prefix) && std::from_chars(name.data() + prefix.size(), end, number).ptr == end) {
            numbers.push_back(number);
        }
    }
    std::ranges::sort(numbers);
    const auto asideAs = [&damaged, &prefix](int number) {
        return damaged.parent_path() / fmt::format("{}{}", prefix, number);
    };
    const std::filesystem::path aside = asideAs(numbers.empty() ? 1 : numbers.back() + 1);
    std::error_code error;
    std::filesystem::rename(damaged, aside, error);
    if (!error && numbers.size() >= kKeptAside) {
        for (const int old : std::span(numbers).first(numbers.size() + 1 - kKeptAside)) {
            std::filesystem::remove(asideAs(old), ignored);
        }
    }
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
    const auto pending = [this] { return closing || changesTried != changes; };
    while (true) {
        if (failing_) {
            // Nothing new, but the same values are tried again.
            if (!signal.wait_for(lock, kRetryTime, pending)) ++changes;
        } else if (hold) {
            // A folder that has gone is written anew where it was.
            if (!signal.wait_for(lock, kLookTime, pending) && hold->moved()) ++changes;
        } else {
            signal.wait(lock, pending);
        }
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

/// A folder that was deleted under the game, or moved away, is made again. Another copy may have made it first.
void PrefStore::KeepFolder() {
    if (!hold) return;
    switch (hold->Keep()) {
        case Files::FolderHold::State::Held: return;
        case Files::FolderHold::State::TakenAgain:
            Log::KeepFile();
            Log::Warning("{} went away while the game ran, and is made again", hold->folder().string());
            return;
        case Files::FolderHold::State::Lost:
            throw std::runtime_error(
                fmt::format("{} went away while the game ran, and another copy uses the one in its place",
                            hold->folder().string()));
    }
}

void PrefStore::Write(const Json& snapshot) {
    try {
        KeepFolder();
        const std::string text = snapshot.Dump();
        Files::Replace(file, text);
        Files::Replace(spare, text);
        if (failing_.exchange(false)) {
            const std::chrono::duration<double> failed = std::chrono::steady_clock::now() - failingSince;
            Log::Warning("Progress is saved again, after {:.0f} s in which it could not be", failed.count());
        }
    } catch (const std::runtime_error& error) {
        if (!failing_.exchange(true)) {
            failingSince = std::chrono::steady_clock::now();
            Log::Error("Progress cannot be saved, and is tried again every {} s: {}", kRetryTime.count(), error.what());
        }
    }
}

}  // namespace Platform
