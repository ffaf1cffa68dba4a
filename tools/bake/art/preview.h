#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

enum class PreviewLayout { InPlace, Apart };

/// Bakes one sheet as the build would, through the same cache, and draws its sprites into a PNG file.
/// Answers what went wrong.
std::vector<std::string> WritePreview(const std::filesystem::path& sheet, const std::filesystem::path& png,
                                      PreviewLayout layout);

}  // namespace Bake
