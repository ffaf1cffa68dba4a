#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Something is wrong with the game's data. The message says where, when that is known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the game's data lies. A path that would leave its folder throws `ContentError`. Usable from any thread.
namespace Content {

/// An authored file, such as "scenes/forest.yaml". It need not exist.
std::filesystem::path Path(std::string_view relative);
/// A file that the build made from the authored ones.
std::filesystem::path BakedPath(std::string_view relative);
bool Exists(std::string_view relative);
/// The YAML files below a folder, in order, by their names within it and without the ending.
std::vector<std::string> List(std::string_view folder);

}  // namespace Content
}  // namespace Platform
