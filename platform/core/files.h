#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files at a time. Failures throw `std::runtime_error` with the path and the reason.
namespace Platform::Files {

std::string Read(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames: whatever happens, the file is wholly old or wholly new. A file that is a
/// symbolic link is written through it: the file it names is replaced, and the link stays. The new file has the old
/// one's permission bits.
void Replace(const std::filesystem::path& file, std::string_view contents);

/// Adds to the end of the file, which is made when it is missing.
void Append(const std::filesystem::path& file, std::string_view contents);

/// Keeps a folder from every other program that asks for it, for as long as it lives. The folder is made when it is
/// missing. Where the file system has no locks, or the folder cannot be had, nothing is held.
class FolderHold {
public:
    /// Throws `std::runtime_error` when another program holds the folder.
    explicit FolderHold(const std::filesystem::path& folder);
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold();

    enum class State {
        Held,        ///< the folder is the one held all along, or nothing was held
        TakenAgain,  ///< it had been deleted or moved away, and is made and held again
        Lost,        ///< it had gone, and another program holds the one now in its place
    };
    /// Sees whether the held folder is still where it was. The hold is on the folder itself: one made in its place
    /// after it was deleted or moved away is not held until this is asked. One thread at a time.
    State Keep();
    /// Whether the folder held is no longer at its place; false when nothing was held.
    bool moved() const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    /// True when the folder is held, or cannot be (no locks, no folder); false when another program holds it.
    bool Take();

    std::filesystem::path folder_;
    int number = -1;
};

}  // namespace Platform::Files
