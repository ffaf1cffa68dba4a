/*
 * Turns sources into jobs and supplies their outputs with as little work as possible: left in
 * place if the stamp still matches, taken from the cache, or made. The constructor loads the last
 * bake's stamps into `previous`. Bake plans on the calling thread, then Run spreads the jobs over
 * threads that record results under the mutex. Finish compares the old and new stamps, so it comes
 * after the last Bake.
 */
#include "tools/bake/oven.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "tools/bake/scratch_folder.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampsName = "stamps.txt";

/// FNV-1a, which is the same on every machine.
std::string Hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Without the cast, a signed char above 127 would be sign-extended and give another hash than
    // on machines where char is unsigned.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::vector<fs::path> FindFiles(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes planning order repeatable.
    std::ranges::sort(files);
    return files;
}

void LinkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code otherDevice;
    fs::create_hard_link(from, to, otherDevice);
    // Whatever stopped the link, a copy is tried, and that one throws if it fails.
    if (otherDevice) fs::copy_file(from, to);
}

}  // namespace

OvenSettings OvenSettings::FromEnvironment() {
    OvenSettings settings;
    const char* jobs = std::getenv("VESK_BAKE_JOBS");
    const char* cache = std::getenv("VESK_BAKE_CACHE");
    const long asked = jobs != nullptr ? std::strtol(jobs, nullptr, 10) : 0;
    // Text that is not a number parses as 0 and so counts as unset. hardware_concurrency() may
    // return 0, hence the floor of 1.
    settings.threads = asked > 0 ? static_cast<unsigned>(asked) : std::max(1U, std::thread::hardware_concurrency());
    if (cache != nullptr) settings.cacheFolder = cache;
    return settings;
}

Oven::Oven(fs::path bakedFolder, OvenSettings settings)
    : bakedFolder(std::move(bakedFolder)), settings(std::move(settings)) {
    fs::create_directories(this->bakedFolder);
    std::ifstream stamps(this->bakedFolder / kStampsName);
    // The hash ends at the first space and the output takes the rest of the line, so its name may
    // contain spaces. With no stamps file the map stays empty and everything counts as changed.
    for (std::string hash, output; std::getline(stamps >> hash >> std::ws, output);) previous[output] = hash;
}

void Oven::Bake(const fs::path& contentFolder, std::span<const Recipe> recipes) {
    std::vector<Job> jobs;
    for (const Recipe& recipe : recipes) {
        const fs::path folder = contentFolder / recipe.folder;
        for (const fs::path& file : FindFiles(folder, recipe.extension)) {
            const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
            try {
                std::ranges::move(recipe.plan({file, name, contentFolder, bakedFolder}), std::back_inserter(jobs));
            } catch (const std::exception& error) {
                // Needs no lock, since no worker runs while sources are planned.
                failures.push_back(fmt::format("{}: {}", file.string(), error.what()));
            }
        }
    }
    Run(std::move(jobs));
}

void Oven::Run(std::vector<Job> jobs) {
    std::ranges::stable_sort(jobs, std::greater{}, &Job::cost);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives an index to one worker only, so no job runs twice.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                Supply(jobs[i]);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                failures.push_back(fmt::format("{}: {}", jobs[i].output, error.what()));
            }
        }
    };
    std::vector<std::jthread> helpers;
    // The caller works too: 4 threads means 3 helpers. Leaving the function joins them, before the
    // `next` and `work` they use are destroyed.
    for (unsigned i = 1; i < settings.threads; ++i) helpers.emplace_back(work);
    work();
}

void Oven::Supply(const Job& job) {
    const std::string hash = Hash(job.fingerprint);
    const fs::path output = bakedFolder / job.output;
    const auto stamp = previous.find(job.output);
    if (stamp == previous.end() || stamp->second != hash || !fs::exists(output)) {
        // Should this bake be interrupted, the old stamps must not vouch for a new file.
        fs::remove(bakedFolder / kStampsName);
        // Linking and copying both refuse an existing target. The old file may also be a hard link
        // into the cache, so it is unlinked and not overwritten.
        fs::remove(output);
        fs::create_directories(output.parent_path());
        if (settings.cacheFolder.empty()) {
            Make(job, output);
        } else {
            const fs::path cached = settings.cacheFolder / (hash + output.extension().string());
            if (!fs::exists(cached)) Make(job, cached);
            LinkOrCopy(cached, output);
        }
    }
    const std::scoped_lock lock(mutex);
    current[job.output] = hash;
}

void Oven::Make(const Job& job, const fs::path& destination) {
    // Made aside and renamed, so that another bake sharing the cache never sees half a file.
    const ScratchFolder scratch(destination.parent_path());
    // The scratch folder lies beside the destination so that the rename stays on one file system.
    const fs::path file = scratch.path() / destination.filename();
    job.make(file);
    fs::rename(file, destination);
    const std::scoped_lock lock(mutex);
    ++made;
}

void Oven::Finish() {
    for (const auto& [output, hash] : previous) {
        // Outputs whose job or plan failed are missing from `current` too, so their old files go
        // as well.
        if (!current.contains(output)) fs::remove(bakedFolder / output);
    }
    std::string stamps;
    for (const auto& [output, hash] : current) stamps += fmt::format("{} {}\n", hash, output);
    WriteFile(bakedFolder / kStampsName, stamps);
}

}  // namespace Bake
