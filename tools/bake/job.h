#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bake {

/// The making of one file below the baked folder.
struct Job {
    /// Relative to the baked folder: "art/forest/stage/oak.sprite".
    std::string output;
    /// Everything the result depends on, a version of the maker included. Equal fingerprints mean equal files.
    std::string fingerprint;
    /// Writes the file, or throws. Runs on any thread, and may leave scratch files beside the one it is given.
    std::function<void(const std::filesystem::path& file)> make;
    /// Roughly the seconds it takes; the long jobs start first.
    double cost = 0;
};

/// A file of the content folder that something is made from.
struct Source {
    std::filesystem::path file;
    /// Its path below the recipe's folder, without extension: "forest/stage".
    std::string name;
    std::filesystem::path contentFolder;
    std::filesystem::path bakedFolder;
};

/// A kind of source, and how one becomes jobs. The kinds are listed in main.cpp.
struct Recipe {
    std::string folder;     // below the content folder; searched to any depth
    std::string extension;  // with its dot
    /// Runs at every bake, so it only reads and describes. Throws when the source is wrong.
    std::function<std::vector<Job>(const Source&)> plan;
};

/// Both throw when they fail.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Bake
