#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/job.h"

namespace Bake {

struct OvenSettings {
    /// Reads VESK_BAKE_JOBS and VESK_BAKE_CACHE.
    static OvenSettings FromEnvironment();

    unsigned threads = 1;
    /// Results by the hash of their fingerprint, shared between checkouts. Empty: no cache.
    std::filesystem::path cacheFolder;
};

/// Keeps a baked folder up to date: runs, in parallel, the jobs whose fingerprint has changed.
/// A source or a job that fails is noted in errors() and the others go on.
class Oven {
public:
    Oven(std::filesystem::path bakedFolder, OvenSettings settings);

    /// Bakes every source of these recipes. A later call may read what an earlier one made.
    void Bake(const std::filesystem::path& contentFolder, std::span<const Recipe> recipes);
    void Run(std::vector<Job> jobs);
    /// Removes what an earlier bake made and this one did not ask for, and records what is there now.
    void Finish();

    const std::vector<std::string>& errors() const { return failures; }
    /// How many files were really made, and not found in place or in the cache.
    int madeCount() const { return made; }

private:
    void Supply(const Job& job);
    void Make(const Job& job, const std::filesystem::path& destination);

    std::filesystem::path bakedFolder;
    OvenSettings settings;
    std::map<std::string, std::string> previous;  // output to hash

    std::mutex mutex;  // guards what follows
    std::map<std::string, std::string> current;
    std::vector<std::string> failures;
    int made = 0;
};

}  // namespace Bake
