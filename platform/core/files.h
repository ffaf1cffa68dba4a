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

}  // namespace Platform::Files
