#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/core/json.h"

namespace Platform {

/// The values behind `Prefs`, and the thread that keeps their file and its spare copy up to date.
class PrefStore {
public:
    /// In the engine's data folder.
    PrefStore();
    /// With no folder, nothing is read or written.
    explicit PrefStore(const std::filesystem::path& folder);
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

    /// Null when the key is missing. Only the main thread changes values, so it may read them freely.
    const Json* Find(std::string_view key) const { return values.Find(key); }
    void Set(std::string_view key, Json value);
    void Delete(std::string_view key);
    void DeleteAll();
    void Flush();
    /// Whether the last write failed: changes are then kept in memory, and tried again every few seconds.
    bool failing() const { return failing_; }

private:
    bool LoadFrom(const std::filesystem::path& source);
    void SetAside(const std::filesystem::path& damaged, std::string_view reason);
    void NoteChange();
    void WriteChanges();
    void Write(const Json& snapshot);

    std::filesystem::path file;
    std::filesystem::path spare;
    bool mayWrite = true;
    std::atomic<bool> failing_ = false;                  // written by the writer alone
    std::chrono::steady_clock::time_point failingSince;  // the writer's own

    std::mutex mutex;
    std::condition_variable signal;
    Json values = Json::Map();
    long changes = 0;
    long changesTried = 0;
    bool urgent = false;
    bool closing = false;
    std::thread writer;
};

}  // namespace Platform
