#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files at a time. Failures throw `std::runtime_error` with the path and the reason.
namespace Platform::Files {

std::string Read(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames: whatever happens, the file is wholly old or wholly new.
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

private:
    int number = -1;
};

}  // namespace Platform::Files
