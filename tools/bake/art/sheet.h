#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// One sprite, cut out of its sheet.
struct Drawing {
    /// The id of its group; empty for a sheet that is one sprite.
    std::string key;
    /// An SVG document of the group and of all it refers to, and nothing else: `<svg><defs/><g/></svg>`.
    /// So it changes only when this sprite's look does.
    std::string svg;
};

/// Cuts a sheet into its sprites, in order. `sharedDefs` may be missing. Throws when the sheet is wrong.
std::vector<Drawing> CutSheet(const std::filesystem::path& sheet, const std::filesystem::path& sharedDefs);

}  // namespace Bake
