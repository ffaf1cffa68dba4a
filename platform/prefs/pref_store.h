#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/core/files.h"
#include "platform/core/json.h"

namespace Platform {

/// The values behind `Prefs`, and the thread that keeps their file and its spare copy up to date.
class PrefStore {
public:
    using Reader = std::string (*)(const std::filesystem::path&);

    /// In the engine's data folder.
    PrefStore();
    /// With no folder, nothing is read or written. With a hold on the folder, nothing is written there while another
    /// program holds it, and a folder that has gone is made again and written anew. A file that cannot be read is
    /// not written over: nothing is saved in this run.
    explicit PrefStore(const std::filesystem::path& folder, Files::FolderHold* hold = nullptr,
                       Reader read = Files::Read);
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    ~PrefStore();

    /// Null when the key is missing. Only the main thread changes values, so it may read them freely.
    const Json* Find(std::string_view key) const { return values.Find(key); }
    void Set(std::string_view key, Json value);
    void Delete(std::string_view key);
    void DeleteAll();
    void Flush();
    /// Whether the last write failed: changes are then kept in memory, and tried again every few seconds. Also true
    /// for the whole run when nothing may be written.
    bool failing() const { return failing_; }

private:
    enum class Found { Nothing, Values, Damage, Unreadable };

    Found LoadFrom(const std::filesystem::path& source, Reader read);
    void SetAside(const std::filesystem::path& damaged, std::string_view reason);
    void NoteChange();
    void WriteChanges();
    void Write(const Json& snapshot);
    void KeepFolder();

    Files::FolderHold* hold;
    std::filesystem::path file;
    std::filesystem::path spare;
    bool mayWrite = true;
    std::atomic<bool> failing_ = false;                  // written by the writer alone, once it runs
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
